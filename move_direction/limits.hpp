// The input limits of move_direction: the value count it accepts. The
// reader's check, the generators and the tests take it from here. The
// values and the position numbers may be any 32-bit integers: a position
// number outside 1..n is compared like any other.
#pragma once

#include <cstdint>

namespace move_direction {

inline constexpr std::int32_t min_count = 0;
inline constexpr std::int32_t max_count = INT32_MAX;

} // namespace move_direction
