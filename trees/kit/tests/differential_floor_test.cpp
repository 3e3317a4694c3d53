// The bench's method floors of the tree_contains family, one per matching
// engine, answer as the solvers do, byte for byte: against the brute force
// on every small pair and on seeded random inputs, and each against its
// own solver on larger inputs that meet the tables of earlier, larger
// cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"
#include "trees/kit/floor.hpp"
#include "trees/kit/problem.hpp"

namespace {

using harness::trees::tree_case;

struct floor_of {
  const char *solver;
  std::string (*floor)(const std::string &);
};

constexpr floor_of floors[] = {
    {"tree_contains", bench_floor::tree_contains_floor},
    {"tree_contains_2", bench_floor::tree_contains_layered_floor},
    {"tree_contains_3", bench_floor::tree_contains_kuhn_floor},
};

TEST(TreeContainsFloor, EveryPairOfSmallLabelledTrees) {
  std::vector<harness::trees::tree> trees{harness::trees::tree{0, {}}};
  for (int n = 1; n <= 5; ++n)
    for (const auto &t : harness::trees::all_labelled_trees(n))
      trees.push_back(t);
  std::vector<tree_case> cases;
  std::string want;
  for (const auto &host : trees) {
    if (host.n == 0) continue;
    for (const auto &pattern : trees) {
      cases.push_back({host, pattern});
      want += harness::trees::brute_contains(cases.back()) ? "YES\n" : "NO\n";
    }
  }
  const std::string input = harness::trees::input_text(cases);
  for (const auto &f : floors) EXPECT_EQ(f.floor(input), want) << f.solver;
}

TEST(TreeContainsFloor, RandomInputsMatchBruteForce) {
  harness::rng rng(4107);
  for (int i = 0; i < 300; ++i) {
    std::string input = harness::trees::generate(rng, 0);
    auto want = harness::trees::brute(input);
    ASSERT_TRUE(want.has_value());
    for (const auto &f : floors)
      ASSERT_EQ(f.floor(input), *want) << f.solver << ":\n" << input;
  }
}

// Cases of up to 2000 host vertices, several per input, each floor
// against its own solver.
TEST(TreeContainsFloor, LargerInputsMatchTheSolver) {
  harness::rng rng(4108);
  for (int i = 0; i < 12; ++i) {
    std::string input = harness::trees::generate(rng, 1);
    SCOPED_TRACE("input " + std::to_string(i));
    for (const auto &f : floors)
      EXPECT_EQ(f.floor(input), harness::run_clean(f.solver, input, 60))
          << f.solver;
  }
}

} // namespace
