// The package's domain of the values and positions: the limits its statement
// states and its input validator enforces, narrower than the solvers'
// (move_direction/limits.hpp), so that every accepted submission answers every valid
// input well within the package's time limit.
#pragma once

#include <cstdint>

namespace harness::move_direction::domain {

inline constexpr std::int64_t max_count = 1000000;

} // namespace harness::move_direction::domain
