// ship_count: the number of placements of exactly q1, q2, q3 straight
// ships of sizes 1, 2, 3, not sharing a side, modulo 1000000007.
// Input: w (0..100) h (1..8), h rows ('.' open, 'o' forbidden, any other
// character required; characters after the w-th unread), q1 q2 q3 (0..5,
// 0..4, 0..3). Output: the count and "\n".
// Method: broken-profile sweep cell by cell over the numbered profile
// masks; successor numbers are looked up once per mask before the sweep,
// and the innermost loop runs over the ship numbers (a, b, d) with fixed
// source and target numbers: an addition over evenly spaced counts.
// Time O(w * h * S * (q1 + 1)(q2 + 1)(q3 + 1)), S <= 2314 masks per row,
// zero counts included; memory about 18 MB of counts.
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
row_counts dp[2][max_rows];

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

// Adds from[a][b][d][k] to to[a + da][b + db][d + dd][t] for every
// a < na, b < nb, d < nd.
void spread(const row_counts &from, std::int32_t k, row_counts &to,
            std::int32_t t, int da, int db, int dd, int na, int nb, int nd) {
  for (int a = 0; a < na; ++a)
    for (int b = 0; b < nb; ++b)
      for (int d = 0; d < nd; ++d)
        addMod(to[a + da][b + db][d + dd][t], from[a][b][d][k]);
}

// The counts s rows below row i of a field of h rows: later in this
// column, or row 0 of the next one.
row_counts &target(std::int32_t h, std::int32_t i, std::int32_t s, int cur,
                   int nxt) {
  return dp[i + s == h ? nxt : cur][(i + s) % h];
}

// Pushes every count of row i of column c forward; the field's
// permissions for a ship starting at that cell are read once.
void sweep_row(const cell_field &field, const permissions &p, std::int32_t c,
               std::int32_t i, const state_lists &rowStates, quotas q, int cur,
               int nxt) {
  const std::int32_t h = field.h, f = field.code[i][c];
  const bool s1 = p.fieldS1[i][c], s2R = p.fieldS2R[i][c],
             s2D = p.fieldS2D[i][c], s3R = p.fieldS3R[i][c],
             s3D = p.fieldS3D[i][c];
  const row_counts &from = dp[cur][i];
  row_counts &to1 = target(h, i, 1, cur, nxt);
  int na = q.q1 + 1, nb = q.q2 + 1, nd = q.q3 + 1;
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(rowStates[i].size());
       ++k) {
    std::uint32_t m = rowStates[i][k];
    std::uint32_t e = getMaskElement(m, i);
    if (f != cell_required && e <= 1)
      spread(from, k, to1, zeroM[i][k], 0, 0, 0, na, nb, nd);
    else if (e >= 2 && f != cell_forbidden)
      spread(from, k, to1, dec1[i][k], 0, 0, 0, na, nb, nd);
    if (s1 && maskS1(m, i))
      spread(from, k, to1, pr1[i][k], 1, 0, 0, q.q1, nb, nd);
    if (s2R && maskS2Right(m, i))
      spread(from, k, to1, pr2[i][k], 0, 1, 0, na, q.q2, nd);
    if (s2D && maskS2Down(m, i))
      spread(from, k, target(h, i, 2, cur, nxt), pd2[i][k], 0, 1, 0, na, q.q2,
             nd);
    if (s3R && maskS3Right(m, i))
      spread(from, k, to1, pr3[i][k], 0, 0, 1, na, nb, q.q3);
    if (s3D && maskS3Down(m, i))
      spread(from, k, target(h, i, 3, cur, nxt), pd3[i][k], 0, 0, 1, na, nb,
             q.q3);
  }
}

// Spent counts of layer `layer` are cleared before it serves again.
void clear_layer(std::int32_t h, int layer, quotas q) {
  for (std::int32_t r = 0; r < h; ++r)
    for (int a = 0; a <= q.q1; ++a)
      for (int b = 0; b <= q.q2; ++b)
        std::memset(dp[layer][r][a][b], 0,
                    sizeof(std::int32_t) * id_capacity * (q.q3 + 1));
}

void solve() {
  read_size(field);
  state_lists rowStates = enumerate_states(field.h, id_capacity);
  read_field(field);
  fill_permissions(field, allowed);
  fill_transitions(field.h, rowStates);
  quotas q = read_quotas();
  dp[0][0][0][0][0][0] = 1;
  for (std::int32_t c = 0; c < field.w; ++c) {
    int cur = c & 1, nxt = (c + 1) & 1;
    for (std::int32_t i = 0; i < field.h; ++i)
      sweep_row(field, allowed, c, i, rowStates, q, cur, nxt);
    clear_layer(field.h, cur, q);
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
