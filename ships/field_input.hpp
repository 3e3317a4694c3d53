// The checked reading of the ship field input "W H row... Q1 Q2 Q3" that
// both ship counters share: one name per item, so the same fault reads the
// same in every solver. Each solver still decides its own limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/checked_read.hpp"

namespace ships {

inline constexpr const char *width_item = "the field width";
inline constexpr const char *height_item = "the field height";

// "row K of the field", K from 1.
inline std::string row_item(int row) {
  return "row " + std::to_string(row + 1) + " of the field";
}

// "the number of ships of size LEN".
inline std::string quota_item(int len) {
  return "the number of ships of size " + std::to_string(len);
}

// Reads the word of row `row` and ends the run unless it holds at least
// `width` characters (characters after the width are not cells).
inline std::string read_row(int row, std::int64_t width) {
  std::string word = common::read_word(row_item(row));
  if (width > 0 && word.size() < static_cast<std::size_t>(width))
    common::fail(row_item(row) + " is " + common::quoted(word) +
                 ", shorter than the field width " + std::to_string(width));
  return word;
}

// Reads the wanted number of ships of size `len` and checks 0..limit.
inline std::int32_t read_quota(int len, std::int32_t limit) {
  const std::string what = quota_item(len);
  const std::int32_t q = common::read_int32(what);
  common::check_range(q, std::int32_t{0}, limit, what);
  return q;
}

} // namespace ships
