// Reading of the weighted-points input shared by both weighted-centre
// solvers: n, then n 64-bit weights, then n coordinate pairs of 32-bit
// integers. The item's name for an error message is built only when a read
// fails, so the check costs nothing on a million points.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

#include "common/checked_read.hpp"

namespace weighted_centre {

// Signed 128-bit integer: weight totals and cost bounds that may pass the
// 64-bit range are taken exactly in it before they are checked.
using wide = __int128;

inline std::string to_string(wide value) {
  if (value < 0) return "-" + to_string(-value);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

// `index` is 1-based. On a failed extraction the shared checked reader is
// called on the failed stream: it only reports (end of input or not a
// number) and exits.
inline std::int64_t read_weight(std::int64_t index) {
  std::int64_t value;
  if (std::cin >> value) return value;
  return common::read_int64("weight " + std::to_string(index));
}

// `coordinate` is "a" / "b" (or "x" / "y") of point `index` (1-based).
inline std::int32_t read_coordinate(const char *coordinate,
                                    std::int64_t index) {
  std::int32_t value;
  if (std::cin >> value) return value;
  return common::read_int32(std::string(coordinate) + " of point " +
                            std::to_string(index));
}

} // namespace weighted_centre
