// fleet_count against the brute-force placement counter on seeded random
// fields of at most 16 cells (every height from 1 to 8, widths up to 16).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ships/problem.hpp"
#include "support/process.hpp"
#include "support/rng.hpp"

namespace {

const std::string solver = SOLVER_BIN_DIR "/fleet_count";

ships_test::field make(int w, std::vector<std::string> rows, int q1, int q2,
                       int q3) {
  ships_test::field f;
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
    ships_test::field f;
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
    EXPECT_EQ(ships_test::brute_count(c.f), c.count) << c.f.text();
}

void compare_with_brute(std::uint64_t seed, int fields) {
  support::rng rng(seed);
  for (int i = 0; i < fields; ++i) {
    const std::string input = ships_test::generate(rng, 0);
    const auto want = ships_test::brute(input);
    ASSERT_TRUE(want.has_value()) << input;
    const auto got = support::run_program(solver, input, 30);
    ASSERT_EQ(got.status, 0) << input << got.err;
    ASSERT_EQ(got.err, "") << input;
    ASSERT_EQ(ships_test::canonical("fleet_count", input, got.out), *want)
        << "field " << i << " of seed " << seed << ":\n"
        << input;
  }
}

TEST(FleetCountBrute, RandomFieldsA) { compare_with_brute(101, 100); }
TEST(FleetCountBrute, RandomFieldsB) { compare_with_brute(202, 100); }
TEST(FleetCountBrute, RandomFieldsC) { compare_with_brute(303, 100); }

} // namespace
