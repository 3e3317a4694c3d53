#include "ships/ship_profile.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ships/limits.hpp"

namespace {

using namespace ship_cells;

// Enumerates and numbers the states of a field of `rows` rows.
state_lists enumerate(std::int32_t rows) {
  return enumerate_states(rows, ships::indexed_id_capacity);
}

// Mask with the given element values for rows 0, 1, 2, ...
std::uint32_t maskOf(std::vector<std::uint32_t> elements) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < elements.size(); ++i)
    mask |= elements[i] << (2 * i);
  return mask;
}

TEST(ShipProfile, ElementOperationsOnValuesZeroToThree) {
  std::uint32_t m = maskOf({0, 1, 2, 3});
  EXPECT_EQ(dec1MaskElement(m, 0), m); // 0 stays 0
  EXPECT_EQ(dec1MaskElement(m, 1), maskOf({0, 0, 2, 3}));
  EXPECT_EQ(dec1MaskElement(m, 2), maskOf({0, 1, 1, 3}));
  EXPECT_EQ(dec1MaskElement(m, 3), maskOf({0, 1, 2, 2}));
  EXPECT_EQ(zeroMaskElement(m, 0), m);
  EXPECT_EQ(zeroMaskElement(m, 1), maskOf({0, 0, 2, 3}));
  EXPECT_EQ(zeroMaskElement(m, 3), maskOf({0, 1, 2}));
  EXPECT_EQ(getMaskElement(maskOf({0, 0, 0, 0, 0, 0, 0, 3}), 7), 3u);
  EXPECT_EQ(getMaskElement(maskOf({0, 0, 0, 0, 0, 0, 0, 3}), 8), 0u);
}

TEST(ShipProfile, DownTestsStopAtTheLastRows) {
  for (std::uint32_t m = 0; m < mask_limit; ++m) {
    ASSERT_FALSE(maskS2Down(m, 7)) << m;
    ASSERT_FALSE(maskS3Down(m, 6)) << m;
    ASSERT_FALSE(maskS3Down(m, 7)) << m;
  }
  // The last rows that still admit a down ship read element 8 as 0.
  EXPECT_TRUE(maskS2Down(0, 6));
  EXPECT_TRUE(maskS3Down(0, 5));
  EXPECT_FALSE(maskS3Down(maskOf({0, 0, 0, 0, 1, 0, 0, 0}), 5)); // above
  EXPECT_FALSE(maskS3Down(maskOf({0, 0, 0, 0, 0, 0, 0, 1}), 5)); // its cell
  EXPECT_TRUE(maskS3Down(0, 4));
  EXPECT_TRUE(maskS3Down(maskOf({0, 0, 0, 0, 0, 0, 0, 1}), 4));  // below: empty
  EXPECT_FALSE(maskS3Down(maskOf({0, 0, 0, 0, 0, 0, 0, 2}), 4)); // below: ship
}

TEST(ShipProfile, SingleCellTestAtTheLastRow) {
  EXPECT_TRUE(maskS1(0, 7)); // element 8 reads as 0
  EXPECT_FALSE(maskS1(maskOf({0, 0, 0, 0, 0, 0, 1, 0}), 7)); // ship above
  EXPECT_FALSE(maskS1(maskOf({0, 0, 0, 0, 0, 0, 0, 1}), 7)); // must stay empty
  EXPECT_TRUE(maskS1(maskOf({0, 0, 0, 0, 0, 0, 0, 0}), 6));
  EXPECT_TRUE(maskS1(maskOf({0, 0, 0, 0, 0, 0, 0, 1}), 6));  // below: empty
  EXPECT_FALSE(maskS1(maskOf({0, 0, 0, 0, 0, 0, 0, 3}), 6)); // below: ship
  EXPECT_FALSE(maskS1(maskOf({0, 2}), 0)); // row 0 has nothing above
  EXPECT_TRUE(maskS1(maskOf({0, 1}), 0));
}

TEST(ShipProfile, AddModWrapsOnce) {
  std::int32_t a = modulus - 1;
  addMod(a, 1);
  EXPECT_EQ(a, 0);
  a = modulus - 1;
  addMod(a, modulus - 1);
  EXPECT_EQ(a, modulus - 2);
  a = 5;
  addMod(a, 7);
  EXPECT_EQ(a, 12);
}

TEST(ShipProfile, ListSizesForEveryHeight) {
  const std::vector<std::vector<std::size_t>> sizes = {
      {12},
      {24, 30},
      {66, 78, 72},
      {153, 192, 168, 180},
      {387, 468, 432, 444, 438},
      {936, 1152, 1032, 1116, 1050, 1080},
      {1544, 1884, 1712, 1796, 1780, 1752, 1764},
      {1888, 2314, 2088, 2222, 2137, 2214, 2130, 2168},
  };
  for (std::int32_t rows = 1; rows <= ships::max_height; ++rows) {
    state_lists lists = enumerate(rows);
    ASSERT_EQ(lists.size(), static_cast<std::size_t>(rows));
    for (std::int32_t r = 0; r < rows; ++r)
      EXPECT_EQ(lists[r].size(), sizes[rows - 1][r])
          << "h = " << rows << ", row " << r;
  }
}

TEST(ShipProfile, SingleRowList) {
  state_lists lists = enumerate(1);
  EXPECT_EQ(lists[0], (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 20,
                                                  21, 22, 23}));
}

// The sweep relies on these: ascending lists, numbers that point back at
// their masks, -1 for every unlisted mask, and every transition the sweep
// may take leading to a listed state of the successor row.
TEST(ShipProfile, NumberingIsConsistentAndClosedUnderTransitions) {
  for (std::int32_t rows : {1, 3, 8}) {
    state_lists lists = enumerate(rows);
    EXPECT_EQ(stateID(0, 0), 0);
    for (std::int32_t r = 0; r < rows; ++r) {
      std::size_t next = 0;
      for (std::uint32_t m = 0; m < mask_limit; ++m) {
        std::int32_t id = stateID(r, m);
        if (next < lists[r].size() && lists[r][next] == m) {
          ASSERT_EQ(id, static_cast<std::int32_t>(next));
          ++next;
        } else {
          ASSERT_EQ(id, -1) << "row " << r << ", mask " << m;
        }
      }
      ASSERT_EQ(next, lists[r].size());
      for (std::uint32_t m : lists[r]) {
        ASSERT_LT(m, mask_limit);
        // Successor after `s` rows, when the transition may be taken.
        auto expectListed = [&](bool taken, std::int32_t s, std::uint32_t to) {
          if (!taken) return;
          EXPECT_GE(stateID((r + s) % rows, to), 0)
              << "h = " << rows << ", row " << r << ", mask " << m;
        };
        expectListed(true, 1, advanceMask(m, r));
        expectListed(maskS1(m, r), 1, putShipRight(m, r, 1));
        expectListed(maskS2Right(m, r), 1, putShipRight(m, r, 2));
        expectListed(maskS3Right(m, r), 1, putShipRight(m, r, 3));
        expectListed(maskS2Down(m, r), 2, putShipS2Down(m, r));
        expectListed(maskS3Down(m, r), 3, putShipS3Down(m, r));
      }
    }
  }
}

TEST(ShipProfile, MasksBeyondSixteenBitsHaveNoNumber) {
  enumerate(8);
  EXPECT_EQ(stateID(2, putShipS3Down(0, 7)), -1);
  EXPECT_EQ(stateID(1, putShipS2Down(0, 7)), -1);
}

} // namespace
