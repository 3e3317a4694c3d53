// tree_contains_2: for each pair of trees, whether the pattern tree is
// isomorphic to a subgraph of the host tree; the same bytes as
// tree_contains.
// Input: T, then per case n, n - 1 host edges, m, m - 1 pattern edges
//   (1-based vertex pairs); 1 <= n <= 100000, 0 <= m <= 100000.
// Output: "YES" or "NO" per case.
// Method: the programme of tree_contains with the layered-form engine:
//   layered augmenting paths on the bipartite graph itself, no network.
// Time O(n·m·sqrt(D + C)), D and C the largest pattern and host degrees
//   (up to n·m engines); memory n x 2m ints for the table, plus O(n + m).
//   With no network to build and reset it does less work per matching
//   than tree_contains: bench input trees_starpaths100k_spider100.
#include "common/runner.hpp"
#include "trees/matching_dinic_layered.hpp"
#include "trees/tree_containment.hpp"

namespace {

using matching::layered_form::MatchingDinic;

tree_containment::static_table dp;

int run() {
  common::run_cases([](int) { tree_containment::solve<MatchingDinic>(dp); });
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("tree_contains_2", run);
}
