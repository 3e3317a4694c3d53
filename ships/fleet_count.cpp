// fleet_count: the number of placements of exactly Q1, Q2, Q3 straight
// ships of lengths 1, 2, 3, never sharing a side, modulo 1000000007.
// Input: W (any; <= 0 is no columns) H (0..8), H rows ('x' required, 'o'
// forbidden, any other character open; characters after the W-th unread),
// Q1 Q2 Q3 (0..5, 0..4, 0..3). Output: the count and "\n".
// Method: a sweep over the columns whose state is the column profile and
// the ships placed so far, applying each profile's whole-column
// transitions to counts in lazily reduced Montgomery residues. The state
// lists are kept in table-index order, so the states of one profile come
// together and each of its transitions is applied to all of them at once.
// Time O(W * (4^H * 120 / 8 + states * transitions)) for H >= 1: every
// column reads the marks of 4^H profiles a word at a time (0 rows: no
// sweep). Memory: about 71 MB of fixed tables, of which a run touches the
// pages of the states it reaches; the touched part of the state lists
// (about 1.1 MB for 8 rows) and 4^H transition lists (about 10 MB for 8
// rows).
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
#include "ships/lazy_montgomery_mod_int.hpp"
#include "ships/limits.hpp"

namespace {

using ModInt = LazyMontgomeryModInt<ships::count_modulus>;

constexpr int K1 = ships::max_quota[0] + 1;
constexpr int K2 = ships::max_quota[1] + 1;
constexpr int K3 = ships::max_quota[2] + 1;

constexpr int ship_counts = K1 * K2 * K3; // (k1, k2, k3) per profile

// A state's place in a layer: profile, then k1, k2, k3, the last fastest.
constexpr std::size_t state_index(std::int32_t profile, int k1, int k2,
                                  int k3) {
  return static_cast<std::size_t>(profile) * ship_counts +
         static_cast<std::size_t>((k1 * K2 + k2) * K3 + k3);
}

// Counts per layer and state.
ModInt dp[2][ships::profile_count * ship_counts];
// Nonzero once a state is in the list of the layer being built.
unsigned char found[ships::profile_count * ship_counts];
// The states of each layer by their state_index, in increasing order.
std::uint32_t states[2][ships::state_capacity];
std::int32_t cntSt[2];

void read_field(int &W, int &H, std::vector<std::string> &lines, int quota[3]) {
  W = common::read_int32(ships::width_item);
  H = common::read_int32(ships::height_item);
  common::check_range(H, 0, ships::max_height, ships::height_item);
  for (int k = 0; k < H; ++k) lines.push_back(ships::read_row(k, W));
  for (int len = 1; len <= 3; ++len)
    quota[len - 1] = ships::read_quota(len, ships::max_quota[len - 1]);
}

void add_state(int layer, std::uint32_t index) {
  // Distinct reachable states stay below the capacity for every height
  // (an open field of 8 rows reaches 141,548 per column at most).
  assert(cntSt[layer] < ships::state_capacity);
  states[layer][cntSt[layer]++] = index;
}

// Lists the states marked in `found` as list `layer`, in table-index order,
// and clears their marks. Only the first `profiles` profiles can be marked.
// The table is read a word at a time: most words hold no mark.
void collect_states(int layer, std::size_t profiles) {
  constexpr std::size_t word = sizeof(std::uint64_t);
  static_assert(ship_counts % word == 0);
  cntSt[layer] = 0;
  for (std::size_t at = 0; at < profiles * ship_counts; at += word) {
    std::uint64_t marks;
    std::memcpy(&marks, found + at, word);
    if (marks == 0) continue;
    std::memset(found + at, 0, word);
    for (std::size_t b = 0; b < word; ++b) {
      if (marks >> (8 * b) & 0xff)
        add_state(layer, static_cast<std::uint32_t>(at + b));
    }
  }
}

// Sets every count of layer `layer` back to zero: only the states of its
// list can hold one.
void clear_layer(int layer) {
  for (int i = 0; i < cntSt[layer]; ++i) dp[layer][states[layer][i]] = ModInt();
}

// Ship numbers packed one per byte (k1 lowest), so that adding a
// transition's new ships and testing all three bounds takes one addition
// and one mask: a byte above its bound carries into its top bit.
constexpr std::uint32_t packed(int k1, int k2, int k3) {
  return static_cast<std::uint32_t>(k1 | k2 << 8 | k3 << 16);
}
constexpr std::uint32_t over_bounds = packed(0x80, 0x80, 0x80);
constexpr std::uint32_t bound_bias =
    packed(0x7f - (K1 - 1), 0x7f - (K2 - 1), 0x7f - (K3 - 1));

// The registered states of one profile with a nonzero count: a run of
// consecutive records of the index-ordered list.
struct Group {
  std::uint32_t profile = 0;
  int size = 0;
  std::uint32_t ships[ship_counts]; // packed k1, k2, k3
  std::int32_t offset[ship_counts]; // state_index within the profile
  ModInt value[ship_counts];
};

// Takes the states of list `layer` from position i on that share the
// profile of the first, and that profile; returns the position after them.
// The list is increasing, so they are the indices below the next profile's.
int take_group(int layer, int i, Group &group) {
  const std::uint32_t first = states[layer][i] / ship_counts * ship_counts;
  const std::uint32_t end = first + ship_counts;
  group.profile = first / ship_counts;
  group.size = 0;
  for (; i < cntSt[layer] && states[layer][i] < end; ++i) {
    const std::uint32_t index = states[layer][i];
    const ModInt v = dp[layer][index];
    if (v == ModInt()) continue;
    const int k = static_cast<int>(index - first);
    group.ships[group.size] = packed(k / (K2 * K3), k / K3 % K2, k % K3);
    group.offset[group.size] = k;
    group.value[group.size++] = v;
  }
  return i;
}

// Applies transition t to every state of the group, into layer nxt.
void apply(const Trans &t, const Group &group, int nxt) {
  const std::uint32_t room =
      packed(t.added[0], t.added[1], t.added[2]) + bound_bias;
  const std::size_t base =
      state_index(t.nextMask, t.added[0], t.added[1], t.added[2]);
  ModInt *to = dp[nxt] + base;
  unsigned char *mark = found + base;
  for (int g = 0; g < group.size; ++g) {
    if ((group.ships[g] + room) & over_bounds) continue;
    mark[group.offset[g]] = 1;
    to[group.offset[g]] += group.value[g];
  }
}

// Pushes every registered state of layer cur through column c. The list is
// in table-index order, so the states of one profile come together: each
// transition of that profile is tested against the column's marks once and
// then applied to all of them, whose targets share a few cache lines.
void sweep_column(const std::vector<std::vector<Trans>> &trans,
                  const std::vector<std::string> &lines, int c, int cur,
                  int nxt) {
  clear_layer(nxt);
  std::int32_t mustFree = 0, mustOcc = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k][c] == 'o') mustFree |= 1 << k;
    if (lines[k][c] == 'x') mustOcc |= 1 << k;
  }
  Group group;
  for (int i = 0; i < cntSt[cur];) {
    i = take_group(cur, i, group);
    if (group.size == 0) continue;
    for (const Trans &t : trans[group.profile])
      if (!(t.occMask & mustFree) && (t.occMask & mustOcc) == mustOcc)
        apply(t, group, nxt);
  }
  collect_states(nxt, trans.size());
}

int run() {
  int W = 0, H = 0, quota[3];
  std::vector<std::string> lines;
  read_field(W, H, lines, quota);
  const auto trans = buildTrans(H);

  dp[0][state_index(0, 0, 0, 0)] = ModInt(1);
  states[0][0] = state_index(0, 0, 0, 0);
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
    answer +=
        dp[final_layer][state_index(profile, quota[0], quota[1], quota[2])];
  }
  std::cout << answer.val() << "\n";
  return 0;
}

} // namespace

int main() {
  common::input_only_console_setup();
  return common::run_on_large_stack("fleet_count", run);
}
