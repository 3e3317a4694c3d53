// Permission tables: for every cell, whether the field admits a ship of
// each kind whose first cell (top or left end) is that cell. Filled once
// after the field is read, so the sweep tests a placement against the
// field with one table read. Down ships are kept inside the field here.
#pragma once

#include <cstdint>

#include "ships/ship_field.hpp"

namespace ship_cells {

inline std::uint8_t fieldS1[max_rows][max_columns];
inline std::uint8_t fieldS2R[max_rows][max_columns];
inline std::uint8_t fieldS2D[max_rows][max_columns];
inline std::uint8_t fieldS3R[max_rows][max_columns];
inline std::uint8_t fieldS3D[max_rows][max_columns];

inline bool canHold(std::int32_t r, std::int32_t c) {
  return field[r][c] != cell_forbidden;
}

inline void fill_permissions() {
  for (std::int32_t r = 0; r < h; ++r) {
    for (std::int32_t c = 0; c < w; ++c) {
      bool here = canHold(r, c);
      bool right2 = here && c + 1 < w && canHold(r, c + 1);
      bool down2 = here && r + 1 < h && canHold(r + 1, c);
      fieldS1[r][c] = here;
      fieldS2R[r][c] = right2;
      fieldS3R[r][c] = right2 && c + 2 < w && canHold(r, c + 2);
      fieldS2D[r][c] = down2;
      fieldS3D[r][c] = down2 && r + 2 < h && canHold(r + 2, c);
    }
  }
}

} // namespace ship_cells
