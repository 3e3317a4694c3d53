// tree_contains_2: for each case, whether the pattern tree is isomorphic to
// a subgraph of the host tree; writes "YES" or "NO" per case, the same
// bytes as tree_contains.
// Method: the post-order programme of tree_contains with the layered-form
// engine: layered augmenting paths on the bipartite graph itself, no flow
// network.
// Time: O(sum over the pairs of E sqrt(V)) of the pairs' matchings,
// at most O(n m) engines; memory: n x 2m ints for dp plus O(n + m).
#include "common/runner.hpp"
#include "trees/matching_dinic_layered.hpp"
#include "trees/tree_containment.hpp"

namespace {

using matching::layered_form::MatchingDinic;

tree_containment::static_table dp;

int run() {
  int count = trees::read_case_count();
  for (int k = 1; k <= count; ++k)
    tree_containment::solve<MatchingDinic>(dp, k);
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("tree_contains_2", run);
}
