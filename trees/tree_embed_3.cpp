// tree_embed_3: for each pair of trees, "Yes" when the pattern tree is
// isomorphic to a subgraph of the host tree, else "No"; then the number of
// bipartite edges built, on standard error. Same answers and count as
// tree_embed.
// Method: as tree_embed, but a failed matching is followed by one fresh
// matching per left index, each leaving that index out, instead of one
// walk along alternating paths. That repeats the whole matching deg times,
// which is what makes it slow (host star-of-paths with a spider pattern).
// Time O(n·m·D^2), D the largest pattern degree; memory O(n·m) bytes.
#include "common/runner.hpp"
#include "trees/tree_embed_common.hpp"

namespace tree_embed {

// Number of right positions of the current matching instance.
int kun_r_costul;

void keep_right_count(int right_count) { kun_r_costul = right_count; }

// Phase 1 tries every left index; when one fails, phase 2 matches afresh
// all left indices but x, for each x, and marks x when that succeeds.
bool kun(bytes &res) {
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

} // namespace tree_embed

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("tree_embed_3", tree_embed::run);
}
