// The largest field every ship solver accepts: 8 rows by 100 columns with
// the full fleet (5, 4 and 3 ships), where row 1 has the longest state list
// of the cell family (2314 masks). All solvers print the same count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ships/kit/problem.hpp"
#include "ships/kit/tests/runs.hpp"

namespace {

TEST(ShipsLimits, OpenFieldOfEightRowsAndHundredColumns) {
  tests::expect_both_families();
  harness::ships::field f;
  f.w = 100, f.h = 8;
  f.rows.assign(8, std::string(100, '.'));
  f.q1 = 5, f.q2 = 4, f.q3 = 3;
  const auto &solvers = tests::ship_solvers();
  const std::vector<std::string> outs =
      tests::outputs_of(solvers, f.text(), 300);
  for (std::size_t s = 1; s < solvers.size(); ++s)
    EXPECT_EQ(outs[s], outs[0])
        << solvers[s].name << " against " << solvers[0].name;
}

} // namespace
