// Maximum bipartite matching as a unit-capacity maximum flow, by Dinic's
// level graphs and blocking flows.
//
// Left vertex k is network node k, right vertex r is node L + r, then come
// the source and the sink. Each call of dfs pushes along several augmenting
// paths, and the current-arc positions keep an edge that led nowhere from
// being tried again in the same phase. O(E sqrt(V)) time, O(V + E) memory.
// One engine serves graph after graph: reset starts a new graph in the
// storage of the old one, which only ever grows, so a caller that reuses it
// allocates only while its graphs still grow, and a graph of a few
// vertices costs a few dozen steps.
//
// Contract, per graph: construction or reset; add_edge with 0 <= k < L and
// 0 <= r < R, no edge added twice; matching_size once, after all edges;
// free_reachable at most once, after matching_size, and only when the
// matching size is L - 1.
#pragma once

#include <algorithm>
#include <cstddef>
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
  // sink edges, no flow.
  void reset(int left, int right) {
    const int top = left + right; // the source; the sink is top + 1
    node_count = top + 2;
    source = top;
    sink = top + 1;
    left_count = left;
    right_count = right;
    edge_count = 2 * top;
    if (node_count > node_room || edge_count + 2 > edge_room) grow();
    Edge *pair = edges.data();
    int *degree = start.data() + 2; // degree[u]: the edges leaving node u
    for (int k = 0; k < left; ++k, pair += 2) {
      pair[0] = {k, 1, 0};
      pair[1] = {top, 0, 0};
      degree[k] = 1;
    }
    for (int r = 0; r < right; ++r, pair += 2) {
      pair[0] = {top + 1, 1, 0};
      pair[1] = {left + r, 0, 0};
      degree[left + r] = 1;
    }
    degree[top] = left;
    degree[top + 1] = right;
  }

  void add_edge(int k, int r) {
    if (edge_count + 2 > edge_room) grow();
    Edge *pair = edges.data() + edge_count;
    pair[0] = {left_count + r, 1, 0};
    pair[1] = {k, 0, 0};
    edge_count += 2;
    ++start[k + 2];
    ++start[left_count + r + 2];
  }

  int matching_size() {
    group_arcs();
    for (;;) {
      search_levels();
      if (level[sink] >= node_count) break;
      while (dfs(source, node_count) > 0) {
      }
    }
    // The source's edges are the forward edges 0, 2, ..., 2L - 2.
    int size = 0;
    const Edge *edge = edges.data();
    for (int k = 0, left = left_count; k < left; ++k) size += edge[2 * k].flow;
    return size;
  }

  // The left vertices reachable in the residual network of the final flow:
  // the free one and those joined to it by alternating paths. Valid until
  // the next reset.
  const std::vector<int> &free_reachable() {
    search_levels();
    reachable.clear();
    const int *label = level.data();
    for (int k = 0, left = left_count, unreached = node_count; k < left; ++k)
      if (label[k] < unreached) reachable.push_back(k);
    return reachable;
  }

private:
  // The network edges in pairs: a forward edge at x (even) and its
  // reverse at x + 1 = x ^ 1. First the source edges to k = 0 .. L - 1,
  // then the sink edges from r = 0 .. R - 1, then those of add_edge. Only
  // the first edge_count entries belong to the current graph.
  std::vector<Edge> edges;
  int edge_count = 0;
  // Per node u, the indices into `edges` of the edges leaving it, in the
  // order they were added: arcs[start[u] .. start[u + 1] - 1]. Until
  // group_arcs, start[u + 2] counts them.
  std::vector<int> start;
  std::vector<int> arcs;
  int node_count = 2;
  int source = 0;
  int sink = 1;
  int left_count = 0;
  int right_count = 0;
  std::vector<int> level;
  std::vector<int> next_arc;
  std::vector<int> queue;     // of the breadth-first search
  std::vector<int> reachable; // the answer of free_reachable
  // The arrays hold node_room nodes and edge_room edges; a graph uses the
  // first ones.
  int node_room = 0;
  int edge_room = 0;

  [[gnu::noinline]] void grow() {
    for (auto *nodes : {&level, &next_arc, &queue}) fit(*nodes, node_count);
    fit(start, node_count + std::size_t{2});
    fit(edges, edge_count + std::size_t{2});
    fit(arcs, edges.size());
    node_room = static_cast<int>(std::min(
        {level.size(), next_arc.size(), queue.size(), start.size() - 2}));
    edge_room = static_cast<int>(edges.size());
  }

  bool saturated(int x) const { return edges[x].cap == edges[x].flow; }

  // Lays out every node's edges in increasing index: the source's and the
  // sink's edges, each left vertex's reverse source edge and each right
  // vertex's sink edge, which come before any edge of add_edge; then the
  // edges of add_edge, forward at its left vertex, reverse at its right.
  void group_arcs() {
    const int left = left_count, right = right_count, top = left + right;
    int *first = start.data();
    first[0] = first[1] = 0;
    for (int u = 2; u < top + 4; ++u) first[u] += first[u - 1];
    int *arc = arcs.data();
    int *next = first + 1; // next[u]: the next free slot of node u
    for (int k = 0; k < left; ++k) {
      arc[next[top]++] = 2 * k;
      arc[next[k]++] = 2 * k + 1;
    }
    for (int r = 0; r < right; ++r) {
      const int x = 2 * (left + r);
      arc[next[left + r]++] = x;
      arc[next[top + 1]++] = x + 1;
    }
    const Edge *edge = edges.data();
    for (int x = 2 * top, end = edge_count; x < end; x += 2) {
      arc[next[edge[x + 1].to]++] = x;
      arc[next[edge[x].to]++] = x + 1;
    }
  }

  // Resets the phase and labels every node by its breadth-first distance
  // from the source over unsaturated edges; unreached nodes keep
  // node_count. The search does not stop at the sink. A node's current
  // arc is reset as it is reached: only reached nodes are searched.
  void search_levels() {
    const int unreached = node_count;
    int *label = level.data();
    int *position = next_arc.data();
    std::fill(label, label + unreached, unreached);
    const int *first = start.data();
    const int *arc = arcs.data();
    const Edge *edge = edges.data();
    int *fifo = queue.data();
    int head = 0, tail = 0;
    const int from = source;
    fifo[tail++] = from;
    label[from] = 0;
    position[from] = 0;
    while (head < tail) {
      int u = fifo[head++];
      int next = label[u] + 1;
      for (int i = first[u]; i < first[u + 1]; ++i) {
        const Edge &x = edge[arc[i]];
        if (x.cap == x.flow || next >= label[x.to]) continue;
        label[x.to] = next;
        position[x.to] = 0;
        fifo[tail++] = x.to;
      }
    }
  }

  // Pushes up to `limit` units from v to the sink along level edges and
  // returns the amount pushed.
  int dfs(int v, int limit) {
    if (v == sink) return limit;
    int pushed = 0;
    const int end = start[v + 1] - start[v];
    const int *arc = arcs.data() + start[v];
    while (next_arc[v] < end) {
      int x = arc[next_arc[v]];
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
