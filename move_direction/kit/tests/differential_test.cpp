// Every moved-element solver of the manifest against the brute force: every
// move on small instances, seeded random instances, and large instances
// with a known move.
#include <gtest/gtest.h>

#include <string>

#include "move_direction/kit/problem.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"

namespace {

namespace md = harness::move_direction;

// Every solver prints one word alike: each must print `expected`.
void expect_all(const std::string &input, const std::string &expected) {
  harness::expect_every_solver("move_direction", input, expected,
                               md::canonical);
}

// The brute force itself, on instances whose answer is plain by hand.
TEST(MoveDirectionBrute, DecidesSingleMovesOnly) {
  struct row {
    const char *input;
    std::optional<std::string> answer;
  } rows[] = {
      {"0\n\n\n", "impossible\n"},
      {"3\n1 2 3\n2 3 1\n", "end\n"},
      {"3\n1 2 3\n3 1 2\n", "begin\n"},
      {"3\n1 2 3\n2 1 3\n", "impossible\n"},
      {"3\n30 10 20\n2 3 1\n", "impossible\n"},
      {"4\n1 2 3 4\n3 4 2 1\n", std::nullopt}, // no single move
      {"2\n5 5\n1 2\n", std::nullopt},         // sorted order not unique
  };
  for (const auto &row : rows)
    EXPECT_EQ(md::brute(row.input), row.answer) << row.input;
}

TEST(MoveDirection, EveryMoveOfSmallInstances) {
  harness::rng rng(101);
  for (int n = 1; n <= 7; ++n) {
    const auto values = md::distinct_values(rng, n);
    const auto sorted = md::sorted_positions(values);
    for (int from = 0; from < n; ++from)
      for (int to = 0; to < n; ++to) {
        const auto input = md::format({values, md::moved(sorted, from, to)});
        const auto expected = md::brute(input);
        ASSERT_TRUE(expected) << input;
        expect_all(input, *expected);
      }
  }
}

TEST(MoveDirection, RandomInstances) {
  harness::rng rng(202);
  for (int size : {0, 1})
    for (int k = 0; k < (size == 0 ? 200 : 40); ++k) {
      const auto input = md::generate(rng, size);
      const auto expected = md::brute(input);
      ASSERT_TRUE(expected) << input;
      expect_all(input, *expected);
    }
}

// Far beyond the brute force: the answer follows from the move made.
TEST(MoveDirection, LargeInstancesWithAKnownMove) {
  harness::rng rng(303);
  const int n = 200000;
  const auto values = md::distinct_values(rng, n);
  const auto sorted = md::sorted_positions(values);
  struct row {
    int from, to;
    const char *answer;
  } rows[] = {
      {0, n - 1, "end\n"},          {n - 1, 0, "begin\n"},
      {1000, 150000, "end\n"},      {150000, 1000, "begin\n"},
      {n - 3, n - 1, "end\n"},      {n - 2, n - 1, "impossible\n"},
      {5000, 5000, "impossible\n"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
    expect_all(md::format({values, md::moved(sorted, row.from, row.to)}),
               row.answer);
  }
}

} // namespace
