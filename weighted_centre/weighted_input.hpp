// Reading of the weighted-points input shared by both weighted-centre
// solvers: n, then n 64-bit weights, then n coordinate pairs of 32-bit
// integers. Both name every item alike; a name is built only when a read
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

// `index` is 1-based.
inline std::int64_t read_weight(std::int64_t index) {
  return common::read_int64(
      [index] { return "the weight of point " + std::to_string(index); });
}

// `axis` is "x" or "y" of point `index` (1-based).
inline std::int32_t read_coordinate(const char *axis, std::int64_t index) {
  return common::read_int32([axis, index] {
    return std::string("the ") + axis + " coordinate of point " +
           std::to_string(index);
  });
}

} // namespace weighted_centre
