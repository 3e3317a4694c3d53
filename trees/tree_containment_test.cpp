// The host ordering and the pattern's directed-edge ids of the containment
// programme, on small fixtures worked out by hand. Neither shows in the
// answers (a parent left among the children has an all-zero row when it
// is read, and any consistent edge numbering decides alike), so they are
// checked here directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "trees/tree_containment.hpp"

namespace {

namespace tc = tree_containment;

// Fills g as the reader does: b onto g[a], then a onto g[b].
void load_host(int n, const std::vector<std::pair<int, int>> &edges) {
  for (int v = 0; v < n; ++v) tc::g[v].clear();
  for (auto [a, b] : edges) {
    tc::g[a].push_back(b);
    tc::g[b].push_back(a);
  }
  tc::ord.clear();
  std::fill(tc::used, tc::used + n, 0);
}

// The last child takes the parent's place: vertex 1 meets its parent 0
// second of four neighbours, vertex 2 first of three. Vertex 5 meets its
// parent last and keeps its children in input order.
TEST(BuildOrd, PostOrderAndChildrenInPlace) {
  load_host(
      10,
      {{1, 2}, {0, 1}, {1, 3}, {1, 4}, {5, 6}, {7, 5}, {5, 0}, {2, 8}, {9, 2}});
  tc::build_ord(0);
  EXPECT_EQ(tc::ord, (std::vector<int>{8, 9, 2, 3, 4, 1, 6, 7, 5, 0}));
  const std::vector<std::vector<int>> children{
      {1, 5}, {2, 4, 3}, {9, 8}, {}, {}, {6, 7}, {}, {}, {}, {}};
  for (int v = 0; v < 10; ++v) {
    SCOPED_TRACE("vertex " + std::to_string(v));
    EXPECT_EQ(tc::g[v], children[v]);
  }
}

// Pattern edge i read as c d gives (d, 2i) to e[c] and (c, 2i + 1) to
// e[d], each list in input order.
TEST(ReadPattern, DirectedEdgeIds) {
  std::istringstream input("4\n2 1\n2 3\n4 2\n");
  auto *saved = std::cin.rdbuf(input.rdbuf());
  int m = tc::read_pattern();
  std::cin.rdbuf(saved);
  ASSERT_EQ(m, 4);
  using list = std::vector<std::pair<int, int>>;
  EXPECT_EQ(tc::e[0], (list{{1, 1}}));
  EXPECT_EQ(tc::e[1], (list{{0, 0}, {2, 2}, {3, 5}}));
  EXPECT_EQ(tc::e[2], (list{{1, 3}}));
  EXPECT_EQ(tc::e[3], (list{{1, 4}}));
}

// Each case's table holds that case's rows only: after a larger case, the
// rows beyond n are given back and the others have exactly 2m entries,
// all zero, in both table types.
template <class Table> void expect_sized_per_case(Table &dp) {
  struct shape {
    int n, m;
  };
  for (shape s : {shape{50, 30}, shape{20, 10}, shape{20, 40}, shape{60, 0},
                  shape{5, 40}}) {
    SCOPED_TRACE(std::to_string(s.n) + " x " + std::to_string(s.m));
    dp.reset(s.n, s.m);
    for (int v = 0; v < s.n; ++v) {
      ASSERT_EQ(dp.rows[v].size(), 2u * s.m);
      ASSERT_EQ(dp.rows[v].capacity(), 2u * s.m);
      ASSERT_TRUE(std::all_of(dp.rows[v].begin(), dp.rows[v].end(),
                              [](int x) { return x == 0; }));
      std::fill(dp.rows[v].begin(), dp.rows[v].end(), 1); // as a case would
    }
    std::size_t beyond = 0;
    for (std::size_t v = s.n; v < std::size(dp.rows); ++v)
      beyond += dp.rows[v].capacity();
    EXPECT_EQ(beyond, 0u);
  }
}

tc::static_table static_dp;

TEST(Table, SizedForEachCase) {
  expect_sized_per_case(static_dp);
  tc::growable_table growable_dp;
  expect_sized_per_case(growable_dp);
}

} // namespace
