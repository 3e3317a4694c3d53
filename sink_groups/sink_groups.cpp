// sink_groups: number of strongly connected groups of a named relation that
// no relation leaves.
// Input: n, m, n names, m pairs of names. Output: the count, no newline.
// Method: names in a hash index (look-ups in batches), then Kosaraju's two
// depth-first passes over the relation graph and its reverse, then one
// count of the relations that leave each group.
// Time O(n + m) expected for the look-ups and O(n + m) for the passes;
// memory O(n + m).
// This revision keeps the standard stream defaults (synchronised streams,
// input tied to output). The input is read in blocks, so the set-up costs
// nothing measurable next to sink_groups_2: bench input
// sink_groups_random_1m_fixed.
#include "common/runner.hpp"
#include "sink_groups/sink_group_counter.hpp"

int main() {
  return common::run_on_large_stack("sink_groups", sink_groups::run);
}
