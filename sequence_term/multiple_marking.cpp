// multiple_marking: for each case n, the n-th term of the sequence that
// sequence_term answers, by simulation: a marking process over the numbers
// below 3n in a packed bit vector.
// Method: mark the smallest unmarked number with its double and triple
// while a budget of n, less 3 per step, stays above 3.
// Time O(n) per case, memory 3n bits per case (released after it).
// Reads 32-bit values and works only while 3n fits in 32 bits.
#include <cstdint>
#include <iostream>
#include <string>

#include "common/checked_read.hpp"
#include "common/runner.hpp"
#include "sequence_term/marking.hpp"

namespace {

void solve(std::int64_t number) {
  std::string name = std::to_string(number);
  std::int32_t n = common::read_int32("n of case " + name);
  common::check_range<std::int32_t>(n, 1, multiple_marking::max_n,
                                    "case " + name + ": n");
  std::cout << multiple_marking::answer(n) << "\n";
}

int run() {
  std::int32_t t = common::read_int32("the test count");
  common::check_range<std::int32_t>(t, 0, INT32_MAX, "the test count");
  for (std::int64_t number = 1; t-- != 0; ++number) solve(number);
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("multiple_marking", run);
}
