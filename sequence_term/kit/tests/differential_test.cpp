// Every sequence-term solver of the manifest against a direct listing of
// the sequence, and against the reference solver beyond the listing, each
// on positions within its own range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "sequence_term/kit/problem.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"

namespace {

namespace st = harness::sequence_term;

std::string run_solver(const std::string &solver, const std::string &input) {
  return st::canonical(solver, input, harness::run_clean(solver, input));
}

// Names the first case whose line differs, instead of printing two texts
// of thousands of lines.
std::string first_difference(const std::string &input, const std::string &want,
                             const std::string &got) {
  std::istringstream in(input), a(want), b(got);
  std::string count, x, line_a, line_b;
  in >> count;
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

std::int64_t largest_position(const std::string &input) {
  auto xs = st::parse(input);
  return xs && !xs->empty() ? *std::max_element(xs->begin(), xs->end()) : 0;
}

// Checks every solver whose range holds the input's positions against the
// listing, or beyond it against the reference solver; returns how many
// solvers were checked.
int check_in_range(const std::string &input) {
  const std::int64_t largest = largest_position(input);
  const auto reference = harness::reference_of("sequence_term");
  auto want = st::brute(input);
  if (!want) {
    if (largest > st::max_position_of(reference.family)) return 0;
    want = run_solver(reference.name, input);
  }
  int checked = 0;
  for (const auto &solver : harness::solvers_of("sequence_term")) {
    if (largest > st::max_position_of(solver.family)) continue;
    EXPECT_EQ(first_difference(input, *want, run_solver(solver.name, input)),
              "")
        << solver.name;
    ++checked;
  }
  return checked;
}

TEST(SequenceTermDifferential, EveryPositionUpTo20000MatchesTheListing) {
  std::vector<std::int64_t> xs(20000);
  std::iota(xs.begin(), xs.end(), 1);
  EXPECT_EQ(check_in_range(st::positions_text(xs)),
            static_cast<int>(harness::solvers_of("sequence_term").size()));
}

TEST(SequenceTermDifferential, RandomPositionsUpTo10To8) {
  harness::rng rng(7);
  const int rounds[] = {40, 20, 6};
  for (int size = 0; size <= 2; ++size)
    for (int round = 0; round < rounds[size]; ++round) {
      SCOPED_TRACE("size " + std::to_string(size) + ", round " +
                   std::to_string(round));
      EXPECT_GE(check_in_range(st::generate(rng, size)), 1);
    }
}

// Positions up to each solver's own limit: the 32-bit range of the
// marking, the full range of the bisection.
TEST(SequenceTermDifferential, RandomPositionsUpToEachSolversLimit) {
  harness::rng rng(8);
  for (const auto &entry : harness::solvers_of("sequence_term")) {
    const std::int64_t limit = st::max_position_of(entry.family);
    // The marking needs 3x bits: keep its cases to a few at the top.
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(entry.name + ", round " + std::to_string(round));
      EXPECT_GE(check_in_range(st::positions_up_to(rng, limit, 3)), 1);
    }
  }
}

} // namespace
