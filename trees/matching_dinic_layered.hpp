// Maximum bipartite matching by layered augmenting paths on the bipartite
// graph itself (Hopcroft-Karp style), without a flow network.
//
// Each phase labels the left vertices by alternating breadth-first
// distance from the free ones, then searches from every free left vertex
// along the layers; a search ends at any free right vertex, whatever layer
// it is reached from. Adjacency is kept on the left side only, with a
// current-arc position per left vertex. O(E sqrt(V)) time, O(V + E) memory.
//
// Contract: 0 <= k < L and 0 <= r < R in add_edge, no edge added twice;
// matching_size once, after all edges; free_reachable at most once, after
// matching_size, and only when the matching size is L - 1.
#pragma once

#include <algorithm>
#include <vector>

namespace matching::layered_form {

class MatchingDinic {
public:
  MatchingDinic(int left, int right)
      : adj(left), left_count(left), right_count(right), level(left),
        next_arc(left), match_right(right, -1), left_matched(left, 0) {}

  void add_edge(int k, int r) { adj[k].push_back(r); }

  int matching_size() {
    int count = 0;
    for (;;) {
      if (!search_levels()) return count;
      for (int k = 0; k < left_count; ++k)
        if (!left_matched[k] && dfs(k)) ++count;
    }
  }

  // The left vertices reached by the alternating search from the free one.
  std::vector<int> free_reachable() {
    search_levels();
    std::vector<int> reachable;
    for (int k = 0; k < left_count; ++k)
      if (level[k] < unreached()) reachable.push_back(k);
    return reachable;
  }

private:
  std::vector<std::vector<int>> adj;
  int left_count;
  int right_count;
  std::vector<int> level;
  std::vector<int> next_arc;
  std::vector<int> match_right;
  std::vector<int> left_matched;

  int unreached() const { return left_count + right_count; }

  // Resets the phase and labels the left vertices by alternating distance
  // from the free left vertices; returns whether a free right vertex was
  // seen. The search runs to the end rather than stopping there.
  bool search_levels() {
    std::fill(level.begin(), level.end(), unreached());
    std::fill(next_arc.begin(), next_arc.end(), 0);
    std::vector<int> queue;
    for (int k = 0; k < left_count; ++k) {
      if (left_matched[k]) continue;
      level[k] = 0;
      queue.push_back(k);
    }
    bool found = false;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      int a = queue[head];
      for (int r : adj[a]) {
        int w = match_right[r];
        if (w == -1) {
          found = true;
        } else if (level[a] + 1 < level[w]) {
          level[w] = level[a] + 1;
          queue.push_back(w);
        }
      }
    }
    return found;
  }

  // Finds and applies an augmenting path from left vertex v.
  bool dfs(int v) {
    while (next_arc[v] < static_cast<int>(adj[v].size())) {
      int r = adj[v][next_arc[v]];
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
