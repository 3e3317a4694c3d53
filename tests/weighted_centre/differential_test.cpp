// Both weighted-centre solvers against brute force on random inputs with
// non-negative weights: meeting_point must print the first best integer
// point of its box, weighted_median_point the doubled lower weighted
// medians, whose cost is the real minimum and never above meeting_point's.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

#include "support/rng.hpp"
#include "support/solver_run.hpp"
#include "weighted_centre/problem.hpp"

namespace {

namespace wc = weighted_centre_test;

std::string point_text(std::pair<std::int64_t, std::int64_t> point) {
  return std::to_string(point.first) + " " + std::to_string(point.second) +
         "\n";
}

std::int64_t printed_doubled_cost(const wc::instance &p,
                                  const std::string &out) {
  std::int64_t P = 0, Q = 0;
  std::istringstream(out) >> P >> Q;
  return wc::doubled_cost(p, P, Q);
}

TEST(WeightedCentreDifferential, SmallInputsMatchTheBruteForce) {
  support::rng rng(12);
  for (int round = 0; round < 400; ++round) {
    int size = round < 300 ? 0 : 1;
    std::string input = wc::generate(rng, size);
    auto p = *wc::parse(input);
    std::string want = *wc::brute(input);
    std::string meeting = support::run_clean("meeting_point", input);
    std::string median = support::run_clean("weighted_median_point", input);
    EXPECT_EQ(wc::canonical("meeting_point", input, meeting), want) << input;
    EXPECT_EQ(wc::canonical("weighted_median_point", input, median), want)
        << input;
    EXPECT_LE(printed_doubled_cost(p, median), printed_doubled_cost(p, meeting))
        << input;
    // The exact points: the scan's tie rule and the lower medians.
    EXPECT_EQ(meeting, point_text(wc::first_best_point(p))) << input;
    EXPECT_EQ(median, point_text(wc::median_point(p))) << input;
  }
}

TEST(WeightedCentreDifferential, LargeInputsReachTheSameIntegerMinimum) {
  support::rng rng(34);
  for (int round = 0; round < 3; ++round) {
    std::string input = wc::generate(rng, 2);
    EXPECT_EQ(wc::canonical("meeting_point", input,
                            support::run_clean("meeting_point", input)),
              wc::canonical("weighted_median_point", input,
                            support::run_clean("weighted_median_point", input)))
        << "round " << round;
  }
}

// The canonical form must expose a point that is not optimal, or one of
// the wrong kind, rather than let it pass.
TEST(WeightedCentreCanonical, ExposesWrongPoints) {
  // Weights 1, 1, 2 at (0, 0), (2, 0), (0, 2): the median point is (0, 2).
  std::string medians = "3\n1 1 2\n0 0\n2 0\n0 2\n";
  std::string want = *wc::brute(medians);
  EXPECT_EQ(wc::canonical("weighted_median_point", medians, "0 4\n"), want);
  EXPECT_NE(wc::canonical("weighted_median_point", medians, "2 4\n"), want);
  EXPECT_NE(wc::canonical("weighted_median_point", medians, "0 4"), want);
  // Weights 1 and 3 at (0, 0) and (2, 0): the best integer point is (2, 0).
  std::string pull = "2\n1 3\n0 0\n2 0\n";
  want = *wc::brute(pull);
  EXPECT_EQ(wc::canonical("meeting_point", pull, "4 0\n"), want);
  EXPECT_NE(wc::canonical("meeting_point", pull, "2 0\n"), want);
  // Weights 1, 1, 1 at (0, 0), (1, 0), (0, 1): the real optimum (1/2, 1/2)
  // beats every integer point, which meeting_point may not print.
  std::string half = "3\n1 1 1\n0 0\n1 0\n0 1\n";
  want = *wc::brute(half);
  EXPECT_EQ(wc::canonical("weighted_median_point", half, "1 1\n"), want);
  EXPECT_NE(wc::canonical("meeting_point", half, "1 1\n"), want);
  EXPECT_EQ(wc::canonical("meeting_point", half, "0 0\n"), want);
}

} // namespace
