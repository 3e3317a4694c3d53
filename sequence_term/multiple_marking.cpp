// multiple_marking: for each case n, the n-th term of the sequence that
// sequence_term answers, by simulation over the numbers below 3n.
// Input: T, then one 32-bit n per case (1 <= n, 3n within 32 bits).
// Output: one term per line.
// Method: mark the smallest unmarked number with its double and triple
// while a budget of n, less 3 per step, stays above 3; packed bit vector.
// Time O(n) per case, memory 3n bits per case (released after it).
#include <cstdint>
#include <iostream>

#include "common/cases.hpp"
#include "common/checked_read.hpp"
#include "common/runner.hpp"
#include "sequence_term/marking.hpp"

namespace {

void solve() {
  std::int32_t n = common::read_int32("the position");
  common::check_range<std::int32_t>(n, multiple_marking::min_n,
                                    multiple_marking::max_n, "the position");
  std::cout << multiple_marking::answer(n) << "\n";
}

int run() {
  common::run_cases([](int) { solve(); });
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("multiple_marking", run);
}
