// sink_groups: number of strongly connected groups of a named relation that
// no relation leaves.
// Method: Kosaraju's two depth-first passes over the relation graph and its
// reverse, then one count of the relations that leave each group.
// Time O((n + m) log n) for the name look-ups, O(n + m) for the passes;
// memory O(n + m).
// This revision keeps the standard stream defaults (synchronised streams,
// input tied to output), so reading is slower than in sink_groups_2; a
// relation of a million pairs shows it.
#include "common/runner.hpp"
#include "sink_groups/sink_group_counter.hpp"

int main() {
  return common::run_on_large_stack("sink_groups", sink_groups::run);
}
