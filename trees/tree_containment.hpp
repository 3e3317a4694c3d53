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

#include <sys/sysinfo.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "common/error_exit.hpp"

namespace tree_containment {

// Capacity of the global tables: n <= 100000 and m <= 100000.
inline constexpr int max_vertices = 100000;

// Tables in static storage, reused from case to case; each case resets
// exactly the part it uses.
inline int used[max_vertices]; // visited flags of build_ord
inline std::vector<int> ord;   // host vertices in post-order from 0
inline std::vector<std::pair<int, int>> e[max_vertices]; // (neighbour, id)
inline std::vector<int> g[max_vertices]; // host adjacency, then children

inline int joined[max_vertices]; // union-find forest of the tree check
inline int case_number = 0;      // 1-based, for messages

// `dp` of tree_contains and tree_contains_2: 100000 rows in static
// storage; a case empties rows 0..n-1 and refills them with 2m zeros,
// the rows beyond keep what earlier cases left.
struct static_table {
  std::vector<int> rows[max_vertices];

  void reset(int n, int m) {
    for (int v = 0; v < n; ++v) {
      rows[v].clear();
      rows[v].resize(2 * static_cast<std::size_t>(m), 0);
    }
  }
  std::vector<int> &operator[](int v) { return rows[v]; }
};

// `dp` of tree_contains_3: a growable table that a case releases and
// rebuilds with exactly n rows, each a copy of one row of 2m zeros.
struct growable_table {
  std::vector<std::vector<int>> rows;

  void reset(int n, int m) {
    std::vector<std::vector<int>>().swap(rows); // release before rebuilding
    rows.assign(n, std::vector<int>(2 * static_cast<std::size_t>(m), 0));
  }
  std::vector<int> &operator[](int v) { return rows[v]; }
};

// --- reading and checking a case -----------------------------------------

// Ends the run with the message, prefixed by the case it is about (none
// before the first case).
[[noreturn]] inline void fail_case(const std::string &message) {
  if (case_number == 0) common::fail(message);
  common::fail("case " + std::to_string(case_number) + ": " + message);
}

// Reads one number; `describe` names it, and is only called on failure so
// that the check costs nothing while the input is good. A number too large
// for 32 bits reads as the nearest limit, which tells it from an input
// that ended, even at the very end of the input.
template <class Describe> int read_number(Describe describe) {
  int value = 0;
  if (std::cin >> value) return value;
  if (std::cin.eof() && value == 0)
    fail_case("input ended before " + describe());
  fail_case(describe() + " is not a 32-bit integer");
}

inline int read_count(const char *tree_name, int lo) {
  int count = read_number(
      [&] { return std::string("the ") + tree_name + " vertex count"; });
  if (count < lo || count > max_vertices)
    fail_case(std::string(tree_name) + " vertex count " +
              std::to_string(count) + " is outside " + std::to_string(lo) +
              ".." + std::to_string(max_vertices));
  return count;
}

inline int find_root(int v) {
  while (joined[v] != v) v = joined[v] = joined[joined[v]];
  return v;
}

// Reads edge i of a tree on `count` vertices as 0-based vertices. n - 1
// edges form a tree exactly when none of them closes a cycle; a repeated
// edge, a loop and a disconnected set all show up that way.
inline std::pair<int, int> read_edge(const char *tree_name, int i, int count) {
  auto edge_name = [&] {
    return std::string(tree_name) + " edge " + std::to_string(i + 1);
  };
  int ends[2];
  for (int &end : ends) {
    end = read_number([&] { return "a vertex of " + edge_name(); });
    if (end < 1 || end > count)
      fail_case(edge_name() + ": vertex " + std::to_string(end) +
                " is outside 1.." + std::to_string(count));
  }
  int a = ends[0] - 1, b = ends[1] - 1;
  int root_a = find_root(a), root_b = find_root(b);
  if (root_a == root_b)
    fail_case(edge_name() + " (" + std::to_string(ends[0]) + " " +
              std::to_string(ends[1]) + ") closes a cycle");
  joined[root_a] = root_b;
  return {a, b};
}

inline void start_tree_check(int count) {
  for (int v = 0; v < count; ++v) joined[v] = v;
}

// Step 1: the host tree into g, in input order.
inline int read_host() {
  int n = read_count("host", 1);
  for (int v = 0; v < n; ++v) g[v].clear();
  start_tree_check(n);
  for (int i = 0; i + 1 < n; ++i) {
    auto [a, b] = read_edge("host", i, n);
    g[a].push_back(b);
    g[b].push_back(a);
  }
  return n;
}

// Step 2: the pattern tree into e; edge i gets id 2i from its first
// vertex to its second and 2i + 1 back, so reversing is id ^ 1.
inline int read_pattern() {
  int m = read_count("pattern", 0);
  for (int j = 0; j < m; ++j) e[j].clear();
  start_tree_check(m);
  for (int i = 0; i + 1 < m; ++i) {
    auto [c, d] = read_edge("pattern", i, m);
    e[c].emplace_back(d, 2 * i);
    e[d].emplace_back(c, 2 * i + 1);
  }
  return m;
}

inline int read_case_count() {
  int count = read_number([] { return std::string("the case count"); });
  common::check_range(count, 0, INT_MAX, "case count");
  return count;
}

// --- the table of a case -------------------------------------------------

// Memory the machine can give at most: its RAM and swap. A table beyond
// that could be reserved (memory is handed out lazily) but never filled;
// the process would be killed half-way instead of reporting it.
inline std::size_t machine_memory_bytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return SIZE_MAX;
  return (static_cast<std::size_t>(info.totalram) + info.totalswap) *
         info.mem_unit;
}

// Step 3, with a clear end when the n x 2m ints do not fit in memory.
template <class Table> void prepare_table(Table &dp, int n, int m) {
  std::size_t entries = static_cast<std::size_t>(n) * 2 * m;
  std::size_t bytes = entries * sizeof(int);
  auto fail_table = [&] {
    fail_case("not enough memory for the table of " + std::to_string(n) +
              " x " + std::to_string(2 * static_cast<std::size_t>(m)) +
              " entries (" + std::to_string(bytes >> 20) + " MiB)");
  };
  constexpr std::size_t small_table_bytes = std::size_t{64} << 20;
  if (bytes > small_table_bytes && bytes > machine_memory_bytes()) fail_table();
  try {
    dp.reset(n, m);
  } catch (const std::bad_alloc &) {
    fail_table();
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

// The pair (v, j): left vertex k is j's k-th neighbour, right vertex p is
// v's p-th child. Returns true when every neighbour of j is placed under
// a distinct child (the pattern embeds with j on v); otherwise records in
// dp[v] every direction towards j whose branch fits.
template <class Engine, class Table> bool fits_at(Table &dp, int v, int j) {
  const auto &neighbours = e[j];
  const auto &children = g[v];
  int f = static_cast<int>(neighbours.size());
  int c = static_cast<int>(children.size());
  if (f - 1 > c) return false;
  Engine engine(f, c);
  for (int p = 0; p < c; ++p) {
    const auto &row = dp[children[p]];
    for (int k = 0; k < f; ++k)
      if (row[neighbours[k].second]) engine.add_edge(k, p);
  }
  int size = engine.matching_size();
  if (size == f) return true;
  if (size >= f - 1) {
    auto &row = dp[v];
    for (int k : engine.free_reachable()) row[neighbours[k].second ^ 1] = 1;
  }
  return false;
}

// Reads one case completely, then writes "YES\n" or "NO\n".
template <class Engine, class Table> void solve(Table &dp) {
  ++case_number;
  int n = read_host();
  int m = read_pattern();
  prepare_table(dp, n, m);
  ord.clear();
  std::fill(used, used + n, 0);
  build_ord(0);
  for (int v : ord) {
    for (int j = 0; j < m; ++j) {
      if (fits_at<Engine>(dp, v, j)) {
        std::cout << "YES\n";
        return;
      }
    }
  }
  std::cout << "NO\n";
}

} // namespace tree_containment
