// The tree_embed revisions at the sizes of their tables: a host path of
// the full capacity, rooted at one end, is walked to its last vertex and
// back without a crash, and a pattern of the full capacity is read in full.
#include <gtest/gtest.h>

#include <string>

#include "support/process.hpp"
#include "trees/problem.hpp"
#include "trees/tree_embed_limits.hpp"

namespace {

const char *const revisions[] = {"tree_embed", "tree_embed_2", "tree_embed_3"};

struct sized_case {
  const char *what;
  trees_test::tree host, pattern;
  const char *out, *err;
};

TEST(TreeEmbedDepth, FullSizeTreesOnEveryRevision) {
  const trees_test::tree host_path = trees_test::path_tree(tree_embed::max_n);
  const sized_case cases[] = {
      // Nothing fits a vertex of degree 2: every vertex is visited.
      {"star pattern on the longest host path", host_path,
       trees_test::star_tree(4), "No\n", "total edjes in kun = 0\n"},
      // Found one vertex above the deepest leaf, at the bottom of the walk.
      {"edge pattern on the longest host path", host_path,
       trees_test::path_tree(2), "Yes\n", "total edjes in kun = 1\n"},
      {"largest pattern on a single host vertex", trees_test::path_tree(1),
       trees_test::path_tree(tree_embed::max_m), "No\n",
       "total edjes in kun = 0\n"},
  };
  for (const auto &c : cases) {
    const std::string input = trees_test::input_text({{c.host, c.pattern}});
    for (const char *solver : revisions) {
      SCOPED_TRACE(std::string(solver) + ": " + c.what);
      auto r = support::run_program(std::string(SOLVER_BIN_DIR) + "/" + solver,
                                    input, 300);
      EXPECT_FALSE(r.timed_out);
      EXPECT_EQ(r.signal, 0);
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.out, c.out);
      EXPECT_EQ(r.err, c.err);
    }
  }
}

} // namespace
