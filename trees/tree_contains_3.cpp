// tree_contains_3: for each case, whether the pattern tree is isomorphic to
// a subgraph of the host tree; writes "YES" or "NO" per case, the same
// bytes as tree_contains.
// Method: the post-order programme of tree_contains with Kuhn's matching
// in phases; dp is a growable table rebuilt for every case, and the
// answer is flushed after every case.
// Time: O(sum over the pairs of V E) of the pairs' matchings, at most
// O(n m) engines; memory: n x 2m ints for dp plus O(n + m).
#include <iostream>

#include "common/runner.hpp"
#include "trees/matching_kuhn.hpp"
#include "trees/tree_containment.hpp"

namespace {

using matching::MatchingKuhn;

tree_containment::growable_table dp;

int run() {
  int count = trees::read_case_count();
  for (int k = 1; k <= count; ++k) {
    tree_containment::solve<MatchingKuhn>(dp, k);
    std::cout.flush();
  }
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("tree_contains_3", run);
}
