// The Kuhn-marking solvers (the manifest's "embed" family) against the
// brute-force search and against the problem's reference solver: every
// labelled tree pair up to six host vertices, then seeded random pairs up
// to the brute force's limits, then larger random pairs where the
// reference decides.
//
// Each solver's answers must be the truth as its role allows (a flawed one
// may answer "No" where the truth is "Yes"). Every solver writes one
// counter line on standard error, and the solvers that are not flawed
// build the same bipartite edges, so they write the same bytes on both
// streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "trees/kit/problem.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"
#include "trees/kit/tests/solvers.hpp"

namespace {

using harness::trees::tree;
using harness::trees::tree_case;

std::vector<std::string> canonical_lines(const std::string &solver,
                                         const std::string &input,
                                         const std::string &output) {
  std::vector<std::string> lines;
  std::string text = harness::trees::canonical(solver, input, output);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string case_text(const tree_case &c) {
  return harness::trees::input_text({c});
}

// The true answer of each case: the brute force when `with_brute`, else
// the reference solver's.
std::vector<bool> truth_of(const std::vector<tree_case> &cases,
                           const std::string &input, bool with_brute) {
  std::vector<bool> truth;
  if (with_brute) {
    for (const auto &c : cases)
      truth.push_back(harness::trees::brute_contains(c));
    return truth;
  }
  const std::string reference = harness::reference_of("trees").name;
  auto lines =
      canonical_lines(reference, input, harness::run_clean(reference, input));
  EXPECT_EQ(lines.size(), cases.size()) << reference;
  for (const auto &line : lines) truth.push_back(line == "YES");
  truth.resize(cases.size());
  return truth;
}

// Names the first case on which two outputs differ.
void report_first_difference(const std::vector<tree_case> &cases,
                             const std::string &first_name,
                             const std::string &first,
                             const std::string &second) {
  if (first == second) return;
  std::size_t at =
      std::mismatch(first.begin(), first.end(), second.begin(), second.end())
          .first -
      first.begin();
  auto i = static_cast<std::size_t>(
      std::count(first.begin(), first.begin() + at, '\n'));
  ADD_FAILURE() << "answers differ from " << first_name << " first at case "
                << i + 1 << "\n"
                << (i < cases.size() ? case_text(cases[i]) : "");
}

// Runs every solver of the family on one input of `cases`.
void check_batch(const std::vector<tree_case> &cases, bool with_brute) {
  const std::string input = harness::trees::input_text(cases);
  const auto truth = truth_of(cases, input, with_brute);
  std::string exact_name;
  harness::clean_output exact; // the first solver that is not flawed
  for (const auto &solver : harness::trees::embed_family()) {
    SCOPED_TRACE(solver.name);
    const auto run = harness::run_clean_with_stderr(solver.name, input);
    EXPECT_EQ(run.err.rfind("total edjes in kun = ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    if (!harness::documents_wrong_answers(solver.role)) {
      if (exact_name.empty()) {
        exact_name = solver.name;
        exact = run;
      } else {
        EXPECT_EQ(run.err, exact.err) << "counter differs from " << exact_name;
        report_first_difference(cases, exact_name, exact.out, run.out);
      }
    }
    auto got = canonical_lines(solver.name, input, run.out);
    ASSERT_EQ(got.size(), cases.size());
    int reported = 0;
    for (std::size_t i = 0; i < cases.size() && reported < 5; ++i) {
      if (harness::trees::answer_allowed(solver.role, truth[i], got[i]))
        continue;
      ++reported;
      ADD_FAILURE() << "case " << i + 1 << ": " << got[i] << ", truth "
                    << (truth[i] ? "YES" : "NO") << "\n"
                    << case_text(cases[i]);
    }
  }
  EXPECT_FALSE(exact_name.empty()) << "no solver of the family answers exactly";
}

TEST(TreeEmbedDifferential, EveryLabelledPairUpToSixHostVertices) {
  std::vector<std::vector<tree>> by_size(7);
  for (int n = 1; n <= 6; ++n)
    by_size[n] = harness::trees::all_labelled_trees(n);
  ASSERT_EQ(by_size[6].size(), 1296u);
  for (int n = 1; n <= 6; ++n) {
    std::vector<tree_case> cases;
    for (const auto &host : by_size[n])
      for (int m = 1; m <= std::min(n, 5); ++m)
        for (const auto &pattern : by_size[m]) cases.push_back({host, pattern});
    SCOPED_TRACE("host size " + std::to_string(n));
    check_batch(cases, true);
  }
}

TEST(TreeEmbedDifferential, RandomPairsWithinTheBruteForce) {
  harness::rng rng(0x7e3b0d1a5c);
  for (int batch = 0; batch < 20; ++batch) {
    std::vector<tree_case> cases;
    for (int i = 0; i < 500; ++i)
      cases.push_back(
          harness::trees::random_case(rng, harness::trees::brute_max_host,
                                      harness::trees::brute_max_pattern));
    SCOPED_TRACE("batch " + std::to_string(batch));
    check_batch(cases, true);
  }
}

TEST(TreeEmbedDifferential, LargerRandomPairsAgainstTheReference) {
  harness::rng rng(0x51d3e2c4);
  for (int batch = 0; batch < 4; ++batch) {
    std::vector<tree_case> cases;
    for (int i = 0; i < 25; ++i)
      cases.push_back(harness::trees::random_case(rng, 2000, 40));
    SCOPED_TRACE("batch " + std::to_string(batch));
    check_batch(cases, false);
  }
}

} // namespace
