// The largest fields: 8 rows by 100 columns with the full fleet (5, 4 and
// 3 ships), where row 1 has the longest state list (2314 masks). All four
// solvers print the same count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ships/problem.hpp"
#include "ships/ship_count_runs.hpp"
#include "support/rng.hpp"

namespace {

using ships_test::ship_solvers;

ships_test::field full_fleet(std::vector<std::string> rows) {
  ships_test::field f;
  f.w = static_cast<int>(rows[0].size());
  f.h = static_cast<int>(rows.size());
  f.rows = std::move(rows);
  f.q1 = 5, f.q2 = 4, f.q3 = 3;
  return f;
}

void expect_agreement(const std::string &input) {
  std::vector<std::string> outs = ships_test::ship_answers(input, 300);
  for (std::size_t s = 1; s < ship_solvers.size(); ++s)
    EXPECT_EQ(outs[s], outs[0]) << ship_solvers[s] << " against ship_count";
}

TEST(ShipCountLarge, OpenFieldOfEightRowsAndHundredColumns) {
  std::string input =
      full_fleet(std::vector<std::string>(8, std::string(100, '.'))).text();
  expect_agreement(input);
}

} // namespace
