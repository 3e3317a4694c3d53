// sink_groups_2: number of strongly connected groups of a named relation
// that no relation leaves.
// Input: n, m, n names, m pairs of names. Output: the count, no newline.
// Method: as sink_groups: a hash index of the names, Kosaraju's two passes
// and a count of the relations leaving each group. Time O(n + m) expected,
// memory O(n + m).
// This revision differs from sink_groups only in its console set-up: the
// streams are unsynchronised and untied before the first read.
#include "common/runner.hpp"
#include "sink_groups/sink_group_counter.hpp"

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("sink_groups_2", sink_groups::run);
}
