// The package's domain of the weighted points: the limits its statement
// states and its input validator enforces. Narrower than the solvers'
// (weighted_centre/limits.hpp): the weights are never negative and their
// total is positive, so a best point exists and the weighted medians find
// one; the coordinates keep every doubled answer within 32 bits; and the
// largest test stays well within the package's time limit.
#pragma once

#include <cstdint>

namespace harness::weighted_centre::domain {

inline constexpr std::int64_t max_points = 1000000;
inline constexpr std::int64_t min_total = 1;
inline constexpr std::int64_t max_total = (std::int64_t{1} << 62) - 1;
inline constexpr std::int64_t max_coordinate_sum = (std::int64_t{1} << 30) - 1;

} // namespace harness::weighted_centre::domain
