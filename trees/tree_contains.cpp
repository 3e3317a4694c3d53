// tree_contains: for each pair of trees, whether the pattern tree is
// isomorphic to a subgraph of the host tree.
// Input: T, then per case n, n - 1 host edges, m, m - 1 pattern edges
//   (1-based vertex pairs); 1 <= n <= 100000, 0 <= m <= 100000.
// Output: "YES" or "NO" per case.
// Method: a post-order programme over the host tree, one bipartite
//   matching per (host vertex, pattern vertex) pair, by Dinic's maximum
//   flow on a unit-capacity network (the flow-form engine).
// Time O(n·m·sqrt(D + C)), D and C the largest pattern and host degrees
//   (up to n·m engines); memory n x 2m ints for the table, plus O(n + m).
#include "common/runner.hpp"
#include "trees/matching_dinic_flow.hpp"
#include "trees/tree_containment.hpp"

namespace {

using matching::flow_form::MatchingDinic;

tree_containment::static_table dp;

int run() {
  common::run_cases([](int) { tree_containment::solve<MatchingDinic>(dp); });
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("tree_contains", run);
}
