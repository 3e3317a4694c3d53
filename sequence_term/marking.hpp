// The marking process that answers the sequence-term question for 32-bit
// positions: over the numbers below 3n, mark the smallest unmarked number
// together with its double and triple while the budget (n, less 3 per
// marking step) stays above 3; the answer is the smallest unmarked number
// left, times the remaining budget.
//
// The flags are packed one bit each into 32-bit words: 3n bits per case.
// Every index the process touches lies below 3n for 1 <= n <= max_n.
#pragma once

#include <cstdint>
#include <vector>

#include "sequence_term/limits.hpp"

namespace multiple_marking {

class bit_vector {
public:
  explicit bit_vector(std::int64_t size) : words_((size + 31) / 32) {}

  bool test(std::int64_t i) const { return (words_[i >> 5] >> (i & 31)) & 1U; }
  void set(std::int64_t i) { words_[i >> 5] |= std::uint32_t{1} << (i & 31); }

private:
  std::vector<std::uint32_t> words_;
};

// Requires 1 <= n <= max_n. Intermediate products are taken in 64 bits;
// within the limits they equal the 32-bit values.
inline std::int64_t answer(std::int32_t n) {
  bit_vector marked(std::int64_t{3} * n);
  std::int64_t b = n, i = 1;
  while (b > 3) {
    if (marked.test(i)) {
      ++i;
      continue;
    }
    marked.set(i);
    // Both tests use the budget before this step's decrease.
    if (2 * i < 3 * b) marked.set(2 * i);
    if (i < b) marked.set(3 * i);
    b -= 3;
    ++i;
  }
  while (marked.test(i)) ++i;
  return i * b;
}

} // namespace multiple_marking
