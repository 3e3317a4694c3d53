// The point record of weighted_median_point in rotated coordinates and its
// weighted median rule, shared with the input validator, which must take
// the medians exactly as the solver does to bound its answer.
#pragma once

#include <cstdint>
#include <vector>

namespace weighted_centre {

using wide = __int128; // also weighted_input.hpp's: the same type

struct point {
  std::int32_t u = 0;
  std::int32_t v = 0;
  std::int64_t weight = 0;
};

// The first position at which twice the running weight sum reaches W;
// position 0 when none does (only for negative W). The running sums are
// exact: with weights of both signs they may pass 64 bits on the way.
inline std::int32_t median(const std::vector<point> &points,
                           std::int32_t point::*key, wide total) {
  wide running = 0;
  for (const point &p : points) {
    running += p.weight;
    if (2 * running >= total) return p.*key;
  }
  return points.front().*key;
}

} // namespace weighted_centre
