// pick_walk_2: total cost of removing 1 ... n in order from a sequence with a
// walking cursor. Input: n, then 1 ... n in some order. Output: the total.
// Method: direct simulation; a step costs p - c + 1 if p >= c, else c - p.
// Slow: a linear search and an erase per removal, O(n^2) time, O(n) memory.
// The search and the walk are shared (removal_walk.hpp); this revision
// gives its step cost and the assertion in `find` that fails when input
// that is not 1 ... n leaves a number missing.
#include <cassert>
#include <cstdint>
#include <cstdlib>

#include "common/runner.hpp"
#include "removal_walk/removal_walk.hpp"

namespace {

// Smallest index of `value` in the sequence, which must hold it; the
// assertion report names this source and line 22, the line of the
// assert below.
std::int32_t find(const removal_walk::sequence &numbers, std::int32_t value) {
  if (const auto at = removal_walk::index_of(numbers, value)) return *at;
  assert(false);
  std::abort();
}

// Cursor at gap c, element at entry p: walk right to gap p, or left to
// gap p + 1, then one more for the removal.
std::int64_t step_cost(std::int32_t c, std::int32_t p) {
  return p >= c ? std::int64_t{p} - c + 1 : std::int64_t{c} - p;
}

int run() { return removal_walk::run(find, step_cost); }

} // namespace

int main() { return common::run_on_large_stack("pick_walk_2", run); }
