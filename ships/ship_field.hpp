// The field and the input of the cell-sweep ship counters: cell codes, the
// field record, the checked reading of "w h row... q1 q2 q3" against the
// limits of ships/limits.hpp, and the final sum.
//
// Input outside the limits ends the program with "NAME: ..." and status 1;
// a field of 0 columns is valid (nothing is swept).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/checked_read.hpp"
#include "ships/field_input.hpp"
#include "ships/limits.hpp"
#include "ships/ship_profile.hpp"

namespace ship_cells {

// Cell codes.
inline constexpr std::int32_t cell_open = 0;      // '.'
inline constexpr std::int32_t cell_forbidden = 1; // 'o'
inline constexpr std::int32_t cell_required = 2;  // any other character

// The field as read: w columns, h rows and one code per cell. Every
// routine that needs the size or a cell is handed the field.
struct cell_field {
  std::int32_t w = 0;
  std::int32_t h = 0;
  std::int32_t code[ships::max_height][ships::max_cell_width];
};

struct quotas {
  std::int32_t q1, q2, q3;
};

inline std::int32_t cellCode(char ch) {
  if (ch == '.') return cell_open;
  if (ch == 'o') return cell_forbidden;
  return cell_required;
}

// Reads w, then h.
inline void read_size(cell_field &f) {
  f.w = common::read_int32(ships::width_item);
  common::check_range(f.w, 0, ships::max_cell_width, ships::width_item);
  f.h = common::read_int32(ships::height_item);
  common::check_range(f.h, ships::min_cell_height, ships::max_height,
                      ships::height_item);
}

// Reads the h row words; characters after the w-th are ignored.
inline void read_field(cell_field &f) {
  for (std::int32_t r = 0; r < f.h; ++r) {
    const std::string word = ships::read_row(r, f.w);
    for (std::int32_t c = 0; c < f.w; ++c) f.code[r][c] = cellCode(word[c]);
  }
}

inline quotas read_quotas() {
  std::int32_t q1 = ships::read_quota(1, ships::max_quota[0]);
  std::int32_t q2 = ships::read_quota(2, ships::max_quota[1]);
  std::int32_t q3 = ships::read_quota(3, ships::max_quota[2]);
  return {q1, q2, q3};
}

// The answer: the sum of `n` consecutive counts (the final counts of every
// row-0 mask with the wanted ship numbers).
inline std::int32_t sumCounts(const std::int32_t *counts, std::size_t n) {
  std::int32_t sum = 0;
  for (std::size_t k = 0; k < n; ++k) addMod(sum, counts[k]);
  return sum;
}

} // namespace ship_cells
