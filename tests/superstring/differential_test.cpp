// shortest_superstring against a brute force over all word orders: every
// answer must contain each word of its case and be as short as the shortest
// order allows. Seeded random word sets, many cases per run.
#include <gtest/gtest.h>

#include <string>

#include "superstring/problem.hpp"
#include "support/process.hpp"
#include "support/rng.hpp"

namespace {

const std::string solver = SOLVER_BIN_DIR "/shortest_superstring";

// Runs the solver on `input` and checks its canonical answer against the
// brute force's.
void expect_shortest(const std::string &input) {
  auto run = support::run_program(solver, input, 60);
  ASSERT_EQ(run.status, 0) << run.err << "input:\n" << input;
  ASSERT_EQ(run.err, "");
  auto want = superstring_test::brute(input);
  ASSERT_TRUE(want.has_value());
  ASSERT_EQ(superstring_test::canonical("shortest_superstring", input, run.out),
            *want)
      << "input:\n"
      << input << "output:\n"
      << run.out;
}

TEST(ShortestSuperstringDifferential, ShortestOnRandomWordsOverABC) {
  support::rng rng(0x5eed0701);
  for (int run = 0; run < 40; ++run)
    expect_shortest(superstring_test::random_input(rng, 150, 7, 5, "abc"));
}

TEST(ShortestSuperstringDifferential, ShortestOnWordsHoldingHash) {
  support::rng rng(0x5eed0702);
  for (int run = 0; run < 20; ++run)
    expect_shortest(superstring_test::random_input(rng, 150, 7, 5, "a#"));
  for (int run = 0; run < 20; ++run)
    expect_shortest(superstring_test::random_input(rng, 150, 7, 5, "ab#"));
}

TEST(ShortestSuperstringDifferential, GeneratedInputsOfEverySize) {
  support::rng rng(0x5eed0703);
  for (int size = 0; size <= 2; ++size) {
    for (int run = 0; run < 4; ++run) {
      std::string input = superstring_test::generate(rng, size);
      auto result = support::run_program(solver, input, 60);
      ASSERT_EQ(result.status, 0) << result.err;
      std::string canon = superstring_test::canonical("shortest_superstring",
                                                      input, result.out);
      EXPECT_EQ(canon.find("invalid"), std::string::npos) << canon;
      if (auto want = superstring_test::brute(input)) {
        EXPECT_EQ(canon, *want);
      }
    }
  }
}

// The comparison itself must catch wrong answers: a missing word, a longer
// string, a missing or an extra line.
TEST(ShortestSuperstringDifferential, CanonicalFormCatchesWrongAnswers) {
  const std::string input = "2\n2 ab ba\n1 c\n";
  const std::string want = *superstring_test::brute(input);
  ASSERT_EQ(want, "3\n1\n");
  auto canon = [&](const std::string &output) {
    return superstring_test::canonical("shortest_superstring", input, output);
  };
  EXPECT_EQ(canon("bab\nc\n"), want);
  EXPECT_EQ(canon("aba\nc\n"), want);
  EXPECT_NE(canon("abba\nc\n"), want);
  EXPECT_NE(canon("abb\nc\n"), want);
  EXPECT_NE(canon("bab\n"), want);
  EXPECT_NE(canon("bab\nc\nc\n"), want);
  EXPECT_NE(canon("bab\nc"), want);
}

} // namespace
