#include "ships/column_transitions.hpp"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

// (nextMask, occMask, added 1, added 2, added 3)
using Row = std::tuple<int, int, int, int, int>;

std::vector<Row> rows_of(const std::vector<Trans> &list) {
  std::vector<Row> out;
  for (const auto &t : list)
    out.emplace_back(t.nextMask, t.occMask, t.added[0], t.added[1], t.added[2]);
  return out;
}

TEST(ColumnTransitions, ListsInEnumerationOrder) {
  struct Case {
    int H, profile;
    std::vector<Row> list;
  };
  const std::vector<Case> cases = {
      {0, 0, {{0, 0, 0, 0, 0}}},
      {1,
       0,
       {{0, 0, 0, 0, 0}, {2, 1, 0, 1, 0}, {3, 1, 0, 0, 1}, {1, 1, 1, 0, 0}}},
      {1, 1, {{0, 0, 0, 0, 0}}},
      {1, 2, {{1, 1, 0, 0, 0}}},
      {1, 3, {{2, 1, 0, 0, 0}}},
      {2,
       0,
       {{0, 0, 0, 0, 0},
        {8, 2, 0, 1, 0},
        {12, 2, 0, 0, 1},
        {4, 2, 1, 0, 0},
        {2, 1, 0, 1, 0},
        {3, 1, 0, 0, 1},
        {1, 1, 1, 0, 0},
        {5, 3, 0, 1, 0}}},
      // Row 0 free beside a covered row 1: it must stay empty.
      {2, 8, {{4, 2, 0, 0, 0}}},
      // Row 0 blocked: only row 1 may start ships, and no vertical one
      // can reach up.
      {2,
       1,
       {{0, 0, 0, 0, 0}, {8, 2, 0, 1, 0}, {12, 2, 0, 0, 1}, {4, 2, 1, 0, 0}}},
      // A ship runs on through row 1 and ends in row 0.
      {2, 14, {{9, 3, 0, 0, 0}}},
  };
  for (const auto &c : cases) {
    const auto trans = buildTrans(c.H);
    ASSERT_EQ(trans.size(), std::size_t{1} << (2 * c.H));
    EXPECT_EQ(rows_of(trans[c.profile]), c.list)
        << "H = " << c.H << ", profile " << c.profile;
  }
  std::size_t total = 0;
  for (const auto &list : buildTrans(1)) total += list.size();
  EXPECT_EQ(total, 7u);
}

// Every profile of every height up to 8 gets a list; no transition of a
// list repeats (a repeat would count one placement twice), every covered
// cell is marked in occMask, and ships start only on free rows.
TEST(ColumnTransitions, EveryHeightUpToEight) {
  for (int H = 0; H <= 8; ++H) {
    const auto trans = buildTrans(H);
    ASSERT_EQ(trans.size(), std::size_t{1} << (2 * H));
    for (std::size_t m = 0; m < trans.size(); ++m) {
      ASSERT_FALSE(trans[m].empty());
      std::set<Row> seen;
      for (const auto &t : trans[m]) {
        ASSERT_TRUE(seen.insert(rows_of({t})[0]).second)
            << "H = " << H << ", profile " << m;
        for (int k = 0; k < H; ++k) {
          const int v = static_cast<int>(m >> (2 * k) & 3);
          const bool covered = t.occMask >> k & 1;
          if (v == 0) continue;
          ASSERT_EQ(covered, v >= 2);
          ASSERT_EQ(t.nextMask >> (2 * k) & 3, v - 1);
        }
        ASSERT_EQ(t.occMask >> H, 0);
      }
    }
  }
}

} // namespace
