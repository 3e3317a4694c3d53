// The Kuhn-marking solvers (the manifest's "embed" family) at the sizes of
// their tables: a host path of the full capacity, rooted at one end, is
// walked to its last vertex and back without a crash, and a pattern of the
// full capacity is read in full. None of these cases has a "Yes" that a
// flawed revision could miss, so every solver must write the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "trees/kit/problem.hpp"
#include "tests/support/solver_run.hpp"
#include "trees/kit/tests/solvers.hpp"
#include "trees/limits.hpp"

namespace {

struct sized_case {
  const char *what;
  harness::trees::tree host, pattern;
  const char *out, *err;
};

void expect_on_every_solver(const sized_case &c, double timeout_seconds) {
  const std::string input = harness::trees::input_text({{c.host, c.pattern}});
  ASSERT_FALSE(harness::trees::embed_family().empty());
  for (const auto &solver : harness::trees::embed_family()) {
    SCOPED_TRACE(solver.name + ": " + c.what);
    auto run =
        harness::run_clean_with_stderr(solver.name, input, timeout_seconds);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(TreeEmbedDepth, FullSizeTreesOnEveryRevision) {
  const harness::trees::tree host_path =
      harness::trees::path_tree(tree_embed::max_n);
  const sized_case cases[] = {
      // Nothing fits a vertex of degree 2: every vertex is visited.
      {"star pattern on the longest host path", host_path,
       harness::trees::star_tree(4), "No\n", "total edjes in kun = 0\n"},
      // Found one vertex above the deepest leaf, at the bottom of the walk.
      {"edge pattern on the longest host path", host_path,
       harness::trees::path_tree(2), "Yes\n", "total edjes in kun = 1\n"},
      {"largest pattern on a single host vertex", harness::trees::path_tree(1),
       harness::trees::path_tree(tree_embed::max_m), "No\n",
       "total edjes in kun = 0\n"},
  };
  for (const auto &c : cases) expect_on_every_solver(c, 300);
}

// The largest pattern that passes the n < m shortcut: a path of the full
// pattern capacity in the same path. Every host vertex meets every pattern
// vertex, with a table of 20005 x 40008 bytes (763 MiB), and the pattern
// is found only at the root: 8 to 10 s per solver in the optimised build,
// so it stays out of the default suite (CTest lists it as disabled). Run
// it with
//   build/tests/limits_trees --gtest_also_run_disabled_tests
//     --gtest_filter='TreeEmbedDepth.DISABLED_*'
TEST(TreeEmbedDepth, DISABLED_FullCapacityPatternInTheSamePath) {
  const auto path = harness::trees::path_tree(tree_embed::max_m);
  expect_on_every_solver({"path of the pattern capacity in itself", path, path,
                          "Yes\n", "total edjes in kun = 400140013\n"},
                         900);
}

} // namespace
