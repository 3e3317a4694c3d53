// Permission tables: for every cell, whether the field admits a ship of
// each kind whose first cell (top or left end) is that cell. Filled once
// after the field is read, so the sweep tests a placement against the
// field with one table read. Down ships are kept inside the field here.
#pragma once

#include <cstdint>

#include "ships/limits.hpp"
#include "ships/ship_field.hpp"

namespace ship_cells {

using permission_table = std::uint8_t[ships::max_height][ships::max_cell_width];

struct permissions {
  permission_table fieldS1, fieldS2R, fieldS2D, fieldS3R, fieldS3D;
};

inline void fill_permissions(const cell_field &f, permissions &p) {
  auto canHold = [&f](std::int32_t r, std::int32_t c) {
    return f.code[r][c] != cell_forbidden;
  };
  for (std::int32_t r = 0; r < f.h; ++r) {
    for (std::int32_t c = 0; c < f.w; ++c) {
      bool here = canHold(r, c);
      bool right2 = here && c + 1 < f.w && canHold(r, c + 1);
      bool down2 = here && r + 1 < f.h && canHold(r + 1, c);
      p.fieldS1[r][c] = here;
      p.fieldS2R[r][c] = right2;
      p.fieldS3R[r][c] = right2 && c + 2 < f.w && canHold(r, c + 2);
      p.fieldS2D[r][c] = down2;
      p.fieldS3D[r][c] = down2 && r + 2 < f.h && canHold(r + 2, c);
    }
  }
}

} // namespace ship_cells
