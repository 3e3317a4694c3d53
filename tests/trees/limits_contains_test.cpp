// The three engine-based solvers on inputs beyond the brute force: the
// deepest host the tables take, patterns of full capacity, and medium
// random inputs on which the three must write the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.hpp"
#include "support/rng.hpp"
#include "trees/problem.hpp"

namespace {

const char *const solvers[] = {"tree_contains", "tree_contains_2",
                               "tree_contains_3"};

support::run_result run(const char *solver, const std::string &input) {
  return support::run_program(std::string(SOLVER_BIN_DIR "/") + solver, input,
                              120);
}

void expect_answer(const std::string &input, const std::string &want) {
  for (const char *solver : solvers) {
    SCOPED_TRACE(solver);
    auto r = run(solver, input);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, want);
  }
}

constexpr int capacity = 100000; // the solvers' table capacity

// A path host of full capacity rooted at one end: the post-order visit is
// as deep as the table allows. The path pattern is found, the claw never
// is, and the spider (three legs of two) only fits a host vertex of degree
// three, which the path lacks.
TEST(TreeContainsLarge, DeepestPathHost) {
  using trees_test::tree_case;
  auto host = trees_test::path_tree(capacity);
  std::vector<tree_case> cases{{host, trees_test::path_tree(8)},
                               {host, trees_test::star_tree(4)},
                               {host, trees_test::spider_tree(7, 3)}};
  expect_answer(trees_test::input_text(cases), "YES\nNO\nNO\n");
}

// The same path with its vertices numbered from the middle outwards in the
// edge list, and a host whose root has every other vertex as a child.
TEST(TreeContainsLarge, FullCapacityShapes) {
  using trees_test::tree_case;
  support::rng rng(5);
  std::vector<tree_case> cases{
      {trees_test::relabelled(rng, trees_test::path_tree(capacity)),
       trees_test::path_tree(40)},
      {trees_test::star_tree(capacity), trees_test::star_tree(30)},
      {trees_test::star_tree(capacity), trees_test::path_tree(4)},
      {trees_test::tree{1, {}}, trees_test::path_tree(capacity)}};
  expect_answer(trees_test::input_text(cases), "YES\nYES\nNO\nNO\n");
}

// Medium random inputs (hosts up to 2000 vertices, patterns up to 40),
// large ones, and patterns cut from the host (always contained).
TEST(TreeContainsLarge, SolversAgreeOnLargerRandomInputs) {
  support::rng rng(4242);
  std::vector<std::string> inputs;
  for (int i = 0; i < 12; ++i) inputs.push_back(trees_test::generate(rng, 1));
  for (int i = 0; i < 2; ++i) inputs.push_back(trees_test::generate(rng, 2));
  for (const auto &input : inputs) {
    std::string first;
    for (const char *solver : solvers) {
      SCOPED_TRACE(solver);
      auto r = run(solver, input);
      ASSERT_FALSE(r.timed_out);
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.err, "");
      if (solver == solvers[0])
        first = r.out;
      else
        EXPECT_EQ(r.out, first);
    }
  }
  std::vector<trees_test::tree_case> cut;
  std::string want;
  for (int i = 0; i < 6; ++i) {
    auto host = trees_test::random_tree(rng, 3000);
    auto pattern = trees_test::random_subtree(rng, host, 30 + 10 * i);
    cut.push_back({trees_test::relabelled(rng, host),
                   trees_test::relabelled(rng, pattern)});
    want += "YES\n";
  }
  expect_answer(trees_test::input_text(cut), want);
}

} // namespace
