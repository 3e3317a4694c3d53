// tree_contains_3: for each pair of trees, whether the pattern tree is
// isomorphic to a subgraph of the host tree; the same bytes as
// tree_contains, flushed after every case.
// Input: T, then per case n, n - 1 host edges, m, m - 1 pattern edges
//   (1-based vertex pairs); 1 <= n <= 100000, 0 <= m <= 100000.
// Output: "YES" or "NO" per case.
// Method: the programme of tree_contains with Kuhn's matching in phases;
//   the table is a growable one, rebuilt for every case.
// Time O(n·m·(D + C)), D and C the largest pattern and host degrees
//   (up to n·m engines); memory n x 2m ints for the table, plus O(n + m).
//   The worse bound does not show on the bench inputs, whose matchings are
//   small: it is no slower than tree_contains_2 on bench input
//   trees_starpaths100k_spider100.
#include <iostream>

#include "common/runner.hpp"
#include "trees/matching_kuhn.hpp"
#include "trees/tree_containment.hpp"

namespace {

using matching::MatchingKuhn;

tree_containment::growable_table dp;

int run() {
  common::run_cases([](int) {
    tree_containment::solve<MatchingKuhn>(dp);
    common::finish_output();
  });
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("tree_contains_3", run);
}
