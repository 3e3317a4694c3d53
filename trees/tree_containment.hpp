// The containment programme shared by tree_contains, tree_contains_2 and
// tree_contains_3: is the pattern tree isomorphic to a subgraph of the
// host tree?
//
// The host tree is rooted at its first vertex and processed in post-order.
// dp[v][id], for the pattern's directed edge id = a -> b, is 1 when the
// branch hanging from b (cut off from a) embeds into the subtree of v with
// b on v. At every pair (host vertex v, pattern vertex j) a bipartite
// matching between j's neighbours and v's children, run by the revision's
// engine, either places all neighbours (the answer is "YES") or tells
// which single neighbour may be left out, which fills dp[v].
//
// The revisions differ in the engine, in how `dp` is stored (the two table
// types below) and in flushing; everything else lives here once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <new>
#include <utility>
#include <vector>

#include "trees/limits.hpp"
#include "trees/table_memory.hpp"
#include "trees/tree_check.hpp"

namespace tree_containment {

// Tables in static storage, sized for max_vertices and reused from case to
// case; each case resets exactly the part it uses.
inline int used[max_vertices]; // visited flags of build_ord
inline std::vector<int> ord;   // host vertices in post-order from 0
inline std::vector<std::pair<int, int>> e[max_vertices]; // (neighbour, id)
inline std::vector<int> g[max_vertices]; // host adjacency, then children

// `dp` of tree_contains and tree_contains_2: 100000 rows in static
// storage; a case empties rows 0..n-1 and refills them with 2m zeros. A
// row keeps its storage only when that is exactly 2m entries; every other
// row an earlier case filled is given back first, so that a case holds
// no more than its own n x 2m entries, whatever came before it.
struct static_table {
  std::vector<int> rows[max_vertices];
  int rows_held = 0; // rows beyond this one hold no storage

  void reset(int n, int m) {
    const std::size_t width = 2 * static_cast<std::size_t>(m);
    for (int v = 0; v < rows_held; ++v)
      if (v >= n || rows[v].capacity() != width)
        std::vector<int>().swap(rows[v]);
    rows_held = n;
    for (int v = 0; v < n; ++v) {
      rows[v].clear();
      rows[v].resize(width, 0);
    }
  }
  int *row(int v) { return rows[v].data(); }
};

// `dp` of tree_contains_3: a growable table that a case releases and
// rebuilds with exactly n rows, each a copy of one row of 2m zeros.
struct growable_table {
  std::vector<std::vector<int>> rows;

  void reset(int n, int m) {
    std::vector<std::vector<int>>().swap(rows); // release before rebuilding
    rows.assign(n, std::vector<int>(2 * static_cast<std::size_t>(m), 0));
  }
  int *row(int v) { return rows[v].data(); }
};

// --- reading a case -----------------------------------------------------

inline trees::tree_check host_shape, pattern_shape;

// The host tree into g, in input order.
inline int read_host() {
  int n = trees::read_vertex_count("host", min_host_vertices, max_vertices);
  trees::read_adjacency(g, "host", n, host_shape);
  return n;
}

// The pattern tree into e; edge i gets id 2i from its first
// vertex to its second and 2i + 1 back, so reversing is id ^ 1.
inline int read_pattern() {
  int m =
      trees::read_vertex_count("pattern", min_pattern_vertices, max_vertices);
  for (int j = 0; j < m; ++j) e[j].clear();
  trees::read_edges("pattern", m, pattern_shape, [](int i, int c, int d) {
    e[c].emplace_back(d, 2 * i);
    e[d].emplace_back(c, 2 * i + 1);
  });
  return m;
}

// n rows of 2m zeros, with a clear end when they do not fit.
template <class Table> void prepare_table(Table &dp, int n, int m) {
  const std::size_t width = 2 * static_cast<std::size_t>(m);
  trees::require_table_fits(n, width, sizeof(int));
  try {
    dp.reset(n, m);
  } catch (const std::bad_alloc &) {
    trees::fail_table(n, width, sizeof(int));
  }
}

// --- the programme -------------------------------------------------------

// Depth-first visit from v: appends v to `ord` after its subtree and drops
// the parent from g[v] (the last entry takes its place), so that g[v]
// holds exactly the children.
inline void build_ord(int v) {
  used[v] = 1;
  int parent_slot = -1;
  for (std::size_t i = 0; i < g[v].size(); ++i) {
    int u = g[v][i];
    if (used[u])
      parent_slot = static_cast<int>(i);
    else
      build_ord(u);
  }
  ord.push_back(v);
  if (parent_slot != -1) {
    std::swap(g[v][parent_slot], g[v].back());
    g[v].pop_back();
  }
}

// The engine of every pair, kept for the whole run: each pair starts a
// fresh graph in it, so the pairs allocate nothing once the largest graph
// has been seen.
template <class Engine> inline Engine pair_engine;

// The rows of the children of the host vertex being processed, in the
// order of g[v]: gathered once per host vertex, read by all its pairs.
inline std::vector<const int *> child_rows;

// The pair (v, j), with child_rows holding v's children and `row` the row
// of v: left vertex k is j's k-th neighbour, right vertex p is v's p-th
// child. Returns true when every neighbour of j is placed under a
// distinct child (the pattern embeds with j on v); otherwise records in
// `row` every direction towards j whose branch fits.
template <class Engine>
[[gnu::always_inline]] inline bool fits_at(int *row, int j) {
  const auto &neighbours = e[j];
  int f = static_cast<int>(neighbours.size());
  int c = static_cast<int>(child_rows.size());
  if (f - 1 > c) return false;
  Engine &engine = pair_engine<Engine>;
  engine.reset(f, c);
  const std::pair<int, int> *ids = neighbours.data();
  for (int p = 0; p < c; ++p) {
    const int *child = child_rows[p];
    for (int k = 0; k < f; ++k)
      if (child[ids[k].second]) engine.add_edge(k, p);
  }
  int size = engine.matching_size();
  if (size == f) return true;
  if (size >= f - 1)
    for (int k : engine.free_reachable()) row[ids[k].second ^ 1] = 1;
  return false;
}

// Whether the pattern embeds with some pattern vertex on host vertex v.
template <class Engine, class Table>
bool fits_at_vertex(Table &dp, int v, int m) {
  child_rows.clear();
  for (int child : g[v]) child_rows.push_back(dp.row(child));
  int *row = dp.row(v);
  for (int j = 0; j < m; ++j)
    if (fits_at<Engine>(row, j)) return true;
  return false;
}

// Reads one case completely, checks that both edge lists are trees,
// then writes "YES\n" or "NO\n". A pattern with more vertices than the
// host cannot be mapped one-to-one into it: "NO" without the programme.
template <class Engine, class Table> void solve(Table &dp) {
  int n = read_host();
  int m = read_pattern();
  host_shape.require_tree("host");
  pattern_shape.require_tree("pattern");
  if (m > n) {
    std::cout << "NO\n";
    return;
  }
  prepare_table(dp, n, m);
  ord.clear();
  std::fill(used, used + n, 0);
  build_ord(0);
  for (int v : ord) {
    if (fits_at_vertex<Engine>(dp, v, m)) {
      std::cout << "YES\n";
      return;
    }
  }
  std::cout << "NO\n";
}

} // namespace tree_containment
