// The tree_embed revisions against the brute-force search and against
// tree_contains: every labelled tree pair up to six host vertices, then
// seeded random pairs up to the brute force's limits, then larger random
// pairs where tree_contains is the reference.
//
// tree_embed and tree_embed_3 must write the same bytes on both streams;
// tree_embed_2 may miss an embedding, but each of its "Yes" must be true.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/process.hpp"
#include "support/rng.hpp"
#include "trees/problem.hpp"

namespace {

using trees_test::tree;
using trees_test::tree_case;

struct run_output {
  std::string out, err;
};

// The checks here are non-fatal, so a failed run is reported under the solver's name and its
// streams still come back for check_batch to compare.
run_output run(const std::string &solver, const std::string &input) {
  auto r =
      support::run_program(std::string(SOLVER_BIN_DIR) + "/" + solver, input);
  EXPECT_FALSE(r.timed_out) << solver;
  EXPECT_EQ(r.signal, 0) << solver;
  EXPECT_EQ(r.status, 0) << solver << ": " << r.err;
  return {r.out, r.err};
}

// Splits the canonical text into one entry per line, which check_batch reads as one entry per
// case. "YES\nNO\n" gives two entries: the final newline adds no empty one, and a last line
// without a newline is still kept.
std::vector<std::string> canonical_lines(const std::string &solver,
                                         const std::string &input,
                                         const std::string &output) {
  std::vector<std::string> lines;
  std::string text = trees_test::canonical(solver, input, output);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string case_text(const tree_case &c) {
  return trees_test::input_text({c});
}

// Runs the four solvers on one input of `cases`. The truth is the brute
// force when `with_brute`, else the answer of tree_contains.
void check_batch(const std::vector<tree_case> &cases, bool with_brute) {
  const std::string input = trees_test::input_text(cases);
  const auto first = run("tree_embed", input);
  const auto flawed = run("tree_embed_2", input);
  const auto slow = run("tree_embed_3", input);
  const auto other = run("tree_contains", input);

  EXPECT_EQ(first.err, slow.err);
  // The raw bytes decide whether the two differ; the canonical lines only locate the case. If the
  // difference vanishes in canonical form, i runs to the end of the lines, and the bound on
  // cases.size() keeps the message from indexing past the last case.
  if (first.out != slow.out) {
    auto a = canonical_lines("tree_embed", input, first.out);
    auto b = canonical_lines("tree_embed_3", input, slow.out);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    ADD_FAILURE() << "tree_embed and tree_embed_3 differ first at case "
                  << i + 1 << "\n"
                  << (i < cases.size() ? case_text(cases[i]) : "");
  }
  // tree_embed_3 needs no check of its own, as its standard error was compared with tree_embed's
  // above. rfind with position 0 matches only at the start of the text.
  for (const auto *err : {&first.err, &flawed.err}) {
    EXPECT_EQ(err->rfind("total edjes in kun = ", 0), 0u) << *err;
    EXPECT_EQ(std::count(err->begin(), err->end(), '\n'), 1) << *err;
  }

  auto embed = canonical_lines("tree_embed", input, first.out);
  auto embed_2 = canonical_lines("tree_embed_2", input, flawed.out);
  auto contains = canonical_lines("tree_contains", input, other.out);
  // The loop below indexes all three by case number, so a short answer must stop here. The return
  // leaves only this batch; the caller goes on to the next.
  ASSERT_EQ(embed.size(), cases.size());
  ASSERT_EQ(embed_2.size(), cases.size());
  ASSERT_EQ(contains.size(), cases.size());
  // At most five bad cases are printed per batch, since one fault can spoil thousands.
  int reported = 0;
  for (std::size_t i = 0; i < cases.size() && reported < 5; ++i) {
    // Without the brute force, any line of tree_contains other than "YES" makes the truth "NO"; a
    // line that is neither word then still fails the comparison with want.
    bool truth = with_brute ? trees_test::brute_contains(cases[i])
                            : contains[i] == "YES";
    const std::string want = truth ? "YES" : "NO";
    // For tree_embed_2 a "NO" passes whatever the truth, a "YES" only when the truth is yes.
    bool ok = embed[i] == want && contains[i] == want &&
              (embed_2[i] == "NO" || truth);
    // When the truth is yes, the test above would let any text of tree_embed_2 through.
    if (embed_2[i] != "YES" && embed_2[i] != "NO") ok = false;
    if (ok) continue;
    ++reported;
    ADD_FAILURE() << "case " << i + 1 << ": truth " << want << ", tree_embed "
                  << embed[i] << ", tree_embed_2 " << embed_2[i]
                  << ", tree_contains " << contains[i] << "\n"
                  << case_text(cases[i]);
  }
}

TEST(TreeEmbedDifferential, EveryLabelledPairUpToSixHostVertices) {
  // Indexed by vertex count, so slot 0 stays empty.
  std::vector<std::vector<tree>> by_size(7);
  for (int n = 1; n <= 6; ++n) by_size[n] = trees_test::all_labelled_trees(n);
  // Cayley's formula: 6^4 = 1296 labelled trees on 6 vertices.
  ASSERT_EQ(by_size[6].size(), 1296u);
  for (int n = 1; n <= 6; ++n) {
    std::vector<tree_case> cases;
    // Patterns never outgrow the host and stop at 5 vertices: 3 hosts of size 3 meet 1 + 1 + 3
    // patterns, 15 cases.
    for (const auto &host : by_size[n])
      for (int m = 1; m <= std::min(n, 5); ++m)
        for (const auto &pattern : by_size[m]) cases.push_back({host, pattern});
    SCOPED_TRACE("host size " + std::to_string(n));
    check_batch(cases, true);
  }
}

TEST(TreeEmbedDifferential, RandomPairsWithinTheBruteForce) {
  // One generator serves all batches, so each continues the sequence instead of repeating the
  // first.
  support::rng rng(0x7e3b0d1a5c);
  for (int batch = 0; batch < 20; ++batch) {
    std::vector<tree_case> cases;
    for (int i = 0; i < 500; ++i)
      cases.push_back(trees_test::random_case(rng, trees_test::brute_max_host,
                                              trees_test::brute_max_pattern));
    SCOPED_TRACE("batch " + std::to_string(batch));
    check_batch(cases, true);
  }
}

TEST(TreeEmbedDifferential, LargerRandomPairsAgainstTreeContains) {
  support::rng rng(0x51d3e2c4);
  for (int batch = 0; batch < 4; ++batch) {
    std::vector<tree_case> cases;
    for (int i = 0; i < 25; ++i)
      cases.push_back(trees_test::random_case(rng, 2000, 40));
    SCOPED_TRACE("batch " + std::to_string(batch));
    check_batch(cases, false);
  }
}

} // namespace
