// Maximum bipartite matching as a unit-capacity maximum flow, by Dinic's
// level graphs and blocking flows.
//
// Left vertex k is network node k, right vertex r is node L + r, then come
// the source and the sink. Each call of dfs pushes along several augmenting
// paths, and the current-arc positions keep an edge that led nowhere from
// being tried again in the same phase. O(E sqrt(V)) time, O(V + E) memory.
//
// Contract: 0 <= k < L and 0 <= r < R in add_edge, no edge added twice;
// matching_size once, after all edges; free_reachable at most once, after
// matching_size, and only when the matching size is L - 1.
#pragma once

#include <algorithm>
#include <vector>

namespace matching::flow_form {

class MatchingDinic {
public:
  struct Edge {
    int to;   // head node
    int cap;  // capacity: 1 forward, 0 reverse
    int flow; // current flow; a reverse edge holds the negated forward flow
  };

  MatchingDinic(int left, int right)
      : adj(left + right + 2), node_count(left + right + 2),
        source(left + right), sink(left + right + 1), left_count(left),
        right_count(right), level(node_count), next_arc(node_count) {
    for (int k = 0; k < left_count; ++k) add_network_edge(source, k, 1);
    for (int r = 0; r < right_count; ++r)
      add_network_edge(left_count + r, sink, 1);
  }

  void add_edge(int k, int r) { add_network_edge(k, left_count + r, 1); }

  int matching_size() {
    for (;;) {
      search_levels();
      if (level[sink] >= node_count) break;
      while (dfs(source, node_count) > 0) {
      }
    }
    int size = 0;
    for (int x : adj[source]) size += edges[x].flow;
    return size;
  }

  // The left vertices reachable in the residual network of the final flow:
  // the free one and those joined to it by alternating paths.
  std::vector<int> free_reachable() {
    search_levels();
    std::vector<int> reachable;
    for (int k = 0; k < left_count; ++k)
      if (level[k] < node_count) reachable.push_back(k);
    return reachable;
  }

private:
  std::vector<Edge> edges;
  std::vector<std::vector<int>> adj;
  int node_count;
  int source;
  int sink;
  int left_count;
  int right_count;
  std::vector<int> level;
  std::vector<int> next_arc;

  // The edge and its reverse sit at x and x + 1, so the reverse of x is
  // x ^ 1.
  void add_network_edge(int u, int w, int cap) {
    int x = static_cast<int>(edges.size());
    adj[u].push_back(x);
    adj[w].push_back(x + 1);
    edges.push_back({w, cap, 0});
    edges.push_back({u, 0, 0});
  }

  bool saturated(int x) const { return edges[x].cap == edges[x].flow; }

  // Resets the phase and labels every node by its breadth-first distance
  // from the source over unsaturated edges; unreached nodes keep
  // node_count. The search does not stop at the sink.
  void search_levels() {
    std::fill(level.begin(), level.end(), node_count);
    std::fill(next_arc.begin(), next_arc.end(), 0);
    std::vector<int> queue{source};
    level[source] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      int u = queue[head];
      for (int x : adj[u]) {
        if (saturated(x)) continue;
        int t = edges[x].to;
        if (level[u] + 1 < level[t]) {
          level[t] = level[u] + 1;
          queue.push_back(t);
        }
      }
    }
  }

  // Pushes up to `limit` units from v to the sink along level edges and
  // returns the amount pushed.
  int dfs(int v, int limit) {
    if (v == sink) return limit;
    int pushed = 0;
    while (next_arc[v] < static_cast<int>(adj[v].size())) {
      int x = adj[v][next_arc[v]];
      int t = edges[x].to;
      if (!saturated(x) && level[t] == level[v] + 1) {
        int r = dfs(t, std::min(limit, edges[x].cap - edges[x].flow));
        if (r > 0) {
          edges[x].flow += r;
          edges[x ^ 1].flow -= r;
          pushed += r;
          // Keep the arc while it can carry more, or when the caller's
          // demand is met.
          if (r == limit || !saturated(x)) return pushed;
          limit -= r;
        }
      }
      ++next_arc[v];
    }
    return pushed;
  }
};

} // namespace matching::flow_form
