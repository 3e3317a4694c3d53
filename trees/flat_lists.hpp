// Adjacency lists laid out in one flat array with an offset per list
// (compressed rows), for a structure that is rebuilt many times: reset
// keeps the storage, so once it has grown to the largest graph seen, a
// rebuild allocates nothing.
//
// Use: reset(count) for lists 0..count-1, add(list, item) in any order,
// then build() once; afterwards each list holds its items in the order
// they were added. Or group(), when the items are numbers that know their
// list. O(count + items) per rebuild.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace matching {

class flat_lists {
public:
  void reset(int list_count) {
    start_.assign(static_cast<std::size_t>(list_count) + 2, 0);
    pending_.clear();
  }

  void add(int list, int item) {
    ++start_[list + 2];
    pending_.emplace_back(list, item);
  }

  // Each list in the order its items were added.
  void build() {
    place(pending_.size(), [this](std::size_t i) { return pending_[i]; });
  }

  // Lays out the items 0 .. item_count - 1 at once, item x into list
  // list_of(x), each list in increasing order: the lists of a structure
  // whose items already say where they belong. Replaces any reset and add.
  template <class ListOf>
  void group(int list_count, int item_count, ListOf list_of) {
    start_.assign(static_cast<std::size_t>(list_count) + 2, 0);
    for (int x = 0; x < item_count; ++x) ++start_[list_of(x) + 2];
    place(static_cast<std::size_t>(item_count), [&list_of](std::size_t i) {
      const int x = static_cast<int>(i);
      return std::pair<int, int>(list_of(x), x);
    });
  }

  // List `list`, valid until the next reset.
  std::span<const int> operator[](int list) const {
    return {items_.data() + start_[list],
            static_cast<std::size_t>(start_[list + 1] - start_[list])};
  }

private:
  // With start_[l + 2] holding the size of list l: counts become offsets,
  // then the items entry(0) .. entry(count - 1), each a (list, item) pair,
  // go to the next free slot of their list, which leaves start_[l] at the
  // beginning of list l.
  template <class Entry> void place(std::size_t count, Entry entry) {
    for (std::size_t i = 2; i < start_.size(); ++i) start_[i] += start_[i - 1];
    items_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const auto [list, item] = entry(i);
      items_[start_[list + 1]++] = item;
    }
  }

  std::vector<int> start_;
  std::vector<int> items_;
  std::vector<std::pair<int, int>> pending_; // (list, item) as added
};

} // namespace matching
