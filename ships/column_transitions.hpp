// Whole-column transitions of the column sweep: for every profile of one
// column, every way to fill that column with ship cells.
//
// A profile holds 2 bits per row (row k in bits 2k, 2k+1) describing cell
// (k, c) of the column c about to be filled:
//   0  free: may stay empty or take a new ship
//   1  blocked: must stay empty (the cell to its left ends a ship)
//   2  covered by the last cell of a horizontal ship
//   3  covered by a horizontal ship that also covers column c+1
// A transition names the profile handed to column c+1, the cells covered
// in column c and the ships that start in column c. Ships of length 1 are
// produced once, as vertical ships; a horizontal ship is counted only in
// the column where it starts. Field marks are not looked at here.
//
// Building the table for H rows visits 4^H profiles with a recursion at
// most H + 1 deep; for H = 8 the lists hold 364,712 transitions.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

struct Trans {
  std::int32_t nextMask; // profile handed to the next column
  std::int32_t occMask;  // bit k: cell k of this column is covered
  std::int32_t added[3]; // new ships of length 1, 2, 3
};

namespace column_transitions_detail {

inline std::int32_t with_row(std::int32_t mask, int row, int value) {
  return mask | value << (2 * row);
}

// Appends the transitions of one profile, given as its decoded row values.
struct enumerator {
  int H;
  const std::vector<int> &v;
  std::vector<Trans> &list;

  void enumTrans(int i, std::int32_t nextMask, std::int32_t occMask,
                 std::array<std::int32_t, 3> added) {
    if (i == H) {
      list.push_back({nextMask, occMask, {added[0], added[1], added[2]}});
      return;
    }
    if (v[i] != 0) { // blocked, or covered by a running horizontal ship
      enumTrans(i + 1, with_row(nextMask, i, v[i] - 1),
                v[i] >= 2 ? occMask | 1 << i : occMask, added);
      return;
    }
    enumTrans(i + 1, nextMask, occMask, added); // the cell stays empty
    // No ship starts beside a cell that a horizontal ship covers.
    if (i > 0 && v[i - 1] >= 2) return;
    // A new ship leaves the row below it empty, so that row is skipped.
    if (i + 1 == H || v[i + 1] <= 1) {
      for (int L = 2; L <= 3; ++L) {
        auto more = added;
        ++more[L - 1];
        enumTrans(std::min(i + 2, H), with_row(nextMask, i, L),
                  occMask | 1 << i, more);
      }
    }
    std::int32_t next = nextMask, occ = occMask;
    for (int j = 1; j <= 3; ++j) { // a vertical ship on rows i .. i+j-1
      if (i + j > H || v[i + j - 1] != 0) return;
      next = with_row(next, i + j - 1, 1);
      occ |= 1 << (i + j - 1);
      if (i + j == H || v[i + j] <= 1) {
        auto more = added;
        ++more[j - 1];
        enumTrans(std::min(i + j + 1, H), next, occ, more);
      }
    }
  }
};

} // namespace column_transitions_detail

// The table `trans` for H rows: 4^H lists indexed by profile, each in the
// order of enumeration. Every profile gets its list, reachable or not.
inline std::vector<std::vector<Trans>> buildTrans(int H) {
  std::vector<std::vector<Trans>> trans(std::size_t{1} << (2 * H));
  std::vector<Trans> list; // built here, then copied at its exact size
  for (std::size_t m = 0; m < trans.size(); ++m) {
    std::vector<int> v(H);
    for (int k = 0; k < H; ++k) v[k] = static_cast<int>(m >> (2 * k) & 3);
    list.clear();
    column_transitions_detail::enumerator{H, v, list}.enumTrans(0, 0, 0,
                                                                {0, 0, 0});
    trans[m].assign(list.begin(), list.end());
  }
  return trans;
}
