// The three engine-based solvers against the brute-force containment
// search: every pair of small labelled trees, then seeded random inputs of
// several cases each. All three must write the same bytes, and those bytes
// must be the brute force's answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.hpp"
#include "support/rng.hpp"
#include "trees/problem.hpp"

namespace {

const char *const solvers[] = {"tree_contains", "tree_contains_2",
                               "tree_contains_3"};

// Runs every solver on `input` and expects exactly `want` on standard
// output, an empty standard error and status 0.
void expect_all_answer(const std::string &input, const std::string &want) {
  for (const char *solver : solvers) {
    SCOPED_TRACE(solver);
    auto r = support::run_program(std::string(SOLVER_BIN_DIR "/") + solver,
                                  input, 60);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.out, want) << "input:\n" << input;
  }
}

// Hosts: every labelled tree up to 5 vertices; per host one input holding
// every labelled pattern up to 4 vertices and the empty pattern.
TEST(TreeContainsSmall, EveryPairOfSmallLabelledTrees) {
  std::vector<trees_test::tree> patterns{trees_test::tree{0, {}}};
  for (int m = 1; m <= 4; ++m)
    for (const auto &t : trees_test::all_labelled_trees(m))
      patterns.push_back(t);
  ASSERT_EQ(patterns.size(), 1u + 1 + 1 + 3 + 16);
  int hosts = 0;
  for (int n = 1; n <= 5; ++n) {
    for (const auto &host : trees_test::all_labelled_trees(n)) {
      ++hosts;
      std::vector<trees_test::tree_case> cases;
      std::string want;
      for (const auto &pattern : patterns) {
        cases.push_back({host, pattern});
        want += trees_test::brute_contains(cases.back()) ? "YES\n" : "NO\n";
      }
      expect_all_answer(trees_test::input_text(cases), want);
    }
  }
  EXPECT_EQ(hosts, 1 + 1 + 3 + 16 + 125);
}

// Random inputs of the stress interface: hosts up to 12 vertices, patterns
// up to 8, relabelled, with edges in any order and direction, up to 8
// cases per input so that later cases meet the tables of larger ones.
TEST(TreeContainsSmall, RandomInputsMatchBruteForce) {
  support::rng rng(3101);
  int cases = 0, yes = 0;
  for (int i = 0; i < 120; ++i) {
    std::string input = trees_test::generate(rng, 0);
    auto want = trees_test::brute(input);
    ASSERT_TRUE(want.has_value());
    for (std::size_t at = 0; (at = want->find('\n', at)) != std::string::npos;
         ++at)
      ++cases;
    for (std::size_t at = 0; (at = want->find("YES", at)) != std::string::npos;
         ++at)
      ++yes;
    expect_all_answer(input, *want);
  }
  // Both answers occur often enough to mean something.
  EXPECT_GT(cases, 300);
  EXPECT_GT(yes, cases / 4);
  EXPECT_GT(cases - yes, cases / 10);
}

} // namespace
