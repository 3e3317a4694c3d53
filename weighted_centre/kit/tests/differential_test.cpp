// Every weighted-centre solver of the manifest against brute force: on
// random inputs with non-negative weights its point must reach the least
// cost its rule allows (the integer minimum for the scan, the real minimum
// for the medians) and be exactly the point of its rule; with weights of
// both signs on long runs of equal keys the exact point follows the
// solver's steps with std::sort's order of ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

#include "weighted_centre/kit/problem.hpp"
#include "base/rng.hpp"
#include "harness/manifest.hpp"
#include "tests/support/solver_run.hpp"

namespace {

namespace wc = harness::weighted_centre;

// The manifest family of a listed solver, which picks its point rule.
std::string family(const std::string &solver) {
  const harness::solver_entry *e = harness::find_solver(solver);
  return e ? e->family : "";
}

const std::vector<std::string> &solvers() {
  static const auto names = harness::solver_names_of("weighted_centre");
  return names;
}

std::string point_text(std::pair<std::int64_t, std::int64_t> point) {
  return std::to_string(point.first) + " " + std::to_string(point.second) +
         "\n";
}

TEST(WeightedCentreDifferential, SmallInputsMatchTheBruteForce) {
  ASSERT_FALSE(solvers().empty());
  harness::rng rng(12);
  for (int round = 0; round < 400 && !HasFailure(); ++round) {
    int size = round < 300 ? 0 : 1;
    std::string input = wc::generate(rng, size);
    auto p = *wc::parse(input);
    std::string want = *wc::brute(input);
    for (const auto &solver : solvers()) {
      std::string out = harness::run_clean(solver, input);
      EXPECT_EQ(wc::canonical(family(solver), input, out), want) << solver << "\n"
                                                         << input;
      // The exact point: the scan's tie rule or the lower medians.
      EXPECT_EQ(out, point_text(wc::expected_point(family(solver), p)))
          << solver << "\n"
          << input;
    }
  }
}

TEST(WeightedCentreDifferential, LargeInputsReachTheReferencesMinimum) {
  const std::string reference = harness::reference_of("weighted_centre").name;
  harness::rng rng(34);
  for (int round = 0; round < 3; ++round) {
    std::string input = wc::generate(rng, 2);
    const std::string want =
        wc::canonical(family(reference), input, harness::run_clean(reference, input));
    for (const auto &solver : solvers())
      EXPECT_EQ(wc::canonical(family(solver), input, harness::run_clean(solver, input)),
                want)
          << solver << ", round " << round;
  }
}

// With weights of both signs no cost is least, and the printed point is
// that of each solver's steps; for the medians it depends on the order in
// which the sort leaves points of equal key.
TEST(WeightedCentreDifferential, MixedSignWeightsOnLongRunsOfEqualKeys) {
  harness::rng rng(56);
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    std::string input = wc::generate_ties(rng);
    auto p = *wc::parse(input);
    for (const auto &solver : solvers())
      EXPECT_EQ(harness::run_clean(solver, input),
                point_text(wc::expected_point(family(solver), p)))
          << solver << "\n"
          << input;
  }
}

// Forty points at (0, 0), the first twenty of weight 1 and the last twenty
// of weight -1, then (0, 1) of weight -1, so W = -1. Sorted by u, (0, 1)
// (u = -1) comes first, then the run of forty u = 0. In input order the
// running sum climbs to 0 at once, which reaches W / 2, so U = 0 and the
// point is 0 0. std::sort leaves the run's -1 weights first: the running
// sum falls to -21 and climbs back only to -1, never reaching W / 2, so
// position 0 is taken, U = -1, and the point is -1 1. A sort that kept
// equal keys in input order (std::stable_sort) would print 0 0.
TEST(WeightedCentreDifferential, TieOrderOfTheSortDecidesTheMedian) {
  wc::instance p;
  for (int i = 0; i < 40; ++i) {
    p.weight.push_back(i < 20 ? 1 : -1);
    p.at.emplace_back(0, 0);
  }
  p.weight.push_back(-1);
  p.at.emplace_back(0, 1);
  auto by = [&](auto sort) {
    return point_text(wc::sorted_median_point(p, sort));
  };
  // The input separates the two sorts, and the solver's steps with
  // std::sort give -1 1.
  ASSERT_EQ(by([](auto first, auto last, auto less) {
              std::stable_sort(first, last, less);
            }),
            "0 0\n");
  ASSERT_EQ(by([](auto first, auto last, auto less) {
              std::sort(first, last, less);
            }),
            "-1 1\n");
  for (const auto &solver : solvers()) {
    if (wc::point_rule_of(family(solver)) == wc::point_rule::lower_medians) {
      EXPECT_EQ(harness::run_clean(solver, p.text()), "-1 1\n") << solver;
    }
  }
}

// The canonical form must expose a point that is not optimal, or one of
// the wrong kind, rather than let it pass.
TEST(WeightedCentreCanonical, ExposesWrongPoints) {
  const auto medians_family = harness::family_of("weighted_centre", "medians");
  const auto search_family = harness::family_of("weighted_centre", "search");
  ASSERT_FALSE(medians_family.empty() || search_family.empty());
  const std::string median = medians_family[0].name;
  const std::string scan = search_family[0].name;
  ASSERT_EQ(wc::point_rule_of(family(median)), wc::point_rule::lower_medians);
  ASSERT_EQ(wc::point_rule_of(family(scan)), wc::point_rule::first_best_in_scan);
  // Weights 1, 1, 2 at (0, 0), (2, 0), (0, 2): the median point is (0, 2).
  std::string medians = "3\n1 1 2\n0 0\n2 0\n0 2\n";
  std::string want = *wc::brute(medians);
  EXPECT_EQ(wc::canonical(family(median), medians, "0 4\n"), want);
  EXPECT_NE(wc::canonical(family(median), medians, "2 4\n"), want);
  EXPECT_NE(wc::canonical(family(median), medians, "0 4"), want);
  // Weights 1 and 3 at (0, 0) and (2, 0): the best integer point is (2, 0).
  std::string pull = "2\n1 3\n0 0\n2 0\n";
  want = *wc::brute(pull);
  EXPECT_EQ(wc::canonical(family(scan), pull, "4 0\n"), want);
  EXPECT_NE(wc::canonical(family(scan), pull, "2 0\n"), want);
  // Weights 1, 1, 1 at (0, 0), (1, 0), (0, 1): the real optimum (1/2, 1/2)
  // beats every integer point, which the scan may not print.
  std::string half = "3\n1 1 1\n0 0\n1 0\n0 1\n";
  want = *wc::brute(half);
  EXPECT_EQ(wc::canonical(family(median), half, "1 1\n"), want);
  EXPECT_NE(wc::canonical(family(scan), half, "1 1\n"), want);
  EXPECT_EQ(wc::canonical(family(scan), half, "0 0\n"), want);
}

} // namespace
