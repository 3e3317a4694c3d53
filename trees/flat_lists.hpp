// Adjacency lists laid out in one flat array with an offset per list
// (compressed rows), for a structure that is rebuilt many times: its
// storage only grows, so once it has held the largest graph seen, a
// rebuild allocates nothing and touches only the entries it uses.
//
// Use: reset(count) for lists 0..count-1, add(list, item) in any order,
// then build() once; afterwards each list holds its items in the order
// they were added. O(count + items) per rebuild.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace matching {

// Grows `v` to hold at least `size` entries and never shrinks it: the
// engines' per-graph arrays, of which a graph uses a prefix.
template <class T> void fit(std::vector<T> &v, std::size_t size) {
  if (v.size() < size) v.resize(std::max(size, 2 * v.size()));
}

class flat_lists {
public:
  void reset(int list_count) {
    fit(start_, static_cast<std::size_t>(list_count) + 2);
    std::fill_n(start_.data(), list_count + 2, 0);
    list_count_ = list_count;
    pending_count_ = 0;
  }

  void add(int list, int item) {
    ++start_[list + 2];
    if (pending_count_ == pending_.size())
      pending_.resize(2 * pending_.size() + 16);
    pending_[pending_count_++] = {list, item};
  }

  // Each list in the order its items were added. With start_[l + 2]
  // holding the size of list l: counts become offsets, then each item
  // goes to the next free slot of its list, which leaves start_[l] at the
  // beginning of list l.
  void build() {
    int *start = start_.data();
    for (int i = 2; i < list_count_ + 2; ++i) start[i] += start[i - 1];
    fit(items_, pending_count_);
    int *items = items_.data();
    for (std::size_t i = 0; i < pending_count_; ++i) {
      const auto [list, item] = pending_[i];
      items[start[list + 1]++] = item;
    }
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
  std::size_t pending_count_ = 0;
  int list_count_ = 0;
};

} // namespace matching
