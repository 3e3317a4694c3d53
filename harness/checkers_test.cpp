/*
 * Pins the verdicts of the token and byte comparisons and of the segment_chains, superstring and
 * weighted_centre checks, down to the exact text of their messages. Most cases are rows run
 * through expect_rows, which hands a callable the row's expected and actual text. The plain
 * comparisons use both; the callables for the three problems drop the expected text and supply
 * input and truth themselves, so their rows leave it empty.
 */
#include "harness/checkers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "segment_chains/kit/problem.hpp"

namespace {

// A case for expect_rows. `message` is read only for rejected rows, so the empty text of accepted
// rows asserts nothing.
struct row {
  const char *what;
  std::string expected, actual;
  bool accepted;
  std::string message; // the whole message when rejected
};

// EXPECT rather than ASSERT lets the rows after a failing one still run. Messages must match in
// full, so rewording one in a checker means changing its rows here.
void expect_rows(const std::vector<row> &rows, auto check) {
  for (const auto &r : rows) {
    const harness::check_result got = check(r.expected, r.actual);
    EXPECT_EQ(got.accepted, r.accepted) << r.what << ": " << got.message;
    if (!r.accepted) {
      EXPECT_EQ(got.message, r.message) << r.what;
    }
  }
}

// When the counts differ, the message gives both and the first token without a partner: "1 2"
// against "1 2 3" leaves token 3. The row with 10 and 1 would pass if tokens were compared only up
// to the shorter length.
TEST(CompareTokens, SeparatorsCaseAndCountsOfTokens) {
  expect_rows(
      {
          {"any whitespace, no final newline", "1 2\n", " 1\t\r\n2", true, ""},
          {"letters without case", "YES\nNO\n", "yes\nNo\n", true, ""},
          {"empty answers", "", "\n\n", true, ""},
          {"a wrong token", "3 7\n", "3 8\n", false,
           "token 2: expected 7, got 8"},
          {"a missing token", "1 2 3\n", "1 2\n", false,
           "2 tokens, expected 3: token 3 (3) is missing"},
          {"an extra token", "5\n", "5 6\n", false,
           "2 tokens, expected 1: token 2 (6) is extra"},
          {"nothing written", "0\n", "", false,
           "0 tokens, expected 1: token 1 (0) is missing"},
          {"no prefix match", "10\n", "1\n", false,
           "token 1: expected 10, got 1"},
      },
      harness::compare_tokens);
}

// Lines are numbered from 1 and quoted without their newline. A difference in the final newline
// alone leaves no differing line to name, hence its two messages of their own.
TEST(CompareBytes, NamesTheFirstDifferingLine) {
  expect_rows(
      {
          {"the same bytes", "1\n2\n", "1\n2\n", true, ""},
          {"a differing line", "1\n2\n", "1\n3\n", false,
           "line 2: expected \"2\", got \"3\""},
          {"case counts", "YES\n", "yes\n", false,
           "line 1: expected \"YES\", got \"yes\""},
          {"a carriage return", "3\n", "3\r\n", false,
           "line 1: expected \"3\", got \"3\\r\""},
          {"a trailing space", "2 3 \n", "2 3\n", false,
           "line 1: expected \"2 3 \", got \"2 3\""},
          {"missing final newline", "3\n", "3", false, "missing final newline"},
          {"extra final newline", "1", "1\n", false, "extra final newline"},
          {"a missing line", "1\n2\n", "1\n", false,
           "line 2: expected \"2\", got the end of the output"},
          {"an extra line", "1\n", "1\n2\n", false,
           "line 2: expected the end of the output, got \"2\""},
      },
      harness::compare_bytes);
}

TEST(CheckAnswer, OneAnswerProblemsCompareTokensOrBytes) {
  EXPECT_TRUE(
      harness::check_answer("trees", "", "YES\n", "yes", false).accepted);
  EXPECT_FALSE(
      harness::check_answer("trees", "", "YES\n", "yes\n", true).accepted);
  EXPECT_TRUE(
      harness::check_answer("sink_groups", "", "1", "1", true).accepted);
  EXPECT_EQ(harness::check_answer("sink_groups", "", "1", "1\n", true).message,
            "extra final newline");
}

// Two pairs of equal segments: (1, 2) twice, then (3, 4) twice. Each chain
// takes one of each pair, in two ways.
const std::string pairs_input = "4\n1 2\n1 2\n3 4\n3 4\n";

harness::check_result chains(const std::string &actual, bool strict = false,
                             const std::string &input = pairs_input) {
  const auto expected = harness::segment_chains::brute(input);
  // ASSERT_TRUE cannot be used in a function that returns a value, so the run goes on after a
  // failure here; value_or then passes an empty truth instead of reading an empty optional.
  EXPECT_TRUE(expected.has_value());
  return harness::check_answer("segment_chains", input, expected.value_or(""),
                               actual, strict);
}

TEST(CheckChains, AcceptsEveryMinimalPartitionInTheSolversForm) {
  // An answer is the chain count, then for each chain its length and its segment numbers, each
  // number followed by a space. Segments 1 and 2 are (1, 2), 3 and 4 are (3, 4), so both pairings
  // give two chains.
  for (const char *answer : {"2\n2\n1 3 \n2\n2 4 \n", "2\n2\n2 3 \n2\n1 4 \n"})
    EXPECT_TRUE(chains(answer, true).accepted) << answer;
  // Without strict: any spacing, any order of the chains.
  EXPECT_TRUE(chains("2 2 1 3 2 2 4").accepted);
  EXPECT_TRUE(chains("2\n2\n1 4 \n2\n2 3 \n").accepted);
}

// The answers are all valid minimal partitions, so only their form can be at fault.
TEST(CheckChains, StrictNamesFormatAndChainOrder) {
  EXPECT_EQ(chains("2\n2\n1 3\n2\n2 4 \n", true).message,
            "line 3: expected \"1 3 \", got \"1 3\"");
  EXPECT_EQ(chains("2\n2\n1 3 \n2\n2 4 ", true).message,
            "missing final newline");
  // Chains end at (4, segment 3) and (4, segment 4): 3 comes first.
  EXPECT_EQ(chains("2\n2\n2 4 \n2\n1 3 \n", true).message,
            "chain 2 ends before chain 1 (by the right end, then the number "
            "of the last segment), but comes after it");
  EXPECT_TRUE(chains("2\n2\n2 4 \n2\n1 3 \n", false).accepted);
}

// Some answers have more than one fault, and the row fixes which is named. With chains 1 3 and 2
// 3, segment 4 is unused too, but the repeat of 3 is reported; a count of 5 is refused before the
// missing chains are noticed.
TEST(CheckChains, NamesTheFirstFault) {
  expect_rows(
      {
          {"one chain too many", "", "3\n1\n1 \n1\n3 \n2\n2 4 \n", false,
           "3 chains, the minimum is 2"},
          {"a segment missing", "", "2\n2\n1 3 \n1\n2 \n", false,
           "segment 4 is in no chain"},
          {"a segment twice", "", "2\n2\n1 3 \n2\n2 3 \n", false,
           "segment 3 is in chain 1 and in chain 2"},
          {"a bad order", "", "2\n2\n3 1 \n2\n2 4 \n", false,
           "chain 1: segment 1 (left end 1) cannot follow segment 3 (right "
           "end 4)"},
          {"a segment starting at the end before it", "",
           "2\n2\n1 2 \n2\n3 4 \n", false,
           "chain 1: segment 2 (left end 1) cannot follow segment 1 (right "
           "end 2)"},
          {"a number out of range", "", "2\n2\n1 5 \n2\n2 4 \n", false,
           "chain 1: segment 5 is outside 1..4"},
          {"an empty chain", "", "2\n0\n2\n1 2 \n", false,
           "chain 1: its length 0 is outside 1..4"},
          {"a count beyond the segments", "", "5\n", false,
           "the chain count 5 is outside 0..4"},
          {"not a number", "", "2\n2\n1 x \n", false,
           "segment 2 of chain 1 is \"x\", not a whole number"},
          {"cut short", "", "2\n2\n1 3 \n", false,
           "the output ended before the length of chain 2"},
          {"extra output", "", "2\n2\n1 3 \n2\n2 4 \n9\n", false,
           "extra output after chain 2: \"9\""},
          {"nothing", "", "", false, "the output ended before the chain count"},
      },
      [](const std::string &, const std::string &actual) {
        return chains(actual);
      });
}

// Segment 1 is (1, -1), its right end below its left. Comparing ends alone would let segment 2
// follow, as 2 > -1, and make one chain the minimum; here two single chains are accepted and the
// joined one is refused.
TEST(CheckChains, AChainEndingBelowZeroTakesNoFurtherSegment) {
  const std::string input = "2\n1 -1\n2 3\n";
  EXPECT_TRUE(chains("2\n1\n1 \n1\n2 \n", true, input).accepted);
  EXPECT_EQ(chains("1\n2\n1 2 \n", false, input).message,
            "chain 1: segment 2 (left end 2) cannot follow segment 1 (right "
            "end -1)");
}

TEST(CheckSuperstring, AcceptsEveryShortestStringAndNamesFaults) {
  const std::string input = "2\n2 ab ba\n3 xy yx xx\n";
  // The shortest lengths are 3 and 4. The rejected "abb" has the right length but lacks ba, while
  // "xyxxy" holds xy, yx and xx and fails on length alone.
  const std::string expected = "bab\nyxxy\n";
  auto check = [&](const std::string &, const std::string &actual) {
    return harness::check_answer("superstring", input, expected, actual, false);
  };
  expect_rows(
      {
          {"the same strings", "", "bab\nyxxy\n", true, ""},
          {"other shortest strings", "", "aba\nxxyx\n", true, ""},
          {"a word missing", "", "abb\nyxxy\n", false,
           "case 1: the string lacks the word \"ba\""},
          {"letters keep their case", "", "BAB\nyxxy\n", false,
           "case 1: the string lacks the word \"ab\""},
          {"too long", "", "bab\nxyxxy\n", false,
           "case 2: length 5, the shortest is 4"},
          {"a case without answer", "", "bab\n", false, "case 2: no answer"},
          {"an extra answer", "", "bab\nyxxy\nzz\n", false,
           "extra output after case 2: \"zz\""},
          {"spacing is free without strict", "", "bab yxxy", true, ""},
      },
      check);
  auto strict = [&](const std::string &actual) {
    return harness::check_answer("superstring", input, expected, actual, true);
  };
  // Strict governs the layout, one string to a line, and still accepts shortest strings other than
  // the truth's.
  EXPECT_TRUE(strict("aba\nxxyx\n").accepted);
  EXPECT_EQ(strict("bab yxxy\n").message,
            "line 1: expected \"bab\", got \"bab yxxy\"");
  EXPECT_EQ(strict("bab\nyxxy").message, "missing final newline");
}

TEST(CheckCentre, AcceptsEveryPointOfTheOptimalCost) {
  // Weights 1 and 1 at (0, 0) and (4, 0): every point of the segment
  // between them costs 4, and so do points slightly off it.
  const std::string input = "2\n1 1\n0 0\n4 0\n";
  // Answers are doubled coordinates, so "4 6" is the point (2, 3). By the larger of the two
  // coordinate differences it lies 3 from both points and costs 3 + 3 = 6; "3 1" is (1.5, 0.5) and
  // costs 1.5 + 2.5 = 4.
  auto check = [&](const std::string &, const std::string &actual) {
    return harness::check_answer("weighted_centre", input, "0 0\n", actual,
                                 false);
  };
  expect_rows(
      {
          {"the same point", "", "0 0\n", true, ""},
          {"an even doubled point (the search's kind)", "", "4 0\n", true, ""},
          {"an odd doubled point", "", "3 1\n", true, ""},
          {"a higher cost", "", "4 6\n", false,
           "the point (4, 6) costs 6, the optimum is 4 (doubled point (0, "
           "0))"},
          {"one number", "", "4\n", false,
           "the output ended before the doubled y coordinate"},
          {"not numbers", "", "a b\n", false,
           "the doubled x coordinate is \"a\", not a whole number"},
          {"three numbers", "", "0 0 0\n", false,
           "extra output after the point: \"0\""},
          {"far away", "", "99999999999999 0\n", false,
           "the point (99999999999999, 0) lies far outside the box of the "
           "points"},
      },
      check);
  EXPECT_FALSE(
      harness::check_answer("weighted_centre", input, "0 0\n", "0  0\n", true)
          .accepted);
  EXPECT_TRUE(
      harness::check_answer("weighted_centre", input, "0 0\n", "0  0", false)
          .accepted);
}

TEST(CheckCentre, HalfCostsAndCostsBeyond64Bits) {
  // Doubled (1, 0) is (0.5, 0), at cost 0.5; rounding that down to a whole number would make it
  // equal the optimum 0.
  EXPECT_EQ(harness::check_answer("weighted_centre", "1\n1\n0 0\n", "0 0\n",
                                  "1 0\n", false)
                .message,
            "the point (1, 0) costs 0.5, the optimum is 0 (doubled point (0, "
            "0))");
  // Weights of 2^61: every cost here is beyond 64 bits.
  const std::string heavy =
      "2\n2305843009213693952 2305843009213693952\n0 0\n1000 0\n";
  // These are the second point itself and the middle of the segment; both cost 1000 * 2^61, as the
  // truth does.
  for (const char *point : {"2000 0\n", "1000 0\n"})
    EXPECT_TRUE(
        harness::check_answer("weighted_centre", heavy, "0 0\n", point, false)
            .accepted)
        << point;
  // The point (0, 1000) costs 2000 * 2^61, twice the optimum. As 1000 * 2^61 is 125 * 2^64, both
  // costs would wrap to 0 in 64 bits and this answer would pass.
  EXPECT_FALSE(harness::check_answer("weighted_centre", heavy, "0 0\n",
                                     "0 2000\n", false)
                   .accepted);
}

} // namespace
