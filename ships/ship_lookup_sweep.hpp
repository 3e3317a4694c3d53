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
#include <vector>

#include "ships/limits.hpp"
#include "ships/ship_field.hpp"
#include "ships/ship_profile.hpp"

namespace ship_cells {

inline constexpr int lookup_capacity = ships::lookup_id_capacity;

inline std::int32_t dp[2][ships::max_quota[0] + 1][ships::max_quota[1] + 1]
                      [ships::max_quota[2] + 1][ships::max_height]
                      [lookup_capacity];

// The transitions of a count, in the order they are applied: the
// advance (its kind decided by the element and the cell), then the five
// placements. Bit t of a move set says that transition t applies.
enum move : unsigned {
  move_advance,
  move_s1,
  move_s2Right,
  move_s2Down,
  move_s3Right,
  move_s3Down,
  move_kinds
};

// Where the transitions of the counts of row i of column c go, for one
// (a, b, d): the target rows (base of their counts and of their numbering
// in `maskToID`) and the element value each writes into element i.
struct move_targets {
  std::int32_t *counts[move_kinds];
  std::uint32_t rowKey[move_kinds];
  std::uint32_t value[move_kinds];
};

inline constexpr std::int32_t rows_below[move_kinds] = {1, 1, 1, 2, 1, 3};
inline constexpr std::int32_t ships_added[move_kinds][3] = {
    {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}};
inline constexpr std::uint32_t element_written[move_kinds] = {0, 1, 2,
                                                              5, 3, 21};

// The targets of every transition of ship numbers (a, b, d) from row i of
// column c in a field of h rows: s rows below, later in the same column or
// row 0 of the next one.
inline move_targets targets_of(std::int32_t h, std::int32_t c, std::int32_t i,
                               std::int32_t a, std::int32_t b, std::int32_t d) {
  move_targets t;
  for (unsigned k = 0; k < move_kinds; ++k) {
    const std::int32_t s = rows_below[k], row = (i + s) % h;
    const int layer = i + s == h ? (c + 1) & 1 : c & 1;
    const std::int32_t *add = ships_added[k];
    // A placement beyond the quotas is never applied; its target is left
    // at the count's own numbers so that no address leaves the table.
    const bool fits = a + add[0] <= ships::max_quota[0] &&
                      b + add[1] <= ships::max_quota[1] &&
                      d + add[2] <= ships::max_quota[2];
    t.counts[k] = fits ? dp[layer][a + add[0]][b + add[1]][d + add[2]][row]
                       : dp[layer][a][b][d][row];
    t.rowKey[k] = static_cast<std::uint32_t>(row) << 16;
    t.value[k] = element_written[k] << (2 * i);
  }
  return t;
}

// The placements the quotas still allow at ship numbers (a, b, d).
inline unsigned quota_moves(quotas q, std::int32_t a, std::int32_t b,
                            std::int32_t d) {
  unsigned moves = 1u << move_advance;
  if (a < q.q1) moves |= 1u << move_s1;
  if (b < q.q2) moves |= 1u << move_s2Right | 1u << move_s2Down;
  if (d < q.q3) moves |= 1u << move_s3Right | 1u << move_s3Down;
  return moves;
}

// The advance of mask m at row i over a cell of code f: bit move_advance
// when the cell may stay empty or the running ship covers it, and the
// value element i then takes.
inline unsigned advance_move(std::uint32_t m, std::int32_t i, std::int32_t f,
                             std::uint32_t &value) {
  const std::uint32_t e = getMaskElement(m, i);
  value = e >= 2 ? e - 1 : 0;
  const bool stays = e <= 1 ? f != cell_required : f != cell_forbidden;
  return stays ? 1u << move_advance : 0u;
}

// The placements whose mask test and field permission hold, as move bits.
template <class Tests>
unsigned placement_moves(const Tests &tests, std::uint32_t m, std::int32_t i,
                         std::int32_t c, unsigned allowed) {
  unsigned moves = 0;
  if ((allowed >> move_s1 & 1) && tests.s1(m, i, c)) moves |= 1u << move_s1;
  if ((allowed >> move_s2Right & 1) && tests.s2Right(m, i, c))
    moves |= 1u << move_s2Right;
  if ((allowed >> move_s2Down & 1) && tests.s2Down(m, i, c))
    moves |= 1u << move_s2Down;
  if ((allowed >> move_s3Right & 1) && tests.s3Right(m, i, c))
    moves |= 1u << move_s3Right;
  if ((allowed >> move_s3Down & 1) && tests.s3Down(m, i, c))
    moves |= 1u << move_s3Down;
  return moves;
}

// Adds v at the successor of every transition in `moves`, in bit order,
// each successor number looked up in `maskToID`. `cleared` is mask m with
// element i at 0 and `advanced` the advance's element value.
inline void apply_moves(const move_targets &t, unsigned moves,
                        std::uint32_t cleared, std::uint32_t advanced,
                        std::int32_t i, std::int32_t v) {
  if (moves & 1u) {
    const std::uint32_t mask = cleared | advanced << (2 * i);
    addMod(t.counts[move_advance][maskToID[t.rowKey[move_advance] | mask]], v);
  }
  for (moves &= ~1u; moves != 0; moves &= moves - 1) {
    const unsigned k = static_cast<unsigned>(__builtin_ctz(moves));
    addMod(t.counts[k][maskToID[t.rowKey[k] | (cleared | t.value[k])]], v);
  }
}

// Pushes every count of row i of column c forward, zeroing each as it is
// read.
template <class Tests>
void lookup_sweep_row(const cell_field &field, std::int32_t c, std::int32_t i,
                      const state_lists &rowStates, quotas q,
                      const Tests &tests) {
  const std::int32_t h = field.h, f = field.code[i][c];
  const std::vector<std::uint32_t> &states = rowStates[i];
  const std::size_t n = states.size();
  const std::uint32_t keep = ~(3u << (2 * i));
  for (std::int32_t a = 0; a <= q.q1; ++a)
    for (std::int32_t b = 0; b <= q.q2; ++b)
      for (std::int32_t d = 0; d <= q.q3; ++d) {
        const move_targets t = targets_of(h, c, i, a, b, d);
        const unsigned allowed = quota_moves(q, a, b, d);
        std::int32_t *slots = dp[c & 1][a][b][d][i];
        for (std::size_t k = 0; k < n; ++k) {
          if (slots[k] == 0) continue;
          const std::int32_t v = slots[k];
          slots[k] = 0;
          const std::uint32_t m = states[k];
          std::uint32_t value;
          unsigned moves = advance_move(m, i, f, value);
          // Every mask test needs element i at 0.
          if (getMaskElement(m, i) == 0)
            moves |= placement_moves(tests, m, i, c, allowed);
          apply_moves(t, moves, m & keep, value, i, v);
        }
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
