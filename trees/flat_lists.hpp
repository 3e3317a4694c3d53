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

  // Counts become offsets, then each item goes to the next free slot of
  // its list; that leaves start_[l] at the beginning of list l.
  void build() {
    for (std::size_t i = 2; i < start_.size(); ++i) start_[i] += start_[i - 1];
    items_.resize(pending_.size());
    for (auto [list, item] : pending_) items_[start_[list + 1]++] = item;
  }

  // Lays out the items 0 .. item_count - 1 at once, item x into list
  // list_of(x), each list in increasing order: the lists of a structure
  // whose items already say where they belong. Replaces any reset and add.
  template <class ListOf>
  void group(int list_count, int item_count, ListOf list_of) {
    start_.assign(static_cast<std::size_t>(list_count) + 2, 0);
    for (int x = 0; x < item_count; ++x) ++start_[list_of(x) + 2];
    for (std::size_t i = 2; i < start_.size(); ++i) start_[i] += start_[i - 1];
    items_.resize(static_cast<std::size_t>(item_count));
    for (int x = 0; x < item_count; ++x) items_[start_[list_of(x) + 1]++] = x;
  }

  // List `list`, valid until the next reset.
  std::span<const int> operator[](int list) const {
    return {items_.data() + start_[list],
            static_cast<std::size_t>(start_[list + 1] - start_[list])};
  }

private:
  std::vector<int> start_;
  std::vector<int> items_;
  std::vector<std::pair<int, int>> pending_; // (list, item) as added
};

} // namespace matching
