// The cell-sweep revisions and fleet_count against the brute-force counter
// on seeded random fields of at most 16 cells, 1 to 8 rows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ships/problem.hpp"
#include "ships/ship_count_runs.hpp"
#include "support/rng.hpp"

namespace {

using ships_test::ship_solvers;

TEST(ShipCountBrute, SmallFieldsMatchTheBruteForce) {
  support::rng rng(0x5eed'0004);
  for (int i = 0; i < 150 && !HasFailure(); ++i) {
    std::string input = ships_test::generate(rng, 0);
    std::optional<std::string> want = ships_test::brute(input);
    ASSERT_TRUE(want.has_value()) << input;
    std::vector<std::string> outs = ships_test::ship_answers(input);
    for (std::size_t s = 0; s < ship_solvers.size(); ++s)
      EXPECT_EQ(outs[s], *want) << ship_solvers[s] << ", field " << i << ":\n"
                                << input;
  }
}

} // namespace
