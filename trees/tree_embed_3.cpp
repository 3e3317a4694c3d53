// tree_embed_3: for each pair of trees, whether the pattern tree is
// isomorphic to a subgraph of the host tree; the same answers and counter
// as tree_embed, slower.
// Input: T, then per case n, n - 1 host edges, m, m - 1 pattern edges
//   (1-based vertex pairs); 0 <= n <= 200005, 1 <= m <= 20005.
// Output: "Yes" or "No" per case; after the last case one line
//   "total edjes in kun = C" on standard error, C the bipartite edges built.
// Method: as tree_embed, but a failed matching is followed by one fresh
//   matching per left index, each leaving that index out, instead of one
//   walk along alternating paths. A wide pattern vertex that fails with
//   many branches pays deg matchings each time: bench input
//   trees_legs2001_spider1501 (legs-and-leaves host); on the star of paths,
//   bench input trees_starpaths100k_spider100, the extra cost is smaller.
// Time O(n·m·D^2), D the largest pattern degree; memory n x (2m - 2) bytes.
#include "common/runner.hpp"
#include "trees/tree_embed_common.hpp"

namespace tree_embed {

// Phase 1 tries every left index; when one fails, phase 2 matches afresh
// all left indices but x, for each x, and marks x when that succeeds.
// kun_r_costul is the number of right positions of the instance.
struct two_phases {
  static bool kun(bytes &res, int kun_r_costul) {
    const int s = static_cast<int>(res.size());
    if (s == 0) return true;
    bool failed = false;
    for (int i = 0; i < s; ++i) {
      ++used_top;
      if (!dfs1(i)) failed = true;
    }
    if (!failed) return true;
    for (int x = 0; x < s; ++x) {
      for (int b = 0; b < kun_r_costul; ++b) match[b] = -1;
      bool others_matched = true;
      for (int k = 0; k < s && others_matched; ++k) {
        if (k == x) continue;
        ++used_top;
        others_matched = dfs1(k);
      }
      if (others_matched) res[x] = 1;
    }
    return false;
  }
};

} // namespace tree_embed

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("tree_embed_3",
                                    tree_embed::run<tree_embed::two_phases>);
}
