// The cell-sweep revisions against the column sweep (fleet_count) on
// seeded random fields of '.', 'o' and 'x' with 1 to 8 rows, up to 12
// columns and random quotas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ships/problem.hpp"
#include "ships/ship_count_runs.hpp"
#include "support/rng.hpp"

namespace {

using ships_test::ship_solvers;

TEST(ShipCountRandom, FieldsUpToTwelveColumnsAgreeWithTheColumnSweep) {
  support::rng rng(0x5eed'0012);
  for (int i = 0; i < 250 && !HasFailure(); ++i) {
    std::string input = ships_test::random_field(rng, 8, 12).text();
    std::vector<std::string> outs = ships_test::ship_answers(input);
    for (std::size_t s = 0; s + 1 < ship_solvers.size(); ++s)
      EXPECT_EQ(outs[s], outs.back())
          << ship_solvers[s] << " against fleet_count, field " << i << ":\n"
          << input;
  }
}

} // namespace
