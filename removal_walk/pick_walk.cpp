// pick_walk: total cost of removing 1 ... n in order from a sequence with a
// walking cursor. Input: n, then 1 ... n in some order. Output: the total.
// Method: direct simulation; a step costs the nearer gap's distance plus one.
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

// Steps to the nearer gap around entry p, plus one; the second distance
// wins a tie.
std::int64_t step_cost(std::int32_t c, std::int32_t p) {
  const std::int64_t to_left = std::abs(std::int64_t{c} - p);
  const std::int64_t to_right = std::abs(std::int64_t{c} - (p + 1));
  return (to_left < to_right ? to_left : to_right) + 1;
}

int run() { return removal_walk::run(find, step_cost); }

} // namespace

int main() { return common::run_on_large_stack("pick_walk", run); }
