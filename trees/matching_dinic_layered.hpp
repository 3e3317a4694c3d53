// Maximum bipartite matching by layered augmenting paths on the bipartite
// graph itself (Hopcroft-Karp style), without a flow network.
//
// Each phase labels the left vertices by alternating breadth-first
// distance from the free ones, then searches from every free left vertex
// along the layers; a search ends at any free right vertex, whatever layer
// it is reached from. Adjacency is kept on the left side only, with a
// current-arc position per left vertex. O(E sqrt(V)) time, O(V + E) memory.
// One engine serves graph after graph: reset starts a new graph in the
// storage of the old one.
//
// Contract, per graph: construction or reset; add_edge with 0 <= k < L and
// 0 <= r < R, no edge added twice; matching_size once, after all edges;
// free_reachable at most once, after matching_size, and only when the
// matching size is L - 1.
#pragma once

#include <algorithm>
#include <vector>

#include "trees/flat_lists.hpp"

namespace matching::layered_form {

class MatchingDinic {
public:
  MatchingDinic() = default;
  MatchingDinic(int left, int right) { reset(left, right); }

  // A fresh graph for L = left, R = right with an empty matching, in the
  // storage of the previous one.
  void reset(int left, int right) {
    adj.reset(left);
    left_count = left;
    right_count = right;
    if (left > left_room || right > right_room) grow();
    std::fill_n(match_right.data(), right, -1);
    std::fill_n(left_matched.data(), left, 0);
  }

  void add_edge(int k, int r) { adj.add(k, r); }

  int matching_size() {
    adj.build();
    int count = 0;
    for (;;) {
      if (!search_levels()) return count;
      for (int k = 0; k < left_count; ++k)
        if (!left_matched[k] && dfs(k)) ++count;
    }
  }

  // The left vertices reached by the alternating search from the free one.
  // Valid until the next reset.
  const std::vector<int> &free_reachable() {
    search_levels();
    reachable.clear();
    for (int k = 0; k < left_count; ++k)
      if (level[k] < unreached()) reachable.push_back(k);
    return reachable;
  }

private:
  flat_lists adj; // per left vertex, its right neighbours as added
  int left_count = 0;
  int right_count = 0;
  std::vector<int> level;
  std::vector<int> next_arc;
  std::vector<int> match_right;
  std::vector<int> left_matched;
  std::vector<int> queue;     // of the breadth-first search
  std::vector<int> reachable; // the answer of free_reachable

  // The arrays hold left_room (match_right: right_room) entries; a graph
  // uses the first ones.
  int left_room = 0;
  int right_room = 0;

  [[gnu::noinline]] void grow() {
    left_room = std::max(left_room, left_count);
    right_room = std::max(right_room, right_count);
    for (auto *lefts : {&level, &next_arc, &queue, &left_matched})
      fit(*lefts, left_room);
    fit(match_right, right_room);
  }

  int unreached() const { return left_count + right_count; }

  // Resets the phase and labels the left vertices by alternating distance
  // from the free left vertices; returns whether a free right vertex was
  // seen. The search runs to the end rather than stopping there. A
  // vertex's current arc is reset as it is reached: only reached vertices
  // are searched.
  bool search_levels() {
    int *label = level.data();
    const int *partner = match_right.data();
    int *position = next_arc.data();
    std::fill_n(label, left_count, unreached());
    int *fifo = queue.data();
    int head = 0, tail = 0;
    for (int k = 0; k < left_count; ++k) {
      if (left_matched[k]) continue;
      label[k] = 0;
      position[k] = 0;
      fifo[tail++] = k;
    }
    bool found = false;
    while (head < tail) {
      int a = fifo[head++];
      int next = label[a] + 1;
      for (int r : adj[a]) {
        int w = partner[r];
        if (w == -1) {
          found = true;
        } else if (next < label[w]) {
          label[w] = next;
          position[w] = 0;
          fifo[tail++] = w;
        }
      }
    }
    return found;
  }

  // Finds and applies an augmenting path from left vertex v.
  bool dfs(int v) {
    const auto arcs = adj[v];
    while (next_arc[v] < static_cast<int>(arcs.size())) {
      int r = arcs[next_arc[v]];
      int w = match_right[r];
      if (w == -1 || (level[w] == level[v] + 1 && dfs(w))) {
        match_right[r] = v;
        left_matched[v] = 1;
        return true;
      }
      ++next_arc[v];
    }
    return false;
  }
};

} // namespace matching::layered_form
