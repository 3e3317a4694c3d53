// The brute force's two methods for the shortest length agree: the
// programme over subsets, which takes the medium inputs, against the
// search over every word order.
#include "superstring/kit/problem.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SuperstringBrute, SubsetProgrammeAgreesWithEveryOrder) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    harness::rng rng(seed);
    const std::string alphabet = seed % 3 == 0 ? "ab" : "abc";
    const auto words = harness::superstring::random_words(
        rng, 1 + rng.below(7), 1, 1 + rng.below(6), alphabet);
    EXPECT_EQ(harness::superstring::subset_length(words),
              harness::superstring::brute_length(words))
        << "seed " << seed;
  }
}

TEST(SuperstringBrute, ContainedAndRepeatedWordsAddNothing) {
  using harness::superstring::subset_length;
  EXPECT_EQ(subset_length({"abc", "b", "abc"}), 3u);
  EXPECT_EQ(subset_length({"xy", "yx", "xx"}), 4u);
  EXPECT_EQ(subset_length({"ab", "cd"}), 4u);
}

TEST(SuperstringBrute, ReachesTheMediumWordCounts) {
  harness::rng rng(7);
  const std::string input = harness::superstring::input_text(
      {harness::superstring::random_words(
          rng, harness::superstring::brute_max_words, 5, 10, "abc")});
  EXPECT_TRUE(harness::superstring::brute(input).has_value());
}

} // namespace
