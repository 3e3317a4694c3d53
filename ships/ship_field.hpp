// The field and the input of the cell-sweep ship counters: limits, cell
// codes, the checked reading of "w h row... q1 q2 q3", and the final sum.
//
// Input outside the limits ends the program with "NAME: ..." and status 1;
// a field of 0 columns is valid (nothing is swept).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/checked_read.hpp"
#include "ships/field_input.hpp"
#include "ships/ship_profile.hpp"

namespace ship_cells {

inline constexpr std::int32_t max_rows = profile_rows;
inline constexpr std::int32_t max_columns = 100;
inline constexpr std::int32_t max_q1 = 5; // ships of size 1
inline constexpr std::int32_t max_q2 = 4; // ships of size 2
inline constexpr std::int32_t max_q3 = 3; // ships of size 3

// Cell codes.
inline constexpr std::int32_t cell_open = 0;      // '.'
inline constexpr std::int32_t cell_forbidden = 1; // 'o'
inline constexpr std::int32_t cell_required = 2;  // any other character

inline std::int32_t w = 0;
inline std::int32_t field[max_rows][max_columns];

struct quotas {
  std::int32_t q1, q2, q3;
};

inline std::int32_t cellCode(char ch) {
  if (ch == '.') return cell_open;
  if (ch == 'o') return cell_forbidden;
  return cell_required;
}

// Reads w, then h.
inline void read_size() {
  w = common::read_int32(ships::width_item);
  common::check_range(w, 0, max_columns, ships::width_item);
  h = common::read_int32(ships::height_item);
  common::check_range(h, 1, max_rows, ships::height_item);
}

// Reads the h row words; characters after the w-th are ignored.
inline void read_field() {
  for (std::int32_t r = 0; r < h; ++r) {
    const std::string word = ships::read_row(r, w);
    for (std::int32_t c = 0; c < w; ++c) field[r][c] = cellCode(word[c]);
  }
}

inline quotas read_quotas() {
  std::int32_t q1 = ships::read_quota(1, max_q1);
  std::int32_t q2 = ships::read_quota(2, max_q2);
  std::int32_t q3 = ships::read_quota(3, max_q3);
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
