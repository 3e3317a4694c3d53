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
// Status: cases_embed.txt, bad_input*.txt, differential.trees, stress.trees.
#include <cassert>

#include "common/runner.hpp"
#include "trees/tree_embed_common.hpp"

namespace tree_embed {

void keep_right_count(int) {}

// Marks `a` and every left index reachable from it along alternating
// paths. Runs on a maximum matching, so every position it meets is matched.
void dfs2(int a, bytes &res) {
  res[a] = 1;
  for (int b : go[a]) {
    int a2 = match[b];
    assert(a2 != -1);
    if (!res[a2]) dfs2(a2, res);
  }
}

// A fresh stamp for every search; a second failed left index ends the run,
// since then no single removal can let the others be matched.
bool kun(bytes &res) {
  const int s = static_cast<int>(res.size());
  if (s == 0) return true;
  int unmatched = -1;
  for (int i = 0; i < s; ++i) {
    ++used_top;
    if (dfs1(i)) continue;
    if (unmatched != -1) return false;
    unmatched = i;
  }
  if (unmatched == -1) return true;
  dfs2(unmatched, res);
  return false;
}

} // namespace tree_embed

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("tree_embed", tree_embed::run);
}
