// sink_groups_2: number of strongly connected groups of a named relation
// that no relation leaves.
// Method: Kosaraju's two depth-first passes over the relation graph and its
// reverse, then one count of the relations that leave each group.
// Time O((n + m) log n) for the name look-ups, O(n + m) for the passes;
// memory O(n + m).
// This revision differs from sink_groups only in its console set-up: the
// streams are unsynchronised and untied before the first read.
#include "common/runner.hpp"
#include "sink_groups/sink_group_counter.hpp"

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("sink_groups_2", sink_groups::run);
}
