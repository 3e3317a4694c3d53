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
// an even sum: for every a, the blocks 2^a * 3^b with a + b even, b going
// up, each counting the integers in [1, y / (2^a * 3^b)] coprime to 6.
// About 600 blocks near 10^18. No quotient is divided afresh: y / 2^a is a
// shift, and the quotient of the next block of a row comes from the one
// before, floor(floor(y / p) / 9) = floor(y / (9p)), a division by a
// constant that compiles to a multiplication. A row ends where its
// quotient is 0, that is where the product passes y; that happens by
// b = 39 (3^40 > 2^63), well before the bound of 61 on b. The count and
// its quotients are never negative, so they are taken unsigned, which
// makes the divisions by constants cheaper.
inline std::int64_t evenCount(std::int64_t y) {
  const auto whole = static_cast<std::uint64_t>(y);
  std::uint64_t sum = 0;
  for (int a = 0; a <= 61; ++a) {
    // y / (2^a * 3^b) for the row's first block, b = a mod 2.
    std::uint64_t t = whole >> a;
    if (a % 2 != 0) t /= 3;
    // integers in [1, t] divisible by neither 2 nor 3
    for (; t != 0; t /= 9) sum += t - (t >> 1) - t / 3 + t / 6;
  }
  return static_cast<std::int64_t>(sum);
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
