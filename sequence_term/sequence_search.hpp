// The x-th term of the sequence y1, 2*y1, 3*y1, y2, 2*y2, 3*y2, ..., where
// y1 < y2 < ... are the positive integers whose exponents of 2 and 3 have an
// even sum (1, 4, 5, 6, 7, 9, 11, 13, 16, ...).
//
// The base number is found by bisection over `evenCount`, which counts the
// base numbers up to y block by block: every base number is 2^a * 3^b * c
// with a + b even and c coprime to 6. All values are signed 64-bit and stay
// below 2^63 for x in 0..max_position.
#pragma once

#include <cstdint>

#include "sequence_term/limits.hpp"

namespace sequence_term {

// Upper end of the bisection: 10^18 + 256, itself a base number. The
// largest position it serves, max_position, is in limits.hpp.
inline constexpr std::int64_t search_bound = 1000000000000000256;

// Truncating a / b, plus 1 when the division leaves a remainder.
inline std::int64_t updiv(std::int64_t a, std::int64_t b) {
  return a / b + (a % b != 0 ? 1 : 0);
}

// Number of integers n in [1, y] (y >= 0) whose exponents of 2 and 3 have
// an even sum. About 1,200 products 2^a * 3^b near 10^18, half of them
// counted, three divisions each.
inline std::int64_t evenCount(std::int64_t y) {
  std::int64_t sum = 0;
  for (int a = 0; a <= 61; ++a) {
    std::int64_t p = std::int64_t{1} << a;
    if (p > y) continue;
    // j is a plus the exponent of 3 in p.
    for (int j = a;; ++j) {
      if (j % 2 == 0) {
        std::int64_t t = y / p;
        // integers in [1, t] divisible by neither 2 nor 3
        sum += t - (t >> 1) - t / 3 + t / 6;
      }
      p = 3 * p;
      if (j == a + 61 || p > y) break;
    }
  }
  return sum;
}

// The x-th term (1-based); x = 0 gives 3. Requires 0 <= x <= max_position.
inline std::int64_t term(std::int64_t x) {
  std::int64_t q = updiv(x, 3);
  std::int64_t m = x % 3 != 0 ? x % 3 : 3;
  // evenCount(lo) < q <= evenCount(hi) throughout.
  std::int64_t lo = 0, hi = search_bound;
  while (hi - lo > 1) {
    std::int64_t mid = (lo + hi) / 2;
    if (evenCount(mid) >= q)
      hi = mid;
    else
      lo = mid;
  }
  return hi * m;
}

} // namespace sequence_term
