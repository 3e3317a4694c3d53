// fleet_count: the number of placements of exactly Q1, Q2, Q3 straight
// ships of lengths 1, 2, 3, never sharing a side, modulo 1000000007.
// Input: W (any; <= 0 is no columns) H (0..8), H rows ('x' required, 'o'
// forbidden, any other character open; characters after the W-th unread),
// Q1 Q2 Q3 (0..5, 0..4, 0..3). Output: the count and "\n".
// Method: a sweep over the columns whose state is the column profile and
// the ships placed so far, applying each profile's whole-column
// transitions to counts in lazily reduced Montgomery residues.
// Time O(W * (65,536 * 120 + states * transitions)) for H >= 1: every
// column clears a whole layer of the fixed tables, whatever the height
// (0 rows: no sweep). Memory: about 71 MB
// of fixed tables, the touched part of the state lists (about 4.5 MB for 8
// rows) and 4^H transition lists (about 10 MB for 8 rows).
// Status: tests/ships cases_column.txt, bad_input*.txt, limits_tokens_test,
// differential.ships (brute force, cell family, 1000+ columns), stress
// problem ships.
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"
#include "common/runner.hpp"
#include "ships/column_transitions.hpp"
#include "ships/field_input.hpp"
#include "ships/fleet_limits.hpp"
#include "ships/lazy_montgomery_mod_int.hpp"

namespace {

using ModInt = LazyMontgomeryModInt<ships::count_modulus>;

constexpr int K1 = ships::max_quota[0] + 1;
constexpr int K2 = ships::max_quota[1] + 1;
constexpr int K3 = ships::max_quota[2] + 1;

struct State {
  std::int32_t profile, k1, k2, k3;
};

// Counts per layer, profile and ships placed so far (k3 fastest).
ModInt dp[2][ships::profile_count][K1][K2][K3];
// Nonzero once a state is in the list of the layer being built.
unsigned char found[ships::profile_count][K1][K2][K3];
State states[2][ships::state_capacity];
std::int32_t cntSt[2];

void read_field(int &W, int &H, std::vector<std::string> &lines, int quota[3]) {
  W = common::read_int32(ships::width_item);
  H = common::read_int32(ships::height_item);
  common::check_range(H, 0, ships::max_height, ships::height_item);
  for (int k = 0; k < H; ++k) lines.push_back(ships::read_row(k, W));
  for (int len = 1; len <= 3; ++len)
    quota[len - 1] = ships::read_quota(len, ships::max_quota[len - 1]);
}

void add_state(int layer, std::int32_t profile, int k1, int k2, int k3) {
  // Distinct reachable states stay below the capacity for every height
  // (an open field of 8 rows reaches 141,548 per column at most).
  assert(cntSt[layer] < ships::state_capacity);
  states[layer][cntSt[layer]++] = {profile, k1, k2, k3};
}

// Pushes every registered state of layer cur through column c.
void sweep_column(const std::vector<std::vector<Trans>> &trans,
                  const std::vector<std::string> &lines, int c, int cur,
                  int nxt) {
  std::memset(dp[nxt], 0, sizeof dp[nxt]);
  std::memset(found, 0, sizeof found);
  cntSt[nxt] = 0;
  std::int32_t mustFree = 0, mustOcc = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k][c] == 'o') mustFree |= 1 << k;
    if (lines[k][c] == 'x') mustOcc |= 1 << k;
  }
  for (int i = 0; i < cntSt[cur]; ++i) {
    const State s = states[cur][i];
    const ModInt v = dp[cur][s.profile][s.k1][s.k2][s.k3];
    if (v == ModInt()) continue;
    for (const Trans &t : trans[s.profile]) {
      const int k1 = s.k1 + t.added[0], k2 = s.k2 + t.added[1],
                k3 = s.k3 + t.added[2];
      if (k2 >= K2 || k1 >= K1 || k3 >= K3) continue;
      if ((t.occMask & mustFree) || (t.occMask & mustOcc) != mustOcc) continue;
      if (!found[t.nextMask][k1][k2][k3]) {
        found[t.nextMask][k1][k2][k3] = 1;
        add_state(nxt, t.nextMask, k1, k2, k3);
      }
      dp[nxt][t.nextMask][k1][k2][k3] += v;
    }
  }
}

int run() {
  int W = 0, H = 0, quota[3];
  std::vector<std::string> lines;
  read_field(W, H, lines, quota);
  const auto trans = buildTrans(H);

  dp[0][0][0][0][0] = ModInt(1);
  states[0][0] = {0, 0, 0, 0};
  cntSt[0] = 1;
  int final_layer = 0;
  // A field of no rows has no cells: every column would only carry the
  // seed on through its one empty transition, and a width of 2^31 - 1
  // would take weeks of clearing, so it is not swept.
  if (W > 0 && H > 0) {
    int cur = 0, nxt = 1;
    for (int c = 0; c < W; ++c) {
      sweep_column(trans, lines, c, cur, nxt);
      if (c == W - 1)
        final_layer = nxt;
      else
        std::swap(cur, nxt);
    }
  }

  // Only profiles whose rows are all free or blocked: no horizontal ship
  // runs past the last column.
  ModInt answer(0);
  for (int m = 0; m < 1 << H; ++m) {
    std::int32_t profile = 0;
    for (int k = 0; k < H; ++k) profile |= (m >> k & 1) << (2 * k);
    answer += dp[final_layer][profile][quota[0]][quota[1]][quota[2]];
  }
  std::cout << answer.val() << "\n";
  return 0;
}

} // namespace

int main() {
  common::input_only_console_setup();
  return common::run_on_large_stack("fleet_count", run);
}
