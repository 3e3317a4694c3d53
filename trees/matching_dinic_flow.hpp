// Maximum bipartite matching as a unit-capacity maximum flow, by Dinic's
// level graphs and blocking flows.
//
// Left vertex k is network node k, right vertex r is node L + r, then come
// the source and the sink. Each call of dfs pushes along several augmenting
// paths, and the current-arc positions keep an edge that led nowhere from
// being tried again in the same phase. O(E sqrt(V)) time, O(V + E) memory.
// One engine serves graph after graph: reset starts a new graph in the
// storage of the old one, so a caller that reuses it allocates only while
// its graphs still grow.
//
// Contract, per graph: construction or reset; add_edge with 0 <= k < L and
// 0 <= r < R, no edge added twice; matching_size once, after all edges;
// free_reachable at most once, after matching_size, and only when the
// matching size is L - 1.
#pragma once

#include <algorithm>
#include <vector>

#include "trees/flat_lists.hpp"

namespace matching::flow_form {

class MatchingDinic {
public:
  struct Edge {
    int to;   // head node
    int cap;  // capacity: 1 forward, 0 reverse
    int flow; // current flow; a reverse edge holds the negated forward flow
  };

  MatchingDinic() = default;
  MatchingDinic(int left, int right) { reset(left, right); }

  // A fresh network for L = left, R = right: the source edges, then the
  // sink edges, no flow. The storage of the previous graph is reused.
  void reset(int left, int right) {
    node_count = left + right + 2;
    source = left + right;
    sink = left + right + 1;
    left_count = left;
    right_count = right;
    level.resize(node_count);
    next_arc.resize(node_count);
    edges.resize(2 * static_cast<std::size_t>(left + right));
    Edge *pair = edges.data();
    for (int k = 0; k < left_count; ++k, pair += 2) {
      pair[0] = {k, 1, 0};
      pair[1] = {source, 0, 0};
    }
    for (int r = 0; r < right_count; ++r, pair += 2) {
      pair[0] = {sink, 1, 0};
      pair[1] = {left_count + r, 0, 0};
    }
  }

  void add_edge(int k, int r) {
    edges.push_back({left_count + r, 1, 0});
    edges.push_back({k, 0, 0});
  }

  int matching_size() {
    // Each node lists the edges leaving it (the tail of x is the head of
    // its reverse x ^ 1) in the order they were added.
    adj.group(node_count, static_cast<int>(edges.size()),
              [this](int x) { return edges[x ^ 1].to; });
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
  // the free one and those joined to it by alternating paths. Valid until
  // the next reset.
  const std::vector<int> &free_reachable() {
    search_levels();
    reachable.clear();
    for (int k = 0; k < left_count; ++k)
      if (level[k] < node_count) reachable.push_back(k);
    return reachable;
  }

private:
  // The network edges in pairs: a forward edge at x (even) and its
  // reverse at x + 1 = x ^ 1. First the source edges to k = 0 .. L - 1,
  // then the sink edges from r = 0 .. R - 1, then those of add_edge.
  std::vector<Edge> edges;
  flat_lists adj; // per node, the indices into `edges` of its edges
  int node_count = 2;
  int source = 0;
  int sink = 1;
  int left_count = 0;
  int right_count = 0;
  std::vector<int> level;
  std::vector<int> next_arc;
  std::vector<int> queue;     // of the breadth-first search
  std::vector<int> reachable; // the answer of free_reachable

  bool saturated(int x) const { return edges[x].cap == edges[x].flow; }

  // Resets the phase and labels every node by its breadth-first distance
  // from the source over unsaturated edges; unreached nodes keep
  // node_count. The search does not stop at the sink.
  void search_levels() {
    std::fill(level.begin(), level.end(), node_count);
    std::fill(next_arc.begin(), next_arc.end(), 0);
    queue.assign(1, source);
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
    const auto arcs = adj[v];
    while (next_arc[v] < static_cast<int>(arcs.size())) {
      int x = arcs[next_arc[v]];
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
