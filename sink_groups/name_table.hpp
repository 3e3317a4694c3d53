// The item index of each name: a hash index over the listed names, built
// once after all names are listed.
//
// Contract: add the n names in list order, call build once, then find any
// name. A name listed more than once keeps its latest item; a name that is
// not listed is item 0. The answers are those of an ordered dictionary
// filled in list order; only the cost differs.
//
// Why it is fast: the index is one array of 16-byte slots (open
// addressing, linear probing, at most half full), each holding a name's
// first eight bytes and its length beside its item. A look-up hashes the
// name once and compares slots without leaving the array; only a name
// longer than eight bytes reads the rest of the listed name, which sits in
// one buffer with all the others. Expected O(1) per look-up, about one
// cache miss.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

  // Builds the index; call once, after the last add.
  void build() {
    const std::size_t n = start_.size() - 1;
    std::size_t capacity = 16;
    while (capacity < 2 * n) capacity *= 2;
    mask_ = capacity - 1;
    slots_.assign(capacity, slot{0, 0, empty});
    for (std::size_t i = 0; i < n; ++i) {
      const std::string_view s = name(i);
      slot &at = slots_[probe(s, hash(s))];
      at = {prefix_of(s), static_cast<std::uint32_t>(s.size()),
            static_cast<std::int32_t>(i)}; // a later item wins
    }
  }

  // The item of `s`; 0 when it is not listed.
  int find(std::string_view s) const { return find(s, hash(s)); }

  // The same in two steps, for look-ups in batches: key(s) starts loading
  // the slot where the search for `s` begins, and find(s, key(s)) reads
  // it. Keys taken for several names before their finds overlap the
  // memory latency of the look-ups.
  std::uint64_t key(std::string_view s) const {
    const std::uint64_t h = hash(s);
    __builtin_prefetch(&slots_[h & mask_]);
    return h;
  }
  int find(std::string_view s, std::uint64_t key) const {
    const slot &at = slots_[probe(s, key)];
    return at.item == empty ? 0 : at.item;
  }

private:
  struct slot {
    std::uint64_t prefix; // the first eight bytes, zero-padded
    std::uint32_t length; // the name length, cut to 32 bits
    std::int32_t item;    // `empty` for a free slot
  };
  static constexpr std::int32_t empty = -1;

  static std::uint64_t prefix_of(std::string_view s) {
    std::uint64_t prefix = 0;
    std::memcpy(&prefix, s.data(), s.size() < 8 ? s.size() : 8);
    return prefix;
  }

  // A multiply-xorshift hash taken eight bytes at a time; the length is
  // mixed in first, so names that differ only in trailing zero bytes hash
  // apart.
  static std::uint64_t hash(std::string_view s) {
    constexpr std::uint64_t k = 0x9e3779b97f4a7c15u;
    std::uint64_t h = (s.size() + 1) * k;
    // The last block, when shorter than eight bytes, is zero-padded.
    for (std::size_t i = 0; i < s.size(); i += 8) {
      const std::size_t rest = s.size() - i;
      std::uint64_t word = 0;
      std::memcpy(&word, s.data() + i, rest < 8 ? rest : 8);
      h = (h ^ word) * k;
      h ^= h >> 29;
    }
    h *= k;
    return h ^ (h >> 32);
  }

  // The slot that holds `s`, or the free slot where it would go.
  std::size_t probe(std::string_view s, std::uint64_t h) const {
    const std::uint64_t prefix = prefix_of(s);
    const auto length = static_cast<std::uint32_t>(s.size());
    for (std::size_t k = h & mask_;; k = (k + 1) & mask_) {
      const slot &at = slots_[k];
      if (at.item == empty) return k;
      if (at.prefix == prefix && at.length == length &&
          (s.size() <= 8 || name(static_cast<std::size_t>(at.item)) == s))
        return k;
    }
  }

  std::string_view name(std::size_t item) const {
    const std::size_t from = start_[item];
    return std::string_view(names_).substr(from, start_[item + 1] - from);
  }

  std::string names_; // all names, in list order
  std::vector<std::size_t> start_{
      0};                   // name i is names_[start_[i], start_[i+1])
  std::vector<slot> slots_; // the index, `mask_ + 1` slots
  std::size_t mask_ = 0;
};

} // namespace sink_groups
