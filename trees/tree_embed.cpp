// tree_embed: for each pair of trees, whether the pattern tree is
// isomorphic to a subgraph of the host tree.
// Input: T, then per case n, n - 1 host edges, m, m - 1 pattern edges
//   (1-based vertex pairs); 0 <= n <= 200005, 1 <= m <= 20005.
// Output: "Yes" or "No" per case; after the last case one line
//   "total edjes in kun = C" on standard error, C the bipartite edges built.
// Method: a programme over the host tree rooted at vertex 1; at each host
//   vertex Kuhn's matching places a pattern vertex's branches on the
//   children, and a walk along alternating paths marks the branches that
//   may be left out.
// Time O(n·m·D), D the largest pattern degree; memory n x (2m - 2) bytes.
#include <cassert>

#include "common/runner.hpp"
#include "trees/tree_embed_common.hpp"

namespace tree_embed {

// A fresh stamp for every search, so the matching is maximum when the walk
// runs, and every position the walk meets is matched.
struct marking {
  static constexpr bool stamp_per_search = true;

  // Marks `a` and every left index reachable from it along alternating
  // paths.
  static void dfs2(int a, bytes &res) {
    res[a] = 1;
    for (int b : go[a]) {
      int a2 = match[b];
      assert(a2 != -1);
      if (!res[a2]) dfs2(a2, res);
    }
  }
};

} // namespace tree_embed

int main() {
  common::full_console_setup();
  return common::run_on_large_stack(
      "tree_embed",
      tree_embed::run<tree_embed::marking_kun<tree_embed::marking>>);
}
