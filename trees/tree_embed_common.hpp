// What the three tree_embed revisions share: the global tables, reading a
// case, the preparation of the tables, the dynamic programme over the host
// tree and the augmenting-path search. A revision is a type given as the
// template parameter of `run` (as the containment solvers take their
// engine), with one routine:
//
//   static bool kun(bytes &res, int right_count);
//
// Contract of `kun`: the matching instance is in `go` (left index a ->
// right positions 0 .. right_count - 1) with every `match` entry -1. It
// returns true only when its searches matched every left index, and
// otherwise may set res[a] to 1 only for left indices whose removal lets
// all others be matched. tree_embed and tree_embed_3 find a maximum
// matching: true exactly when every left index can be matched, and res
// marks every such index. tree_embed_2's searches can miss a full matching
// that exists; it then returns false, and its res can miss indices.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "trees/counter_line.hpp"
#include "trees/limits.hpp"
#include "trees/table_memory.hpp"
#include "trees/tree_check.hpp"

namespace tree_embed {

using bytes = std::vector<std::uint8_t>;

// `dp`: the 2m - 2 bytes of each host vertex. The rows of a case lie in
// one block, reserved before the walk, so that a table the address space
// cannot hold is refused before a byte of it is touched. Rows are handed
// out in the order the walk reaches the vertices: the memory touched is
// that of the visited vertices only, and a subtree's rows lie together.
// A block large enough for the case is kept for the next one.
class byte_table {
public:
  // Room for `rows` rows of `width` bytes; false when it cannot be had.
  bool reserve(std::size_t rows, std::size_t width) {
    width_ = width;
    rows_taken_ = 0;
    const std::size_t size = rows * width;
    if (block_ && size <= capacity_) return true;
    block_.reset();
    capacity_ = 0;
    block_.reset(new (std::nothrow) std::uint8_t[size]);
    if (!block_) return false;
    capacity_ = size;
    return true;
  }

  // The next free row, all bytes 0, becomes the row of v; at most `rows`
  // per case.
  void take_row(int v) {
    offset_[v] = rows_taken_++ * width_;
    std::memset((*this)[v], 0, width_);
  }

  std::uint8_t *operator[](int v) { return block_.get() + offset_[v]; }

private:
  std::unique_ptr<std::uint8_t[]> block_;
  std::size_t capacity_ = 0;
  std::size_t width_ = 0;
  std::size_t rows_taken_ = 0;
  std::size_t offset_[max_n]; // where the row of each visited vertex starts
};

inline int n, m;
inline std::vector<int> gn[max_n];
inline std::vector<int> gm[max_m];
inline std::vector<std::pair<int, int>> medjes;
inline std::vector<int> mind[max_m];
inline std::vector<int> anti;
inline byte_table dp;
inline std::vector<int> go[max_n];
inline int match[max_n];
// Visit stamps and the bipartite edge counter are 64-bit: both only grow
// over a whole run, and a large run passes 2^31 of either.
inline std::uint64_t used[max_m];
inline std::uint64_t used_top;
inline std::uint64_t edjes_count;

inline trees::tree_check host_shape, pattern_shape;

inline void input() {
  n = trees::read_vertex_count("host", min_n, max_n);
  trees::read_adjacency(gn, "host", n, host_shape);
  m = trees::read_vertex_count("pattern", min_m, max_m);
  trees::read_adjacency(gm, "pattern", m, pattern_shape);
}

inline void clear_kun(int left_count, int right_count) {
  for (int a = 0; a < left_count; ++a) go[a].clear();
  for (int b = 0; b < right_count; ++b) match[b] = -1;
}

// The search is where the slow revision spends most of its time; starting
// it on a cache line keeps its speed from depending on where the linker
// happens to place it.
[[gnu::aligned(64)]] inline bool dfs1(int a) {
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

// `kun` of tree_embed and tree_embed_2: searches from every left index in
// order, stopping at the second failure, since then no single removal can
// let the others be matched. After exactly one failure the revision's
// marking walk Marking::dfs2 fills res from the failed index. With
// Marking::stamp_per_search every search gets a fresh stamp; without, one
// stamp, advanced before the test for s = 0, serves the whole run.
template <class Marking> struct marking_kun {
  static bool kun(bytes &res, int) {
    if constexpr (!Marking::stamp_per_search) ++used_top;
    const int s = static_cast<int>(res.size());
    if (s == 0) return true;
    int unmatched = -1;
    for (int i = 0; i < s; ++i) {
      if constexpr (Marking::stamp_per_search) ++used_top;
      if (dfs1(i)) continue;
      if (unmatched != -1) return false;
      unmatched = i;
    }
    if (unmatched == -1) return true;
    Marking::dfs2(unmatched, res);
    return false;
  }
};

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
template <class Revision> [[gnu::noinline]] bool match_children(int v, int p) {
  const int c = static_cast<int>(gn[v].size());
  const int full = p != -1 ? c + 1 : c;
  for (int j = 0; j < m; ++j) {
    const int deg = static_cast<int>(gm[j].size());
    if (full < deg) continue;
    clear_kun(deg, c);
    if (!build_instance(v, j, deg, c)) continue;
    kun_res.assign(deg, 0);
    if (Revision::kun(kun_res, c)) return true;
    std::uint8_t *row = dp[v];
    for (int a = 0; a < deg; ++a) row[mind[j][a]] = kun_res[a];
  }
  return false;
}

[[gnu::noinline]] inline void reset_bytes(int v) { dp.take_row(v); }

[[gnu::noinline]] inline void remove_entry(int v, std::size_t i) {
  gn[v].erase(gn[v].begin() + static_cast<std::ptrdiff_t>(i));
}

// Visits the children of v first (dropping the entry of the parent p from
// the list of v on the way), then fills the bytes of v.
template <class Revision> bool get_res(int v, int p) {
  reset_bytes(v);
  for (std::size_t i = 0; i < gn[v].size();) {
    int u = gn[v][i];
    if (u == p) {
      remove_entry(v, i);
      continue;
    }
    if (get_res<Revision>(u, v)) return true;
    ++i;
  }
  return match_children<Revision>(v, p);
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

// n rows of 2m - 2 bytes, reserved whole before the walk: a table larger
// than the machine, or than the address space left, ends the run at once.
inline void prepare_table() {
  const std::size_t width = 2 * static_cast<std::size_t>(m) - 2;
  trees::require_table_fits(n, width, 1);
  if (!dp.reserve(n, width)) trees::fail_table(n, width, 1);
}

// A case with n < m is "No" whatever its edges; only a case that runs the
// programme needs tree-shaped edge lists (on a cycle the walk would never
// end) and its table.
template <class Revision> void solve() {
  input();
  if (n < m) {
    std::cout << "No\n";
    return;
  }
  host_shape.require_tree("host");
  pattern_shape.require_tree("pattern");
  prepare_table();
  sort_by_degree(gn, n);
  sort_by_degree(gm, m);
  number_edges();
  std::cout << (get_res<Revision>(0, -1) ? "Yes\n" : "No\n");
}

template <class Revision> int run() {
  common::run_cases([](int) { solve<Revision>(); });
  std::cerr << counter_head << edjes_count << "\n";
  return 0;
}

} // namespace tree_embed
