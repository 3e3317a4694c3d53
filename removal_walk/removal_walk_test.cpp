// The shared search against a plain scan: every size around the 16-entry
// blocks, the value at every position, before a second copy of itself
// (the smaller index wins) and absent.
#include "removal_walk/removal_walk.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

TEST(FirstIndex, EveryPositionOfEverySizeAroundTheBlocks) {
  for (std::size_t size = 0; size <= 50; ++size) {
    std::vector<std::int32_t> data(size);
    for (std::size_t k = 0; k < size; ++k)
      data[k] = static_cast<std::int32_t>(k) - 20;
    for (std::size_t at = 0; at < size; ++at) {
      SCOPED_TRACE("size " + std::to_string(size) + ", at " +
                   std::to_string(at));
      EXPECT_EQ(removal_walk::first_index(data.data(), size, data[at]), at);
      std::vector<std::int32_t> twice = data;
      for (std::size_t later = at + 1; later < size; ++later)
        twice[later] = data[at];
      EXPECT_EQ(removal_walk::first_index(twice.data(), size, data[at]), at);
    }
    EXPECT_EQ(removal_walk::first_index(data.data(), size, 1000), size);
    EXPECT_EQ(removal_walk::first_index(data.data(), size, INT32_MIN), size);
  }
}

// Only the entries before `size` are searched.
TEST(FirstIndex, StopsAtTheSize) {
  std::vector<std::int32_t> data(40, 0);
  data[35] = 7;
  EXPECT_EQ(removal_walk::first_index(data.data(), 35, 7), 35u);
  EXPECT_EQ(removal_walk::first_index(data.data(), 36, 7), 35u);
}

} // namespace
