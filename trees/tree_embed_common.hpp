// What the three tree_embed revisions share: the global tables, reading a
// case, the preparation of the tables, the dynamic programme over the host
// tree and the augmenting-path search. Each revision's entry source defines
// `kun` (and `dfs2` where it has one) and `keep_right_count`, and calls
// `tree_embed::run` on the large stack.
//
// Contract of a revision's `kun(res)`: the matching instance is in `go`
// (left index a -> right positions) with every `match` entry -1. It returns
// true only when its searches matched every left index, and otherwise may
// set res[a] to 1 only for left indices whose removal lets all others be
// matched. tree_embed and tree_embed_3 find a maximum matching: true
// exactly when every left index can be matched, and res marks every such
// index. tree_embed_2's searches can miss a full matching that exists; it
// then returns false, and its res can miss indices.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "trees/table_memory.hpp"
#include "trees/tree_check.hpp"
#include "trees/tree_embed_limits.hpp"

namespace tree_embed {

using bytes = std::vector<std::uint8_t>;

inline int n, m;
inline std::vector<int> gn[max_n];
inline std::vector<int> gm[max_m];
inline std::vector<std::pair<int, int>> medjes;
inline std::vector<int> mind[max_m];
inline std::vector<int> anti;
inline bytes dp[max_n];
inline std::vector<int> go[max_n];
inline int match[max_n];
// Visit stamps and the bipartite edge counter are 64-bit: both only grow
// over a whole run, and a large run passes 2^31 of either.
inline std::uint64_t used[max_m];
inline std::uint64_t used_top;
inline std::uint64_t edjes_count;

// Defined by each revision.
bool kun(bytes &res);
void keep_right_count(int right_count);

inline trees::tree_check host_shape, pattern_shape;

// Empties the first `count` lists, then reads the tree's edges into them,
// each edge onto the lists of both its ends.
inline void read_tree(std::vector<int> *lists, const char *tree, int count,
                      trees::tree_check &shape) {
  for (int i = 0; i < count; ++i) lists[i].clear();
  trees::read_edges(tree, count, shape, [lists](int, int u, int v) {
    lists[u].push_back(v);
    lists[v].push_back(u);
  });
}

inline void input() {
  n = trees::read_vertex_count("host", 0, max_n);
  read_tree(gn, "host", n, host_shape);
  m = trees::read_vertex_count("pattern", 1, max_m);
  read_tree(gm, "pattern", m, pattern_shape);
}

inline void clear_kun(int left_count, int right_count) {
  for (int a = 0; a < left_count; ++a) go[a].clear();
  for (int b = 0; b < right_count; ++b) match[b] = -1;
  keep_right_count(right_count);
}

inline bool dfs1(int a) {
  if (go[a].empty()) {
    used[a] = used_top;
    return false;
  }
  for (int b : go[a]) {
    if (match[b] == -1) {
      match[b] = a;
      return true;
    }
  }
  used[a] = used_top;
  for (int b : go[a]) {
    int a2 = match[b];
    if (used[a2] != used_top && dfs1(a2)) {
      match[b] = a;
      return true;
    }
  }
  return false;
}

// Fills go for the pair (v, j); false when a second left index gets no
// edge, which leaves every byte of j at 0.
inline bool build_instance(int v, int j, int deg, int c) {
  bool one_empty = false;
  for (int a = 0; a < deg; ++a) {
    int branch = anti[mind[j][a]];
    for (int b = 0; b < c; ++b) {
      if (dp[gn[v][b]][branch]) {
        go[a].push_back(b);
        ++edjes_count;
      }
    }
    if (go[a].empty()) {
      if (one_empty) return false;
      one_empty = true;
    }
  }
  return true;
}

// The bytes `kun` fills for one pair (v, j); used only after the children
// of v are done, so one array serves every level of the walk.
inline bytes kun_res;

// The walk of get_res can be 200005 levels deep, so everything but the
// walk itself is kept out of line, where its locals do not enlarge the
// recursive frame.

// Every pattern vertex j against the children of v, once they are done.
[[gnu::noinline]] inline bool match_children(int v, int p) {
  const int c = static_cast<int>(gn[v].size());
  const int full = p != -1 ? c + 1 : c;
  for (int j = 0; j < m; ++j) {
    const int deg = static_cast<int>(gm[j].size());
    if (full < deg) continue;
    clear_kun(deg, c);
    if (!build_instance(v, j, deg, c)) continue;
    kun_res.assign(deg, 0);
    if (kun(kun_res)) return true;
    for (int a = 0; a < deg; ++a) dp[v][mind[j][a]] = kun_res[a];
  }
  return false;
}

// A full table is checked against the machine before the walk; an
// allocation that still fails ends the run with the same message.
[[gnu::noinline]] inline void reset_bytes(int v) {
  try {
    dp[v].assign(2 * static_cast<std::size_t>(m) - 2, 0);
  } catch (const std::bad_alloc &) {
    trees::fail_table(n, 2 * static_cast<std::size_t>(m) - 2, 1);
  }
}

[[gnu::noinline]] inline void remove_entry(int v, std::size_t i) {
  gn[v].erase(gn[v].begin() + static_cast<std::ptrdiff_t>(i));
}

// Visits the children of v first (dropping the entry of the parent p from
// the list of v on the way), then fills the bytes of v.
inline bool get_res(int v, int p) {
  reset_bytes(v);
  for (std::size_t i = 0; i < gn[v].size();) {
    int u = gn[v][i];
    if (u == p) {
      remove_entry(v, i);
      continue;
    }
    if (get_res(u, v)) return true;
    ++i;
  }
  return match_children(v, p);
}

inline void sort_by_degree(std::vector<int> *lists, int count) {
  for (int i = 0; i < count; ++i) {
    std::sort(lists[i].begin(), lists[i].end(), [lists](int x, int y) {
      return lists[x].size() > lists[y].size();
    });
  }
}

// Edge ids in the order of the sorted pattern lists, and their reverses.
inline void number_edges() {
  medjes.clear();
  std::map<std::pair<int, int>, int> id;
  for (int j = 0; j < m; ++j) {
    mind[j].clear();
    for (int k : gm[j]) {
      int e = static_cast<int>(medjes.size());
      id[{j, k}] = e;
      mind[j].push_back(e);
      medjes.emplace_back(j, k);
    }
  }
  anti.assign(2 * m - 2, 0);
  for (int j = 0; j < m; ++j)
    for (int k : gm[j]) anti[id[{j, k}]] = id[{k, j}];
}

// A case with n < m is "No" whatever its edges; only a case that runs the
// programme needs tree-shaped edge lists (on a cycle the walk would never
// end) and its table.
inline void solve() {
  input();
  if (n < m) {
    std::cout << "No\n";
    return;
  }
  host_shape.require_tree("host");
  pattern_shape.require_tree("pattern");
  trees::require_table_fits(n, 2 * static_cast<std::size_t>(m) - 2, 1);
  sort_by_degree(gn, n);
  sort_by_degree(gm, m);
  number_edges();
  std::cout << (get_res(0, -1) ? "Yes\n" : "No\n");
}

inline int run() {
  common::run_cases([](int) { solve(); });
  std::cerr << "total edjes in kun = " << edjes_count << "\n";
  return 0;
}

} // namespace tree_embed
