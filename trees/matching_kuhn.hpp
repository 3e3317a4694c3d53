// Maximum bipartite matching by Kuhn's augmenting-path search, repeated in
// phases until a phase augments nothing.
//
// All searches of one phase share the visit marks, so a left vertex is
// explored at most once per phase; raising `stamp` clears every mark at
// once. O(V E) time in the worst case, O(V + E) memory. One engine serves
// graph after graph: reset starts a new graph in the storage of the old
// one.
//
// Contract, per graph: construction or reset; add_edge with 0 <= k < L and
// 0 <= r < R, no edge added twice; matching_size once, after all edges;
// free_reachable at most once, after matching_size, and only when the
// matching size is L - 1.
#pragma once

#include <algorithm>
#include <vector>

#include "trees/flat_lists.hpp"

namespace matching {

class MatchingKuhn {
public:
  MatchingKuhn() = default;
  MatchingKuhn(int left, int right) { reset(left, right); }

  // A fresh graph for L = left, R = right with an empty matching and no
  // visit marks, in the storage of the previous one.
  void reset(int left, int right) {
    adj.reset(left);
    left_count = left;
    if (left > left_room || right > right_room) grow(right);
    std::fill_n(match_right.data(), right, -1);
    std::fill_n(visit.data(), left, 0);
    std::fill_n(left_matched.data(), left, 0);
    stamp = 0;
  }

  void add_edge(int k, int r) { adj.add(k, r); }

  int matching_size() {
    adj.build();
    int count = 0;
    for (;;) {
      ++stamp;
      if (left_count == 0) return count;
      bool improved = false;
      for (int i = 0; i < left_count; ++i) {
        if (left_matched[i] || visit[i] == stamp) continue;
        if (dfs(i)) {
          ++count;
          improved = true;
        }
      }
      if (!improved) return count;
    }
  }

  // One more search from the free left vertex under a new stamp: the
  // matching is maximum, so it changes nothing, but it marks every left
  // vertex reachable along alternating paths. Valid until the next reset.
  const std::vector<int> &free_reachable() {
    int i = 0;
    while (left_matched[i]) ++i;
    ++stamp;
    dfs(i);
    reachable.clear();
    for (int k = 0; k < left_count; ++k)
      if (visit[k] == stamp) reachable.push_back(k);
    return reachable;
  }

private:
  flat_lists adj; // per left vertex, its right neighbours as added
  std::vector<int> match_right;
  std::vector<int> visit;
  std::vector<int> left_matched;
  int stamp = 0;
  int left_count = 0;
  std::vector<int> reachable; // the answer of free_reachable
  // The arrays hold left_room (match_right: right_room) entries; a graph
  // uses the first ones.
  int left_room = 0;
  int right_room = 0;

  [[gnu::noinline]] void grow(int right) {
    left_room = std::max(left_room, left_count);
    right_room = std::max(right_room, right);
    fit(visit, left_room);
    fit(left_matched, left_room);
    fit(match_right, right_room);
  }

  // Marks v and takes the first right neighbour of v that is free or whose
  // partner can move on to another one. A phase's search from a free left
  // vertex is this same step.
  bool dfs(int v) {
    visit[v] = stamp;
    for (int r : adj[v]) {
      int w = match_right[r];
      if (w == -1 || (visit[w] != stamp && dfs(w))) {
        match_right[r] = v;
        left_matched[v] = 1;
        return true;
      }
    }
    return false;
  }
};

} // namespace matching
