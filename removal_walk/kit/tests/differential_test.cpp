// Every removal-walk solver of the manifest against a direct simulation:
// every permutation up to five numbers, seeded random ones, and a walk
// whose total needs more than 32 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "removal_walk/kit/problem.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"

namespace {

namespace rw = harness::removal_walk;

// Every solver prints the total alike, so each must print the expected
// bytes.
void expect_all(const std::string &input, const std::string &expected) {
  harness::expect_every_solver("removal_walk", input, expected, rw::canonical);
}

// The simulation itself, on walks counted by hand.
TEST(RemovalWalkBrute, CountsHandWalks) {
  struct row {
    std::vector<std::int32_t> numbers;
    const char *total;
  } rows[] = {
      {{}, "0\n"},
      {{1}, "1\n"},
      {{1, 2, 3}, "5\n"},
      {{3, 2, 1}, "3\n"},
      {{2, 1}, "2\n"},
      {{2, 3, 1}, "4\n"},
      {{3, 1, 5, 2, 4}, "11\n"},
  };
  for (const auto &row : rows)
    EXPECT_EQ(rw::brute(rw::format(row.numbers)), row.total)
        << rw::format(row.numbers);
  for (int n : {5, 6}) {
    const std::int64_t total = std::int64_t{n} * (n + 1) / 2;
    EXPECT_EQ(rw::brute(rw::format(rw::zigzag(n))),
              std::to_string(total) + "\n");
  }
  EXPECT_EQ(rw::brute("2\n1 1\n"), std::nullopt);
  EXPECT_EQ(rw::brute("3\n1 2\n"), std::nullopt);
}

TEST(RemovalWalk, EveryPermutationUpToFive) {
  for (int n = 0; n <= 5; ++n) {
    std::vector<std::int32_t> numbers(n);
    for (int k = 0; k < n; ++k) numbers[k] = k + 1;
    do {
      const auto input = rw::format(numbers);
      expect_all(input, *rw::brute(input));
    } while (std::next_permutation(numbers.begin(), numbers.end()));
  }
}

TEST(RemovalWalk, RandomPermutations) {
  harness::rng rng(404);
  for (int size : {0, 1, 2})
    for (int k = 0; k < (size == 0 ? 100 : size == 1 ? 30 : 2); ++k) {
      const auto input = rw::generate(rng, size);
      const auto expected = rw::brute(input);
      ASSERT_TRUE(expected) << input;
      expect_all(input, *expected);
    }
}

// The costliest walk, whose total n (n + 1) / 2 needs more than 32 bits.
TEST(RemovalWalk, TotalBeyond32Bits) {
  const int n = 100000;
  const auto numbers = rw::zigzag(n);
  const std::int64_t total = std::int64_t{n} * (n + 1) / 2;
  ASSERT_GT(total, std::int64_t{1} << 32);
  expect_all(rw::format(numbers), std::to_string(total) + "\n");
}

} // namespace
