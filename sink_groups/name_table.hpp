// The item index of each name: a table sorted once, after all names are
// listed, and searched by bisection in byte-wise name order.
//
// Why it is fast: the names sit in one buffer, and the search keys in a
// contiguous array of 8-byte prefixes (the first eight bytes, big-endian,
// zero-padded), so a probe is one integer comparison in a compact array
// instead of a pointer chase to a separately allocated string. Only probes
// whose prefix ties look further: at the name length (clipped to 9, which
// orders names of up to 8 bytes completely) and, for two longer names, at
// the names themselves.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sink_groups {

class name_table {
public:
  // Lists the name of the next item (items are numbered in list order).
  void add(std::string_view name) {
    names_.append(name);
    start_.push_back(names_.size());
  }

  // Sorts the listed names; call once, after the last add. Of a name
  // listed more than once only the latest item is kept.
  void build() {
    int n = static_cast<int>(start_.size()) - 1;
    std::vector<entry> sorted;
    sorted.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      std::string_view s = name(i);
      sorted.push_back({prefix_of(s), clipped_length(s), i});
    }
    // Equal names end up adjacent, in increasing item order.
    std::sort(sorted.begin(), sorted.end(),
              [this](const entry &a, const entry &b) {
                int c = compare(a, b);
                return c != 0 ? c < 0 : a.item < b.item;
              });
    prefix_.clear();
    slot_.clear();
    for (std::size_t k = 0; k < sorted.size(); ++k) {
      if (k + 1 < sorted.size() && compare(sorted[k], sorted[k + 1]) == 0)
        continue; // a later item has the same name
      prefix_.push_back(sorted[k].prefix);
      slot_.push_back({sorted[k].length, sorted[k].item});
    }
  }

  // The item of `s`; 0 when it is not listed.
  int find(std::string_view s) const {
    entry query{prefix_of(s), clipped_length(s), -1};
    std::size_t lo = 0, hi = prefix_.size();
    while (lo < hi) {
      std::size_t mid = lo + (hi - lo) / 2;
      int c = compare(mid, query, s);
      if (c == 0) return slot_[mid].item;
      if (c < 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    return 0;
  }

private:
  struct entry {
    std::uint64_t prefix;
    int length; // the name length, clipped to 9
    int item;
  };
  struct slot {
    int length;
    int item;
  };

  static std::uint64_t prefix_of(std::string_view s) {
    std::uint64_t p = 0;
    for (std::size_t i = 0; i < 8; ++i)
      p = p << 8 | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
    return p;
  }

  // Names of equal prefix: the shorter of two names of at most 8 bytes is
  // a prefix of the other, as is a name of at most 8 bytes of a longer one.
  static int clipped_length(std::string_view s) {
    return static_cast<int>(std::min<std::size_t>(s.size(), 9));
  }

  std::string_view name(int item) const {
    std::size_t from = start_[static_cast<std::size_t>(item)];
    return std::string_view(names_).substr(
        from, start_[static_cast<std::size_t>(item) + 1] - from);
  }

  // Byte-wise order of the names of a and b: <0, 0 or >0.
  int compare(const entry &a, const entry &b) const {
    if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
    if (a.length != b.length) return a.length - b.length;
    if (a.length < 9) return 0;
    return name(a.item).compare(name(b.item));
  }

  // Order of table position k against the query (key q, name s).
  int compare(std::size_t k, const entry &q, std::string_view s) const {
    if (prefix_[k] != q.prefix) return prefix_[k] < q.prefix ? -1 : 1;
    const slot &at = slot_[k];
    if (at.length != q.length) return at.length - q.length;
    if (q.length < 9) return 0;
    return name(at.item).compare(s);
  }

  std::string names_; // all names, in list order
  std::vector<std::size_t> start_ = {
      0}; // name i is names_[start_[i], start_[i+1])
  std::vector<std::uint64_t> prefix_; // search keys, sorted
  std::vector<slot> slot_;            // length and item beside each key
};

} // namespace sink_groups
