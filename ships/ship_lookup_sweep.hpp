// The cell sweep of the look-up revisions: counts indexed (layer, a, b, d,
// row, mask number) with room for 4096 numbers per row, successor numbers
// looked up in `maskToID` at every transition, zero counts skipped, and each
// count zeroed as it is read, so no clearing pass is needed.
//
// The caller hands over the field, the numbered row lists and the
// placement tests, an object with
//   bool s1(mask, row, column), s2Right(...), s2Down(...), s3Right(...),
//   s3Down(...)
// each deciding both the profile test and the field's permission for a
// ship whose first cell is (row, column).
#pragma once

#include <cstdint>

#include "ships/limits.hpp"
#include "ships/ship_field.hpp"
#include "ships/ship_profile.hpp"

namespace ship_cells {

inline constexpr int lookup_capacity = ships::lookup_id_capacity;

inline std::int32_t dp[2][ships::max_quota[0] + 1][ships::max_quota[1] + 1]
                      [ships::max_quota[2] + 1][ships::max_height]
                      [lookup_capacity];

// Adds v to the count of ship numbers (a, b, d) at `mask`, s rows below
// row i of column c in a field of h rows: later in the same column, or row
// 0 of the next one.
inline void addCount(std::int32_t h, std::int32_t c, std::int32_t i,
                     std::int32_t s, std::uint32_t mask, std::int32_t a,
                     std::int32_t b, std::int32_t d, std::int32_t v) {
  std::int32_t row = (i + s) % h;
  int layer = i + s == h ? (c + 1) & 1 : c & 1;
  addMod(dp[layer][a][b][d][row][maskID(row, mask)], v);
}

// Pushes the count v of ship numbers (a, b, d) at mask m in front of row i
// of column c (cell code f, h rows) to every successor the field and the
// quotas allow.
template <class Tests>
void pushCount(std::int32_t h, std::int32_t f, std::int32_t c, std::int32_t i,
               std::uint32_t m, std::int32_t a, std::int32_t b, std::int32_t d,
               std::int32_t v, quotas q, const Tests &tests) {
  std::uint32_t e = getMaskElement(m, i);
  if (f != cell_required && e <= 1)
    addCount(h, c, i, 1, zeroMaskElement(m, i), a, b, d, v);
  else if (e >= 2 && f != cell_forbidden)
    addCount(h, c, i, 1, dec1MaskElement(m, i), a, b, d, v);
  if (a < q.q1 && tests.s1(m, i, c))
    addCount(h, c, i, 1, putShipRight(m, i, 1), a + 1, b, d, v);
  if (b < q.q2 && tests.s2Right(m, i, c))
    addCount(h, c, i, 1, putShipRight(m, i, 2), a, b + 1, d, v);
  if (b < q.q2 && tests.s2Down(m, i, c))
    addCount(h, c, i, 2, putShipS2Down(m, i), a, b + 1, d, v);
  if (d < q.q3 && tests.s3Right(m, i, c))
    addCount(h, c, i, 1, putShipRight(m, i, 3), a, b, d + 1, v);
  if (d < q.q3 && tests.s3Down(m, i, c))
    addCount(h, c, i, 3, putShipS3Down(m, i), a, b, d + 1, v);
}

// Pushes every count of row i of column c forward, zeroing each as it is
// read.
template <class Tests>
void lookup_sweep_row(const cell_field &field, std::int32_t c, std::int32_t i,
                      const state_lists &rowStates, quotas q,
                      const Tests &tests) {
  const std::int32_t h = field.h, f = field.code[i][c];
  const std::vector<std::uint32_t> &states = rowStates[i];
  for (std::int32_t a = 0; a <= q.q1; ++a)
    for (std::int32_t b = 0; b <= q.q2; ++b)
      for (std::int32_t d = 0; d <= q.q3; ++d)
        for (std::size_t k = 0; k < states.size(); ++k) {
          std::int32_t &slot = dp[c & 1][a][b][d][i][k];
          if (slot == 0) continue;
          std::int32_t v = slot;
          slot = 0;
          pushCount(h, f, c, i, states[k], a, b, d, v, q, tests);
        }
}

// Sweeps the whole field from the start count and returns the answer.
template <class Tests>
std::int32_t lookup_count(const cell_field &field, const state_lists &rowStates,
                          quotas q, const Tests &tests) {
  dp[0][0][0][0][0][0] = 1;
  for (std::int32_t c = 0; c < field.w; ++c)
    for (std::int32_t i = 0; i < field.h; ++i)
      lookup_sweep_row(field, c, i, rowStates, q, tests);
  return sumCounts(dp[field.w & 1][q.q1][q.q2][q.q3][0], rowStates[0].size());
}

} // namespace ship_cells
