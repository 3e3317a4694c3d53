// The input limits of the two weighted-centre readings, each a family of
// the manifest: the solvers check their input against them, and the
// generators and tests keep to them.
#pragma once

#include <cstdint>

namespace weighted_centre {

// The medians family (weighted_median_point).
namespace medians {
// A point list of n >= 1 points: there is no median of none.
inline constexpr std::int32_t min_points = 1;
// |x| + |y| of every point, so that u = x - y and v = x + y fit in 32 bits.
inline constexpr std::int64_t max_coordinate_sum = INT32_MAX;
// The weight total, whose double must fit in 64 bits.
inline constexpr std::int64_t min_total = INT64_MIN / 2;
inline constexpr std::int64_t max_total = INT64_MAX / 2;
} // namespace medians

// The search family (meeting_point).
namespace search {
// n >= 0 points: none gives the point (0, 0).
inline constexpr std::int32_t min_points = 0;
// The scan bounds of each axis start at -box_start and box_start, so for
// coordinates beyond them the starting value stays part of the box.
inline constexpr std::int32_t box_start = 1000000;
} // namespace search

} // namespace weighted_centre
