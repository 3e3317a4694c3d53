// ship_count: the number of placements of exactly q1, q2, q3 straight
// ships of sizes 1, 2, 3, not sharing a side, modulo 1000000007.
// Input: w (0..100) h (1..8), h rows ('.' open, 'o' forbidden, any other
// character required; characters after the w-th unread), q1 q2 q3 (0..5,
// 0..4, 0..3). Output: the count and "\n".
// Method: broken-profile sweep cell by cell over the numbered profile
// masks; successor numbers are looked up once per mask before the sweep,
// and the innermost loop runs over the ship numbers (a, b, d) with fixed
// source and target numbers: an addition over evenly spaced counts. A
// list position that was given no count is passed over, and each row's
// spent counts are cleared right after its sweep.
// Time O(w * h * S * (q1 + 1)(q2 + 1)(q3 + 1)), S <= 2314 masks per row,
// zero counts of a position that was given one included; memory about
// 18 MB of counts.
#include <cstdint>
#include <cstring>
#include <iostream>

#include "common/runner.hpp"
#include "ships/limits.hpp"
#include "ships/ship_field.hpp"
#include "ships/ship_permissions.hpp"
#include "ships/ship_profile.hpp"

namespace {

using namespace ship_cells;

constexpr int id_capacity = ships::indexed_id_capacity;
constexpr int max_rows = ships::max_height;

// Counts of one layer and row, indexed (a, b, d, mask number).
using row_counts =
    std::int32_t[ships::max_quota[0] + 1][ships::max_quota[1] + 1]
                [ships::max_quota[2] + 1][id_capacity];

cell_field field;
permissions allowed;
alignas(64) row_counts dp[2][max_rows];

// Successor numbers per (row, list position); -1 where the successor is
// not listed (such an entry belongs to a transition whose test fails).
std::int32_t zeroM[max_rows][id_capacity];
std::int32_t dec1[max_rows][id_capacity];
std::int32_t pr1[max_rows][id_capacity];
std::int32_t pr2[max_rows][id_capacity];
std::int32_t pr3[max_rows][id_capacity];
std::int32_t pd2[max_rows][id_capacity];
std::int32_t pd3[max_rows][id_capacity];

void fill_transitions(std::int32_t h, const state_lists &rowStates) {
  for (std::int32_t i = 0; i < h; ++i) {
    std::int32_t next = (i + 1) % h;
    for (std::size_t k = 0; k < rowStates[i].size(); ++k) {
      std::uint32_t m = rowStates[i][k];
      zeroM[i][k] = stateID(next, zeroMaskElement(m, i));
      dec1[i][k] = stateID(next, dec1MaskElement(m, i));
      pr1[i][k] = stateID(next, putShipRight(m, i, 1));
      pr2[i][k] = stateID(next, putShipRight(m, i, 2));
      pr3[i][k] = stateID(next, putShipRight(m, i, 3));
      pd2[i][k] = stateID((i + 2) % h, putShipS2Down(m, i));
      pd3[i][k] = stateID((i + 3) % h, putShipS3Down(m, i));
    }
  }
}

constexpr int ship_numbers = (ships::max_quota[0] + 1) *
                             (ships::max_quota[1] + 1) *
                             (ships::max_quota[2] + 1);

// One kind of transition over the ship numbers: the offsets in row_counts
// of the number-0 counts of every (a, b, d) in its range, in loop order
// (a, then b, then d), and how far its new ship moves a count.
struct spread_range {
  int n = 0;
  std::int32_t from[ship_numbers];
  std::int32_t shift = 0;
};

// The four ranges of a run's quotas: a transition that places no ship
// takes every (a, b, d) up to the quotas, one placing a ship of size s
// only those below the quota of size s.
struct spread_ranges {
  spread_range none, size1, size2, size3;
};

std::int32_t counts_offset(int a, int b, int d) {
  return static_cast<std::int32_t>(&dp[0][0][a][b][d][0] -
                                   &dp[0][0][0][0][0][0]);
}

spread_range make_range(quotas q, int da, int db, int dd) {
  spread_range r;
  for (int a = 0; a + da <= q.q1; ++a)
    for (int b = 0; b + db <= q.q2; ++b)
      for (int d = 0; d + dd <= q.q3; ++d)
        r.from[r.n++] = counts_offset(a, b, d);
  r.shift = counts_offset(da, db, dd);
  return r;
}

spread_ranges make_ranges(quotas q) {
  return {make_range(q, 0, 0, 0), make_range(q, 1, 0, 0),
          make_range(q, 0, 1, 0), make_range(q, 0, 0, 1)};
}

// Nonzero where a list position of a layer and row may hold a nonzero
// count: set for every target of a spread, cleared with the counts.
std::uint8_t live[2][max_rows][id_capacity];

// Adds the counts of list position k in `from` to those of position t in
// `to`, over every (a, b, d) of the range, zero counts included. Four sums
// are loaded and formed before any of them is stored: the counts lie apart
// and never overlap, and a load issued after an unresolved store to an
// unknown address would wait for it.
void spread(const std::int32_t *from, std::int32_t k, std::int32_t *to,
            std::int32_t t, const spread_range &r) {
  const std::int32_t *source = from + k;
  std::int32_t *target = to + r.shift + t;
  const std::int32_t *offset = r.from;
  auto sum = [](std::int32_t x, std::int32_t y) {
    const std::int32_t s = x + y;
    return s >= modulus ? s - modulus : s;
  };
  int j = 0;
  const int n = r.n;
  for (; j + 4 <= n; j += 4) {
    const std::int32_t o0 = offset[j], o1 = offset[j + 1], o2 = offset[j + 2],
                       o3 = offset[j + 3];
    const std::int32_t x0 = sum(target[o0], source[o0]),
                       x1 = sum(target[o1], source[o1]),
                       x2 = sum(target[o2], source[o2]),
                       x3 = sum(target[o3], source[o3]);
    target[o0] = x0;
    target[o1] = x1;
    target[o2] = x2;
    target[o3] = x3;
  }
  for (; j < n; ++j) addMod(target[offset[j]], source[offset[j]]);
}

// The counts s rows below row i of a field of h rows (later in this
// column, or row 0 of the next one) and their live positions.
struct target_row {
  std::int32_t *counts;
  std::uint8_t *live;
};

target_row target(std::int32_t h, std::int32_t i, std::int32_t s, int cur,
                  int nxt) {
  const int layer = i + s == h ? nxt : cur, row = (i + s) % h;
  return {&dp[layer][row][0][0][0][0], live[layer][row]};
}

void spread_to(const std::int32_t *from, std::int32_t k, target_row to,
               std::int32_t t, const spread_range &r) {
  to.live[t] = 1;
  spread(from, k, to.counts, t, r);
}

// Pushes every count of row i of column c forward, skipping the list
// positions that hold none; the field's permissions for a ship starting
// at that cell are read once.
void sweep_row(const cell_field &field, const permissions &p, std::int32_t c,
               std::int32_t i, const state_lists &rowStates,
               const spread_ranges &r, int cur, int nxt) {
  const std::int32_t h = field.h, f = field.code[i][c];
  const bool s1 = p.fieldS1[i][c], s2R = p.fieldS2R[i][c],
             s2D = p.fieldS2D[i][c], s3R = p.fieldS3R[i][c],
             s3D = p.fieldS3D[i][c];
  const std::int32_t *from = &dp[cur][i][0][0][0][0];
  const std::uint8_t *from_live = live[cur][i];
  const target_row to1 = target(h, i, 1, cur, nxt);
  const std::int32_t n = static_cast<std::int32_t>(rowStates[i].size());
  for (std::int32_t k = 0; k < n; ++k) {
    if (!from_live[k]) continue;
    std::uint32_t m = rowStates[i][k];
    std::uint32_t e = getMaskElement(m, i);
    if (f != cell_required && e <= 1)
      spread_to(from, k, to1, zeroM[i][k], r.none);
    else if (e >= 2 && f != cell_forbidden)
      spread_to(from, k, to1, dec1[i][k], r.none);
    if (s1 && maskS1(m, i)) spread_to(from, k, to1, pr1[i][k], r.size1);
    if (s2R && maskS2Right(m, i)) spread_to(from, k, to1, pr2[i][k], r.size2);
    if (s2D && maskS2Down(m, i))
      spread_to(from, k, target(h, i, 2, cur, nxt), pd2[i][k], r.size2);
    if (s3R && maskS3Right(m, i)) spread_to(from, k, to1, pr3[i][k], r.size3);
    if (s3D && maskS3Down(m, i))
      spread_to(from, k, target(h, i, 3, cur, nxt), pd3[i][k], r.size3);
  }
}

// Spent counts of row i of layer `layer` are cleared before they serve
// again: those of the listed numbers, within the quotas. Nothing is added
// to them in the rest of the column, so this is done right after the
// row's sweep, while its counts are still in cache.
void clear_row(std::int32_t i, std::size_t listed, int layer, quotas q) {
  for (int a = 0; a <= q.q1; ++a)
    for (int b = 0; b <= q.q2; ++b)
      for (int d = 0; d <= q.q3; ++d)
        std::memset(dp[layer][i][a][b][d], 0, sizeof(std::int32_t) * listed);
  std::memset(live[layer][i], 0, listed);
}

void solve() {
  read_size(field);
  state_lists rowStates = enumerate_states(field.h, id_capacity);
  read_field(field);
  fill_permissions(field, allowed);
  fill_transitions(field.h, rowStates);
  quotas q = read_quotas();
  const spread_ranges ranges = make_ranges(q);
  dp[0][0][0][0][0][0] = 1;
  live[0][0][0] = 1;
  for (std::int32_t c = 0; c < field.w; ++c) {
    int cur = c & 1, nxt = (c + 1) & 1;
    for (std::int32_t i = 0; i < field.h; ++i) {
      sweep_row(field, allowed, c, i, rowStates, ranges, cur, nxt);
      clear_row(i, rowStates[i].size(), cur, q);
    }
  }
  std::cout << sumCounts(dp[field.w & 1][0][q.q1][q.q2][q.q3],
                         rowStates[0].size())
            << "\n";
}

int run() {
  solve();
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("ship_count", run);
}
