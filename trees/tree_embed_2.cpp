// tree_embed_2: for each pair of trees, whether the pattern tree is
// isomorphic to a subgraph of the host tree; flawed: it can answer "No"
// where the truth is "Yes", never the other way.
// Input: T, then per case n, n - 1 host edges, m, m - 1 pattern edges
//   (1-based vertex pairs); 0 <= n <= 200005, 1 <= m <= 20005.
// Output: "Yes" or "No" per case; after the last case one line
//   "total edjes in kun = C" on standard error, C the bipartite edges built.
// Method: as tree_embed, but one visit stamp serves a whole matching run,
//   so a left index visited by an earlier search is never entered again.
//   The matching is then not always maximum: the spider and legged pairs
//   of cases_embed.txt are "Yes" cases it answers "No".
// Time O(n·m): a run enters each left index once; memory n x (2m - 2) bytes.
#include "common/runner.hpp"
#include "trees/tree_embed_common.hpp"

namespace tree_embed {

// One stamp for the whole run, so the matching need not be maximum and the
// walk can meet a free position; it passes over it.
struct marking {
  static constexpr bool stamp_per_search = false;

  static void dfs2(int a, bytes &res) {
    res[a] = 1;
    for (int b : go[a]) {
      int a2 = match[b];
      if (a2 == -1) continue;
      if (!res[a2]) dfs2(a2, res);
    }
  }
};

} // namespace tree_embed

int main() {
  common::full_console_setup();
  return common::run_on_large_stack(
      "tree_embed_2",
      tree_embed::run<tree_embed::marking_kun<tree_embed::marking>>);
}
