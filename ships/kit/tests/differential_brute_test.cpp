// Every ship solver against the brute-force counter on seeded random
// fields of at most 16 cells and 1 to 8 rows, half of them with characters
// other than '.', 'o' and 'x' in their cells, which each family reads its
// own way.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ships/kit/problem.hpp"
#include "base/rng.hpp"
#include "ships/kit/tests/runs.hpp"

namespace {

harness::ships::field make(int w, std::vector<std::string> rows, int q1, int q2,
                           int q3) {
  harness::ships::field f;
  f.w = w;
  f.h = static_cast<int>(rows.size());
  f.rows = std::move(rows);
  f.q1 = q1, f.q2 = q2, f.q3 = q3;
  return f;
}

// The brute force itself, on counts known by hand, so that a shared
// misreading of the rules cannot pass unseen.
TEST(ShipsBrute, KnownCounts) {
  struct Case {
    harness::ships::field f;
    std::uint32_t count;
  };
  const std::vector<Case> cases = {
      {make(0, {".", "."}, 0, 0, 0), 1},
      {make(0, {".", "."}, 1, 0, 0), 0},
      {make(3, {"...", "...", "..."}, 1, 0, 0), 9},
      {make(2, {"..", ".."}, 2, 0, 0), 2},
      {make(2, {"..", ".."}, 0, 1, 0), 4},
      {make(2, {"..", ".."}, 0, 2, 0), 0},
      {make(3, {"..."}, 2, 0, 0), 1},
      {make(3, {"...", "...", "..."}, 0, 1, 0), 12},
      {make(3, {"...", "...", "..."}, 0, 0, 1), 6},
      {make(3, {"...", "...", "..."}, 1, 1, 0), 40},
      {make(1, {".", ".", "."}, 0, 1, 0), 2},
      {make(3, {"x..", "...", "..."}, 1, 0, 0), 1},
      {make(3, {"o..", "...", "..."}, 1, 0, 0), 8},
      {make(3, {"x.x"}, 2, 0, 0), 1},
      {make(3, {"xxx"}, 2, 0, 0), 0},
      {make(2, {"x.", ".x"}, 0, 0, 0), 0},
      // One row of 16 cells: the full fleet needs 22 cells. Four ships of
      // 7 cells leave 6 spare cells for the 5 gaps, C(10, 4) ways, times
      // 4! / 2! orders of the ships.
      {make(16, {"................"}, 5, 4, 3), 0},
      {make(16, {"................"}, 2, 1, 1), 210 * 12},
  };
  for (const auto &c : cases)
    EXPECT_EQ(harness::ships::brute_count(c.f), c.count) << c.f.text();
}

// How each family reads a cell, and that the shared alphabet reads alike.
TEST(ShipsBrute, FamiliesReadOtherCharactersTheirOwnWay) {
  const harness::ships::field f = make(3, {"#.o", "xX?"}, 1, 0, 0);
  EXPECT_EQ(harness::ships::as_read_by(f, "column").rows,
            (std::vector<std::string>{"..o", "x.."}));
  EXPECT_EQ(harness::ships::as_read_by(f, "cell").rows,
            (std::vector<std::string>{"x.o", "xxx"}));
  EXPECT_EQ(harness::ships::brute(f.text()), std::nullopt);
  EXPECT_EQ(harness::ships::brute_for(f.text(), "column"), "1\n");
  EXPECT_EQ(harness::ships::brute_for(f.text(), "cell"), "0\n");
  EXPECT_EQ(harness::ships::input_as_read_by(f.text(), "cell"),
            "3 2\nx.o\nxxx\n1 0 0\n");
}

TEST(ShipsBrute, SmallFieldsMatchTheBruteForceOfEachFamily) {
  tests::expect_both_families();
  const auto &solvers = tests::ship_solvers();
  harness::rng rng(0x5eed'0004);
  for (int i = 0; i < 300 && !HasFailure(); ++i) {
    const std::string input = harness::ships::generate_any(rng, 0);
    const std::vector<std::string> outs = tests::outputs_of(solvers, input);
    for (std::size_t s = 0; s < solvers.size(); ++s) {
      const auto want = harness::ships::brute_for(input, solvers[s].family);
      ASSERT_TRUE(want.has_value()) << input;
      EXPECT_EQ(outs[s], *want) << solvers[s].name << " (" << solvers[s].family
                                << " family), field " << i << ":\n"
                                << input;
    }
  }
}

} // namespace
