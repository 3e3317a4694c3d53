// sequence_term: for each case x, the x-th term of y1, 2*y1, 3*y1, y2, ...,
// where the y are the integers whose exponents of 2 and 3 have an even sum.
// Input: T, then one 64-bit x per case. Output: one term per line.
// Method: the base number's rank is ceil(x / 3); a bisection over a block
// counting function finds it, and the term is it times 1, 2 or 3.
// Time O(log(10^18) * log2(10^18) * log3(10^18)) per case, memory O(1).
#include <cstdint>
#include <iostream>

#include "common/cases.hpp"
#include "common/checked_read.hpp"
#include "common/runner.hpp"
#include "sequence_term/sequence_search.hpp"

namespace {

void solve() {
  std::int64_t x = common::read_int64("the position");
  common::check_range<std::int64_t>(x, sequence_term::min_position,
                                    sequence_term::max_position,
                                    "the position");
  std::cout << sequence_term::term(x) << "\n";
}

int run() {
  common::run_cases([](int) { solve(); });
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("sequence_term", run);
}
