// The flat lists keep each list's items in the order they were added,
// however the adds of different lists interleave, and a reset forgets
// everything of the previous build, larger or smaller.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "trees/flat_lists.hpp"

namespace {

std::vector<int> list_of(const matching::flat_lists &lists, int list) {
  auto items = lists[list];
  return {items.begin(), items.end()};
}

TEST(FlatLists, EachListKeepsItsOrderAcrossRebuilds) {
  matching::flat_lists lists;
  lists.reset(4);
  for (auto [list, item] :
       {std::pair{2, 7}, {0, 5}, {2, 1}, {3, 9}, {2, 4}, {0, 8}, {3, 3}})
    lists.add(list, item);
  lists.build();
  EXPECT_EQ(list_of(lists, 0), (std::vector<int>{5, 8}));
  EXPECT_EQ(list_of(lists, 1), (std::vector<int>{}));
  EXPECT_EQ(list_of(lists, 2), (std::vector<int>{7, 1, 4}));
  EXPECT_EQ(list_of(lists, 3), (std::vector<int>{9, 3}));

  lists.reset(2); // fewer lists and items than before
  lists.add(1, 6);
  lists.build();
  EXPECT_EQ(list_of(lists, 0), (std::vector<int>{}));
  EXPECT_EQ(list_of(lists, 1), (std::vector<int>{6}));

  lists.reset(0); // no lists at all
  lists.build();

  lists.reset(3); // more lists again, all empty
  lists.build();
  for (int list = 0; list < 3; ++list) EXPECT_TRUE(lists[list].empty());
}

} // namespace
