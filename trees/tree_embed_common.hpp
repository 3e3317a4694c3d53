// What the three tree_embed revisions share: the global tables, reading a
// case, the preparation of the tables, the dynamic programme over the host
// tree and the augmenting-path search. Each revision's entry source defines
// `kun` (and `dfs2` where it has one) and `keep_right_count`, and calls
// `tree_embed::run` on the large stack.
//
// Contract of a revision's `kun(res)`: the matching instance is in `go`
// (left index a -> right positions) with every `match` entry -1; it returns
// true when every left index can be matched, and otherwise may fill res[a]
// with 1 for left indices whose removal lets all others be matched.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"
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

// Number of the case being read, for messages.
inline int case_number;

inline std::string in_case(const std::string &what) {
  return what + " of case " + std::to_string(case_number);
}

// Finds the first edge of a list that closes a cycle (a tree's n - 1 edges
// never do), with a union-find forest over the tree's vertices.
class cycle_finder {
public:
  void reset(int vertices) {
    root_.resize(vertices);
    for (int i = 0; i < vertices; ++i) root_[i] = i;
    first_bad_ = 0;
    edge_ = 0;
  }
  void add(int u, int v) {
    ++edge_;
    int a = find(u), b = find(v);
    if (a == b) {
      if (first_bad_ == 0) first_bad_ = edge_;
      return;
    }
    root_[a] = b;
  }
  // 1-based number of the first edge that closed a cycle, or 0.
  int first_bad() const { return first_bad_; }

private:
  int find(int x) {
    while (root_[x] != x) x = root_[x] = root_[root_[x]];
    return x;
  }
  std::vector<int> root_;
  int first_bad_ = 0, edge_ = 0;
};

inline cycle_finder host_shape, pattern_shape;

// One vertex number of edge `edge` of the host or pattern tree; the
// messages are built only when the number is bad.
inline int read_vertex(const char *tree, int edge, int count) {
  int x;
  if (!(std::cin >> x)) {
    common::detail::fail_read(
        std::cin, in_case(std::string(tree) + " edge " + std::to_string(edge)),
        "a 32-bit integer");
  }
  if (x < 1 || x > count) {
    common::check_range(x, 1, count,
                        "case " + std::to_string(case_number) + ": " + tree +
                            " vertex");
  }
  return x - 1;
}

// Reads the `count` - 1 edges of a tree on `count` vertices into `lists`.
inline void read_edges(std::vector<int> *lists, int count, const char *tree,
                       cycle_finder &shape) {
  shape.reset(count);
  for (int i = 1; i < count; ++i) {
    int u = read_vertex(tree, i, count);
    int v = read_vertex(tree, i, count);
    lists[u].push_back(v);
    lists[v].push_back(u);
    shape.add(u, v);
  }
}

inline void input() {
  const std::string where = "case " + std::to_string(case_number) + ": ";
  n = common::read_int32(in_case("the host size"));
  common::check_range(n, 0, max_n, where + "host size");
  for (int i = 0; i < n; ++i) gn[i].clear();
  read_edges(gn, n, "host", host_shape);
  m = common::read_int32(in_case("the pattern size"));
  common::check_range(m, 1, max_m, where + "pattern size");
  for (int i = 0; i < m; ++i) gm[i].clear();
  read_edges(gm, m, "pattern", pattern_shape);
}

// Only a case that runs the programme needs tree-shaped edge lists; with
// another shape the host walk would never end.
inline void check_shape(const cycle_finder &shape, const char *tree) {
  if (shape.first_bad() == 0) return;
  common::fail("case " + std::to_string(case_number) + ": " + tree + " edge " +
               std::to_string(shape.first_bad()) +
               " closes a cycle, so the edges do not form a tree");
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

[[gnu::noinline]] inline void reset_bytes(int v) { dp[v].assign(2 * m - 2, 0); }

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

inline void solve() {
  input();
  if (n < m) {
    std::cout << "No\n";
    return;
  }
  check_shape(host_shape, "host");
  check_shape(pattern_shape, "pattern");
  sort_by_degree(gn, n);
  sort_by_degree(gm, m);
  number_edges();
  std::cout << (get_res(0, -1) ? "Yes\n" : "No\n");
}

inline int run() {
  int t = common::read_int32("the number of test cases");
  common::check_range(t, 0, std::numeric_limits<int>::max(),
                      "number of test cases");
  while (t--) {
    ++case_number;
    solve();
  }
  std::cerr << "total edjes in kun = " << edjes_count << "\n";
  return 0;
}

} // namespace tree_embed
