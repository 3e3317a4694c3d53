// Both sink group counters against each other and against the brute-force
// count, on every relation over three items and on seeded random relations
// with repeated, self and unlisted names.
#include <gtest/gtest.h>

#include <string>

#include "sink_groups/problem.hpp"
#include "support/rng.hpp"
#include "support/solver_run.hpp"

namespace {

// Runs both solvers on `input` and checks they write the same bytes, with
// an empty standard error and status 0; returns the output.
std::string run_both(const std::string &input) {
  std::string a = support::run_clean("sink_groups", input);
  std::string b = support::run_clean("sink_groups_2", input);
  EXPECT_EQ(a, b) << "input:\n" << input;
  return a;
}

void check_against_brute(const std::string &input) {
  auto expected = sink_groups_test::brute(input);
  ASSERT_TRUE(expected.has_value()) << input;
  std::string out = run_both(input);
  EXPECT_EQ(sink_groups_test::canonical("sink_groups", input, out), *expected)
      << "input:\n"
      << input;
}

// Every set of relations over x y z (self relations included).
TEST(SinkGroupsDifferential, EveryRelationOverThreeItems) {
  const char *names[] = {"x", "y", "z"};
  for (int set = 0; set < (1 << 9); ++set) {
    std::string relations;
    int m = 0;
    for (int bit = 0; bit < 9; ++bit) {
      if (!(set >> bit & 1)) continue;
      relations += std::string(names[bit / 3]) + " " + names[bit % 3] + "\n";
      ++m;
    }
    check_against_brute("3 " + std::to_string(m) + "\nx y z\n" + relations);
    if (HasFailure()) return;
  }
}

TEST(SinkGroupsDifferential, SmallRandomRelations) {
  support::rng rng(51);
  for (int i = 0; i < 300 && !HasFailure(); ++i)
    check_against_brute(sink_groups_test::generate(rng, 0));
}

TEST(SinkGroupsDifferential, MediumRandomRelations) {
  support::rng rng(52);
  for (int i = 0; i < 40 && !HasFailure(); ++i)
    check_against_brute(sink_groups_test::generate(rng, 1));
}

TEST(SinkGroupsDifferential, LargeRandomRelationsAgree) {
  support::rng rng(53);
  for (int i = 0; i < 4 && !HasFailure(); ++i)
    run_both(sink_groups_test::generate(rng, 2));
}

} // namespace
