// Both sequence-term solvers against a direct listing of the sequence, and
// against each other on positions up to 10^8.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "sequence_term/problem.hpp"
#include "support/rng.hpp"
#include "support/solver_run.hpp"

namespace {

// Runs two solvers on the same lists of positions and compares their canonical outputs line by
// line, so that a mismatch is reported as a single case. One test checks both against brute on a
// fixed range; the other compares them with each other on random inputs and adds brute where it
// has an answer.
const char *const solvers[] = {"sequence_term", "multiple_marking"};

std::string run_solver(const std::string &solver, const std::string &input) {
  return sequence_term_test::canonical(solver, input,
                                       support::run_clean(solver, input));
}

// Names the first case whose line differs, instead of printing two texts
// of thousands of lines.
std::string first_difference(const std::string &input, const std::string &want,
                             const std::string &got) {
  std::istringstream in(input), a(want), b(got);
  std::string count, x, line_a, line_b;
  in >> count;
  // The loop ends only once both texts run out together, so a missing line counts as a difference:
  // with three lines wanted and two printed, case 3 reports "(nothing)" as got.
  for (int number = 1;; ++number) {
    bool more_a = static_cast<bool>(std::getline(a, line_a));
    bool more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) return "";
    in >> x;
    if (!more_a || !more_b || line_a != line_b)
      return "case " + std::to_string(number) + " (x = " + x + "): expected " +
             (more_a ? line_a : "(nothing)") + ", got " +
             (more_b ? line_b : "(nothing)");
  }
}

TEST(SequenceTermDifferential, EveryPositionUpTo20000MatchesTheListing) {
  std::vector<std::int64_t> xs(20000);
  std::iota(xs.begin(), xs.end(), 1);
  std::string input = sequence_term_test::positions_text(xs);
  std::string want = *sequence_term_test::brute(input);
  for (const char *solver : solvers)
    EXPECT_EQ(first_difference(input, want, run_solver(solver, input)), "")
        << solver;
}

TEST(SequenceTermDifferential, RandomPositionsAgreeUpTo10To8) {
  support::rng rng(7);
  // Indexed by size, with fewer rounds as it grows. All 66 inputs come from one generator, so
  // changing a count also changes the inputs drawn after it.
  const int rounds[] = {40, 20, 6};
  for (int size = 0; size <= 2; ++size) {
    for (int round = 0; round < rounds[size]; ++round) {
      std::string input = sequence_term_test::generate(rng, size);
      std::string term = run_solver("sequence_term", input);
      std::string marking = run_solver("multiple_marking", input);
      EXPECT_EQ(first_difference(input, term, marking), "")
          << "size " << size << ", round " << round;
      // Without a brute answer, the agreement above is the only check. Testing term alone is
      // enough, as marking was already compared with it.
      if (auto want = sequence_term_test::brute(input)) {
        EXPECT_EQ(first_difference(input, *want, term), "")
            << "size " << size << ", round " << round;
      }
    }
  }
}

} // namespace
