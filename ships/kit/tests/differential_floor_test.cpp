// The bench's method floors of the ship counters answer as their solvers
// do, byte for byte: every floor against the brute force on seeded small
// fields, and each floor against its own solver on wider fields of every
// height, some with characters other than '.', 'o' and 'x' in their cells.
#include <gtest/gtest.h>

#include <string>

#include "base/rng.hpp"
#include "ships/kit/floor.hpp"
#include "ships/kit/problem.hpp"
#include "tests/support/solver_run.hpp"

namespace {

struct floor_of {
  const char *solver;
  std::string (*floor)(const std::string &);
};

constexpr floor_of floors[] = {
    {"fleet_count", bench_floor::fleet_count_floor},
    {"ship_count", bench_floor::ship_count_floor},
    {"ship_count_2", bench_floor::ship_lookup_floor},
    {"ship_count_3", bench_floor::ship_lookup_field_floor},
};

TEST(ShipFloors, SmallFieldsMatchBruteForce) {
  harness::rng rng(0x5eed'f100);
  for (int i = 0; i < 400 && !HasFailure(); ++i) {
    const std::string input = harness::ships::generate(rng, 0);
    const auto want = harness::ships::brute(input);
    ASSERT_TRUE(want.has_value()) << input;
    for (const auto &f : floors)
      EXPECT_EQ(f.floor(input), *want) << f.solver << ":\n" << input;
  }
}

// Each floor reads the cells as its solver does (the families differ on
// characters other than '.', 'o' and 'x').
TEST(ShipFloors, WiderFieldsMatchTheirSolvers) {
  harness::rng rng(0x5eed'f101);
  for (int i = 0; i < 16 && !HasFailure(); ++i) {
    const std::string input = harness::ships::generate_any(rng, i % 2 + 1);
    for (const auto &f : floors)
      EXPECT_EQ(f.floor(input), harness::run_clean(f.solver, input, 60))
          << f.solver << ":\n"
          << input;
  }
}

} // namespace
