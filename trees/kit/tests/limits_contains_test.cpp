// The engine-based solvers (the manifest's "contains" family) on inputs
// beyond the brute force: the deepest host the tables take, patterns of
// full capacity, and medium random inputs on which they must all write the
// reference's bytes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "trees/kit/problem.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"
#include "trees/kit/tests/solvers.hpp"
#include "trees/limits.hpp"

namespace {

// Every solver of the family must write `want`, one line per case, as
// its role allows.
void expect_answer(const std::string &input, const std::string &want) {
  ASSERT_FALSE(harness::trees::contains_family().empty());
  for (const auto &solver : harness::trees::contains_family()) {
    SCOPED_TRACE(solver.name);
    const std::string out = harness::run_clean(solver.name, input);
    if (!harness::documents_wrong_answers(solver.role)) {
      EXPECT_EQ(out, want);
      continue;
    }
    std::istringstream got(out), truth(want);
    std::string g, t;
    while (std::getline(truth, t)) {
      ASSERT_TRUE(std::getline(got, g)) << out;
      EXPECT_TRUE(harness::trees::answer_allowed(solver.role, t == "YES", g))
          << g;
    }
    EXPECT_FALSE(std::getline(got, g)) << out;
  }
}

constexpr int capacity = tree_containment::max_vertices;

// A path host of full capacity rooted at one end: the post-order visit is
// as deep as the table allows. The path pattern is found, the claw never
// is, and the spider (three legs of two) only fits a host vertex of degree
// three, which the path lacks.
TEST(TreeContainsLarge, DeepestPathHost) {
  using harness::trees::tree_case;
  auto host = harness::trees::path_tree(capacity);
  std::vector<tree_case> cases{{host, harness::trees::path_tree(8)},
                               {host, harness::trees::star_tree(4)},
                               {host, harness::trees::spider_tree(7, 3)}};
  expect_answer(harness::trees::input_text(cases), "YES\nNO\nNO\n");
}

// The same path with its vertices numbered from the middle outwards in the
// edge list, and a host whose root has every other vertex as a child.
TEST(TreeContainsLarge, FullCapacityShapes) {
  using harness::trees::tree_case;
  harness::rng rng(5);
  std::vector<tree_case> cases{
      {harness::trees::relabelled(rng, harness::trees::path_tree(capacity)),
       harness::trees::path_tree(40)},
      {harness::trees::star_tree(capacity), harness::trees::star_tree(30)},
      {harness::trees::star_tree(capacity), harness::trees::path_tree(4)},
      {harness::trees::tree{1, {}}, harness::trees::path_tree(capacity)}};
  expect_answer(harness::trees::input_text(cases), "YES\nYES\nNO\nNO\n");
}

// Medium random inputs (hosts up to 2000 vertices, patterns up to 40),
// large ones, and patterns cut from the host (always contained).
TEST(TreeContainsLarge, SolversAgreeOnLargerRandomInputs) {
  harness::rng rng(4242);
  std::vector<std::string> inputs;
  for (int i = 0; i < 12; ++i)
    inputs.push_back(harness::trees::generate(rng, 1));
  for (int i = 0; i < 2; ++i)
    inputs.push_back(harness::trees::generate(rng, 2));
  const std::string reference = harness::reference_of("trees").name;
  for (const auto &input : inputs)
    expect_answer(input, harness::run_clean(reference, input));
  std::vector<harness::trees::tree_case> cut;
  std::string want;
  for (int i = 0; i < 6; ++i) {
    auto host = harness::trees::random_tree(rng, 3000);
    auto pattern = harness::trees::random_subtree(rng, host, 30 + 10 * i);
    cut.push_back({harness::trees::relabelled(rng, host),
                   harness::trees::relabelled(rng, pattern)});
    want += "YES\n";
  }
  expect_answer(harness::trees::input_text(cut), want);
}

} // namespace
