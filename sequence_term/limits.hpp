// The input limits of the two sequence-term readings, each a family of
// the manifest: the solvers check their positions against them, and the
// generators and tests keep to them.
#pragma once

#include <cstdint>

// The bisection family (sequence_term): 64-bit positions from 0 to the
// largest one whose base number lies inside the bisection range, which is
// 3 * evenCount(search_bound) (sequence_search.hpp).
namespace sequence_term {
inline constexpr std::int64_t min_position = 0;
inline constexpr std::int64_t max_position = 1750000000000000437;
} // namespace sequence_term

// The marking family (multiple_marking): 32-bit positions from 1 while 3n,
// the size of the marking, fits in a signed 32-bit integer.
namespace multiple_marking {
inline constexpr std::int32_t min_n = 1;
inline constexpr std::int32_t max_n = INT32_MAX / 3;
} // namespace multiple_marking
