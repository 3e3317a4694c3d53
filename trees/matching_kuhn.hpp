// Maximum bipartite matching by Kuhn's augmenting-path search, repeated in
// phases until a phase augments nothing.
//
// All searches of one phase share the visit marks, so a left vertex is
// explored at most once per phase; raising `stamp` clears every mark at
// once. O(V E) time in the worst case, O(V + E) memory.
//
// Contract: 0 <= k < L and 0 <= r < R in add_edge, no edge added twice;
// matching_size once, after all edges; free_reachable at most once, after
// matching_size, and only when the matching size is L - 1.
#pragma once

#include <vector>

namespace matching {

class MatchingKuhn {
public:
  MatchingKuhn(int left, int right)
      : adj(left), match_right(right, -1), visit(left, 0),
        left_matched(left, 0), left_count(left) {}

  void add_edge(int k, int r) { adj[k].push_back(r); }

  int matching_size() {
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
  // vertex reachable along alternating paths.
  std::vector<int> free_reachable() {
    int i = 0;
    while (left_matched[i]) ++i;
    ++stamp;
    dfs(i);
    std::vector<int> reachable;
    for (int k = 0; k < left_count; ++k)
      if (visit[k] == stamp) reachable.push_back(k);
    return reachable;
  }

private:
  std::vector<std::vector<int>> adj;
  std::vector<int> match_right;
  std::vector<int> visit;
  std::vector<int> left_matched;
  int stamp = 0;
  int left_count;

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
