// The engine-based solvers (the manifest's "contains" family) against the
// brute-force containment search: every pair of small labelled trees, then
// seeded random inputs of several cases each. Each solver's answers must be
// the brute force's, as its role allows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trees/kit/problem.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"
#include "trees/kit/tests/solvers.hpp"

namespace {

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos;
       at = end + 1)
    lines.push_back(text.substr(at, end - at));
  if (at < text.size()) lines.push_back(text.substr(at) + "[no newline]");
  return lines;
}

// Runs every solver of the family on `cases` and checks each answer
// against the brute force; reports at most three wrong cases per solver.
void expect_brute_answers(const std::vector<harness::trees::tree_case> &cases) {
  const std::string input = harness::trees::input_text(cases);
  ASSERT_FALSE(harness::trees::contains_family().empty());
  for (const auto &solver : harness::trees::contains_family()) {
    SCOPED_TRACE(solver.name);
    auto out = harness::run_clean(solver.name, input, 60);
    auto got = lines_of(harness::trees::canonical(solver.name, input, out));
    ASSERT_EQ(got.size(), cases.size()) << out;
    int reported = 0;
    for (std::size_t i = 0; i < cases.size() && reported < 3; ++i) {
      bool truth = harness::trees::brute_contains(cases[i]);
      if (harness::trees::answer_allowed(solver.role, truth, got[i])) continue;
      ++reported;
      ADD_FAILURE() << "case " << i + 1 << ": " << got[i] << ", truth "
                    << (truth ? "YES" : "NO") << "\n"
                    << harness::trees::input_text({cases[i]});
    }
  }
}

// Hosts: every labelled tree up to 5 vertices; per host one input holding
// every labelled pattern up to 4 vertices and the empty pattern.
TEST(TreeContainsSmall, EveryPairOfSmallLabelledTrees) {
  std::vector<harness::trees::tree> patterns{harness::trees::tree{0, {}}};
  for (int m = 1; m <= 4; ++m)
    for (const auto &t : harness::trees::all_labelled_trees(m))
      patterns.push_back(t);
  ASSERT_EQ(patterns.size(), 1u + 1 + 1 + 3 + 16);
  int hosts = 0;
  for (int n = 1; n <= 5; ++n) {
    for (const auto &host : harness::trees::all_labelled_trees(n)) {
      ++hosts;
      std::vector<harness::trees::tree_case> cases;
      for (const auto &pattern : patterns) cases.push_back({host, pattern});
      expect_brute_answers(cases);
    }
  }
  EXPECT_EQ(hosts, 1 + 1 + 3 + 16 + 125);
}

// Random inputs of the stress interface: hosts up to 12 vertices, patterns
// up to 8, relabelled, with edges in any order and direction, up to 8
// cases per input so that later cases meet the tables of larger ones.
TEST(TreeContainsSmall, RandomInputsMatchBruteForce) {
  harness::rng rng(3101);
  int cases = 0, yes = 0;
  for (int i = 0; i < 120; ++i) {
    auto parsed = harness::trees::parse_input(harness::trees::generate(rng, 0));
    ASSERT_TRUE(parsed.has_value());
    for (const auto &c : *parsed) {
      ++cases;
      yes += harness::trees::brute_contains(c);
    }
    expect_brute_answers(*parsed);
  }
  // Both answers occur often enough to mean something.
  EXPECT_GT(cases, 300);
  EXPECT_GT(yes, cases / 4);
  EXPECT_GT(cases - yes, cases / 10);
}

} // namespace
