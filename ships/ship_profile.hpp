// The profile of the cell-by-cell ship sweep and the enumeration of every
// profile that can stand in front of each row.
//
// A profile is a mask with one 2-bit element per row (element i is bits 2i
// and 2i + 1). While the sweep is about to process row i of column c, the
// elements of rows 0 .. i - 1 already describe column c + 1 and those of
// rows i .. 7 still describe column c. An element says what the ships
// placed so far demand of its cell:
//   0  free: it may stay empty or receive a ship
//   1  must stay empty (its left neighbour ends a ship or is a ship cell)
//   2  holds the last cell of a horizontal ship that began further left
//   3  holds the middle cell of a size-3 horizontal ship begun one cell left
//
// enumerate_states(h, capacity) marks in `used` every (row, mask) pair the
// sweep can reach for a field of h rows (calc_states from (0, 0)), then
// lists them per row in ascending order (`rowStates`) and numbers them
// densely (`maskToID`), which the sweep uses as the innermost index of its
// count table. The enumeration looks only at h, never at the field, so for
// h < 8 it also lists some masks no count ever reaches; they only lengthen
// the lists. The row count is passed to every routine that wraps a row
// index; the two tables belong to this header alone and are read through
// stateID and maskID.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <vector>

#include "ships/limits.hpp"

namespace ship_cells {

// Every mask of max_height rows is below this.
inline constexpr std::uint32_t mask_limit = ships::profile_count;
inline constexpr std::int32_t modulus =
    static_cast<std::int32_t>(ships::count_modulus);

// Visited set of the enumeration: bit (m & 31) of word (m >> 5) of row r
// marks mask m in front of row r.
inline std::uint32_t used[ships::max_height][mask_limit / 32];

// Position of mask m in the list of row r at (r << 16) | m, or -1.
inline std::int32_t maskToID[ships::max_height * mask_limit];

using state_lists = std::vector<std::vector<std::uint32_t>>;

inline std::uint32_t getMaskElement(std::uint32_t mask, std::int32_t i) {
  return (mask >> (2 * i)) & 3u;
}

inline std::uint32_t dec1MaskElement(std::uint32_t mask, std::int32_t i) {
  return getMaskElement(mask, i) != 0 ? mask - (1u << (2 * i)) : mask;
}

inline std::uint32_t zeroMaskElement(std::uint32_t mask, std::int32_t i) {
  return mask & ~(3u << (2 * i));
}

// Element i + k, or 0 when that row lies below the last profile row.
inline std::uint32_t elementBelow(std::uint32_t mask, std::int32_t i,
                                  std::int32_t k) {
  return i + k < ships::max_height ? getMaskElement(mask, i + k) : 0;
}

// The cell above holds no ship, the cell itself is free and the cell below
// is not covered by a running horizontal ship.
inline bool maskS1(std::uint32_t mask, std::int32_t i) {
  return (i == 0 || getMaskElement(mask, i - 1) == 0) &&
         getMaskElement(mask, i) == 0 && elementBelow(mask, i, 1) <= 1;
}

inline bool maskS2Right(std::uint32_t mask, std::int32_t i) {
  return maskS1(mask, i);
}

inline bool maskS3Right(std::uint32_t mask, std::int32_t i) {
  return maskS1(mask, i);
}

inline bool maskS2Down(std::uint32_t mask, std::int32_t i) {
  if (i > ships::max_height - 2) return false;
  return (i == 0 || getMaskElement(mask, i - 1) == 0) &&
         getMaskElement(mask, i) == 0 && getMaskElement(mask, i + 1) == 0 &&
         elementBelow(mask, i, 2) <= 1;
}

inline bool maskS3Down(std::uint32_t mask, std::int32_t i) {
  if (i > ships::max_height - 3) return false;
  return (i == 0 || getMaskElement(mask, i - 1) == 0) &&
         getMaskElement(mask, i) == 0 && getMaskElement(mask, i + 1) == 0 &&
         getMaskElement(mask, i + 2) == 0 && elementBelow(mask, i, 3) <= 1;
}

// The put operations are applied only where the elements they write are 0.
inline std::uint32_t putShipRight(std::uint32_t mask, std::int32_t i,
                                  std::uint32_t len) {
  return mask | (len << (2 * i));
}

inline std::uint32_t putShipS2Down(std::uint32_t mask, std::int32_t i) {
  return mask | (5u << (2 * i));
}

inline std::uint32_t putShipS3Down(std::uint32_t mask, std::int32_t i) {
  return mask | (21u << (2 * i));
}

// a += b modulo the modulus; both lie in 0 .. modulus - 1.
inline void addMod(std::int32_t &a, std::int32_t b) {
  a += b;
  if (a >= modulus) a -= modulus;
}

// The mask after row i's cell receives no new ship: a running horizontal
// ship moves on by one cell, otherwise the element becomes free.
inline std::uint32_t advanceMask(std::uint32_t mask, std::int32_t i) {
  return getMaskElement(mask, i) >= 2 ? dec1MaskElement(mask, i)
                                      : zeroMaskElement(mask, i);
}

inline bool isUsed(std::int32_t row, std::uint32_t mask) {
  return (used[row][mask >> 5] >> (mask & 31)) & 1u;
}

// Marks every (row, mask) pair reachable from (index, mask) for a field of
// h rows; recursion depth stays near 2,200 for h = 8. The last placement
// loops instead of recursing.
inline void calc_states(std::int32_t h, std::int32_t index,
                        std::uint32_t mask) {
  for (;;) {
    if (isUsed(index, mask)) return;
    used[index][mask >> 5] |= 1u << (mask & 31);
    std::int32_t next = (index + 1) % h;
    calc_states(h, next, advanceMask(mask, index));
    if (maskS1(mask, index)) calc_states(h, next, putShipRight(mask, index, 1));
    if (maskS2Right(mask, index))
      calc_states(h, next, putShipRight(mask, index, 2));
    if (maskS2Down(mask, index))
      calc_states(h, (index + 2) % h, putShipS2Down(mask, index));
    if (maskS3Right(mask, index))
      calc_states(h, next, putShipRight(mask, index, 3));
    if (!maskS3Down(mask, index)) return;
    mask = putShipS3Down(mask, index);
    index = (index + 3) % h;
  }
}

// Lists the marked masks of rows 0 .. h - 1 in ascending order and numbers
// them in `maskToID`. Every list fits `capacity` (the longest, for h = 8,
// has 2314 masks).
inline state_lists number_states(std::int32_t h, std::size_t capacity) {
  state_lists rowStates(h);
  for (std::int32_t r = 0; r < h; ++r) {
    for (std::uint32_t m = 0; m < mask_limit; ++m) {
      std::int32_t &id = maskToID[(static_cast<std::uint32_t>(r) << 16) | m];
      id = -1;
      if (!isUsed(r, m)) continue;
      rowStates[r].push_back(m);
      id = static_cast<std::int32_t>(rowStates[r].size()) - 1;
    }
    assert(rowStates[r].size() <= capacity);
  }
  return rowStates;
}

// The row lists of a field of h rows (1 .. max_height), numbered; the
// visited set starts empty, so any number of fields can be enumerated in
// turn.
inline state_lists enumerate_states(std::int32_t h, std::size_t capacity) {
  for (auto &row : used) std::fill(std::begin(row), std::end(row), 0u);
  calc_states(h, 0, 0);
  return number_states(h, capacity);
}

// The number of a listed `mask` of `row`, or -1 for a mask below
// mask_limit that the row's list does not hold.
inline std::int32_t maskID(std::int32_t row, std::uint32_t mask) {
  return maskToID[(static_cast<std::uint32_t>(row) << 16) | mask];
}

// The number of `mask` in the list of `row`; -1 for a mask no list holds,
// including one that ran past the last profile row.
inline std::int32_t stateID(std::int32_t row, std::uint32_t mask) {
  if (mask >= mask_limit) return -1;
  return maskID(row, mask);
}

} // namespace ship_cells
