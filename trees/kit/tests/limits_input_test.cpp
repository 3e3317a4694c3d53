// Malformed numbers in every position of the tree-pair input, on all six
// solvers of the problem: a number is taken only as a whole token (an
// optional sign and digits, then whitespace or the end of the input), so
// each of these tokens ends the run with the same message in both
// families, naming the item that holds it and quoting the token. The byte
// inputs the case tables cannot hold are here too: a NUL right after a
// number, and a last token with no newline after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/malformed_tokens.hpp"
#include "harness/manifest.hpp"
#include "trees/kit/problem.hpp"
#include "harness/process.hpp"
#include "tests/support/solver_run.hpp"

namespace {

using namespace std::string_literals;

// One position: the input with "@" where the token goes, the item's words
// in the message, and the canonical answers of the cases before it.
struct position {
  std::string input, what, earlier;
};

// Host path 1-2-3, pattern edge 1-2; the second case is the same.
const position positions[] = {
    {"@\n3\n1 2\n2 3\n2\n1 2\n", "the test count", ""},
    {"1\n@\n1 2\n2 3\n2\n1 2\n", "case 1: the number of host vertices", ""},
    {"1\n3\n@ 2\n2 3\n2\n1 2\n", "case 1: the first vertex of host edge 1", ""},
    {"1\n3\n1 2\n2 @\n2\n1 2\n", "case 1: the second vertex of host edge 2",
     ""},
    {"1\n3\n1 2\n2 3\n@\n1 2\n", "case 1: the number of pattern vertices", ""},
    {"1\n3\n1 2\n2 3\n2\n@ 2\n", "case 1: the first vertex of pattern edge 1",
     ""},
    // The last token of the input, with and without a newline after it.
    {"1\n3\n1 2\n2 3\n2\n1 @\n", "case 1: the second vertex of pattern edge 1",
     ""},
    {"1\n3\n1 2\n2 3\n2\n1 @", "case 1: the second vertex of pattern edge 1",
     ""},
    {"2\n3\n1 2\n2 3\n2\n1 2\n@\n", "case 2: the number of host vertices",
     "YES\n"},
    {"2\n3\n1 2\n2 3\n2\n1 2\n3\n1 2\n2 3\n2\n2 @",
     "case 2: the second vertex of pattern edge 1", "YES\n"},
};

std::string with_token(const std::string &input, const std::string &token) {
  std::string text = input;
  return text.replace(text.find('@'), 1, token);
}

TEST(MalformedInput, EveryTokenInEveryPositionOnEverySolver) {
  const auto solvers = harness::solvers_of("trees");
  ASSERT_FALSE(solvers.empty());
  for (const auto &solver : solvers) {
    for (const auto &at : positions) {
      for (const auto &bad : harness::malformed_tokens()) {
        const std::string input = with_token(at.input, bad.token);
        SCOPED_TRACE(solver.name + " on:\n" + input);
        auto r =
            harness::run_program(harness::solver_path(solver.name), input, 60);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(harness::trees::canonical(solver.name, input, r.out),
                  at.earlier);
        EXPECT_EQ(r.err, solver.name + ": " + at.what + " is \"" + bad.quoted +
                             "\", not a 32-bit integer\n");
      }
    }
  }
}

// The end of the input, and a value out of range, told apart wherever the
// input stops, with or without a newline after the last token.
TEST(MalformedInput, EndOfInputAndRangeWithoutAFinalNewline) {
  struct fault {
    std::string input, message;
  };
  const fault faults[] = {
      {"1\n3\n1 2\n2", "case 1: input ended before the second vertex of host "
                       "edge 2"},
      {"1\n3\n1 2\n2 3\n2\n1 3", "case 1: the second vertex of pattern edge 1 "
                                 "is 3, outside 1..2"},
      {"1\n2\n1 2\n2\n1 99999999999", "case 1: the second vertex of pattern "
                                      "edge 1 is \"99999999999\", not a "
                                      "32-bit integer"},
      {"-1", "the test count is -1, outside 0..2147483647"},
  };
  for (const auto &solver : harness::solvers_of("trees")) {
    for (const auto &f : faults) {
      SCOPED_TRACE(solver.name + " on:\n" + f.input);
      auto r =
          harness::run_program(harness::solver_path(solver.name), f.input, 60);
      ASSERT_FALSE(r.timed_out);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, solver.name + ": " + f.message + "\n");
    }
  }
}

// What stays accepted: a sign, leading zeros, any whitespace between
// tokens, no newline at the end, and tokens after a complete input, which
// are never read.
TEST(MalformedInput, WholeTokensAndTrailingTextStayAccepted) {
  const std::string inputs[] = {
      "1\n+3\n1 2\n002 3\n2\n1 +2\n",
      "1 3\t1 2\r\n2 3 2\v1 2",
      "1\n3\n1 2\n2 3\n2\n1 2\n1e18 x\0 -"s,
  };
  for (const auto &solver : harness::solvers_of("trees")) {
    for (const auto &input : inputs) {
      SCOPED_TRACE(solver.name + " on:\n" + input);
      auto run = harness::run_clean_with_stderr(solver.name, input, 60);
      EXPECT_EQ(harness::trees::canonical(solver.name, input, run.out),
                "YES\n");
      if (solver.family == "embed") {
        EXPECT_EQ(run.err.rfind("total edjes in kun = ", 0), 0u) << run.err;
      } else {
        EXPECT_EQ(run.err, "");
      }
    }
  }
}

} // namespace
