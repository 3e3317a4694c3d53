// fleet_count: the number of placements of exactly Q1, Q2, Q3 straight
// ships of lengths 1, 2, 3, never sharing a side, modulo 1000000007.
// Input: W (any; <= 0 is no columns) H (0..8), H rows ('x' required, 'o'
// forbidden, any other character open; characters after the W-th unread),
// Q1 Q2 Q3 (0..5, 0..4, 0..3). Output: the count and "\n".
// Method: a sweep over the columns whose state is the column profile and
// the ships placed so far, applying each profile's whole-column
// transitions to counts in lazily reduced Montgomery residues. The state
// lists are kept in table-index order, so the states of one profile come
// together and each of its transitions is applied to all of them at once:
// only to the rows of ship numbers that hold a nonzero count and leave
// room for the transition's ships, four counts of one row at a time.
// Time O(W * (4^H / 64 + states * transitions)) for H >= 1: every column
// reads one bit per profile to list the profiles it reached (0 rows: no
// sweep). Memory: about 71 MB of fixed tables, of which a run touches the
// pages of the states it reaches; the touched part of the state lists
// (about 1.1 MB for 8 rows) and 4^H transition lists (about 10 MB for 8
// rows).
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <iterator>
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

// Bit p of word p / 64: profile p has a state marked in `found`, so only
// the blocks of those profiles are read when the list is made.
std::uint64_t reached[ships::profile_count / 64];

void mark_reached(std::uint32_t profile) {
  reached[profile / 64] |= std::uint64_t{1} << (profile % 64);
}

// Appends the states of `profile` marked in `found` to list `layer`, in
// table-index order, and clears their marks. The block is read a word at
// a time: many words hold no mark.
void collect_profile(int layer, std::uint32_t profile) {
  constexpr std::size_t word = sizeof(std::uint64_t);
  static_assert(ship_counts % word == 0);
  const std::size_t first = state_index(profile, 0, 0, 0);
  for (std::size_t at = first; at < first + ship_counts; at += word) {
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

// Lists the states marked in `found` as list `layer`, in table-index order,
// and clears their marks and the reached profiles.
void collect_states(int layer) {
  cntSt[layer] = 0;
  for (std::size_t w = 0; w < std::size(reached); ++w) {
    for (std::uint64_t bits = reached[w]; bits != 0; bits &= bits - 1)
      collect_profile(
          layer, static_cast<std::uint32_t>(64 * w + __builtin_ctzll(bits)));
    reached[w] = 0;
  }
}

// Sets every count of layer `layer` back to zero: only the states of its
// list can hold one.
void clear_layer(int layer) {
  for (int i = 0; i < cntSt[layer]; ++i) dp[layer][states[layer][i]] = ModInt();
}

// A profile's block of 120 counts is 30 rows of K3 = 4 counts, one row
// per (k1, k2): row r = k1 * K2 + k2 holds k3 = 0 .. 3. A row is one
// 16-byte vector, and its `found` marks one 32-bit word.
static_assert(K3 == 4);
constexpr int block_rows = K1 * K2;
using Lanes = std::uint32_t __attribute__((vector_size(16)));
using SignedLanes = std::int32_t __attribute__((vector_size(16)));

// The rows (k1, k2) of a block with room for n1 and n2 more ships of
// lengths 1 and 2, one bit per row, by (n1, n2).
struct RowBoxes {
  std::uint32_t at[K1][K2] = {};

  constexpr RowBoxes() {
    for (int n1 = 0; n1 < K1; ++n1)
      for (int n2 = 0; n2 < K2; ++n2)
        for (int k1 = 0; k1 + n1 < K1; ++k1)
          for (int k2 = 0; k2 + n2 < K2; ++k2)
            at[n1][n2] |= std::uint32_t{1} << (k1 * K2 + k2);
  }
};
constexpr RowBoxes row_boxes;

// The registered states of one profile with a nonzero count: a run of
// consecutive records of the index-ordered list.
struct Group {
  std::uint32_t profile = 0;
  std::uint32_t live_rows = 0;    // rows holding a nonzero count
  std::uint32_t live[block_rows]; // byte k3 of row r: 1 where nonzero
  const ModInt *from;             // the profile's block in layer cur
};

// Takes the states of list `layer` from position i on that share the
// profile of the first, and that profile; returns the position after them.
// The list is increasing, so they are the indices below the next profile's.
int take_group(int layer, int i, Group &group) {
  const std::uint32_t first = states[layer][i] / ship_counts * ship_counts;
  const std::uint32_t end = first + ship_counts;
  group.profile = first / ship_counts;
  group.live_rows = 0;
  std::fill(std::begin(group.live), std::end(group.live), 0u);
  group.from = dp[layer] + first;
  for (; i < cntSt[layer] && states[layer][i] < end; ++i) {
    const std::uint32_t index = states[layer][i];
    if (dp[layer][index] == ModInt()) continue;
    const std::uint32_t k = index - first;
    group.live_rows |= std::uint32_t{1} << (k / K3);
    group.live[k / K3] |= std::uint32_t{1} << (8 * (k % K3));
  }
  return i;
}

// The lazy addition of the residue type, four counts at once.
Lanes add_lanes(Lanes a, Lanes b) {
  constexpr std::uint32_t mod2 = ModInt::mod2;
  const Lanes t = a + b - mod2;
  return t + (reinterpret_cast<Lanes>(reinterpret_cast<SignedLanes>(t) >> 31) &
              mod2);
}

// A row of counts moved A3 places up (k3 -> k3 + A3), zeros below; the
// counts pushed past k3 = 3 exceed the bound and drop out.
template <int A3> Lanes shifted(Lanes row) {
  const Lanes zero = {0, 0, 0, 0};
  if constexpr (A3 == 0) return row;
  if constexpr (A3 == 1) return __builtin_shufflevector(row, zero, 4, 0, 1, 2);
  if constexpr (A3 == 2) return __builtin_shufflevector(row, zero, 4, 4, 0, 1);
  if constexpr (A3 == 3) return __builtin_shufflevector(row, zero, 4, 4, 4, 0);
}

// Applies transition t, into layer nxt, to the rows of the group in
// `rows`: each source row goes whole to its target row, the k3 that leave
// no room for t's ships shifted out.
template <int A3>
void apply(const Trans &t, const Group &group, std::uint32_t rows, int nxt) {
  const std::size_t base = state_index(t.nextMask, t.added[0], t.added[1], 0);
  const ModInt *from = group.from;
  const std::uint32_t *live = group.live;
  ModInt *to = dp[nxt] + base;
  unsigned char *mark = found + base;
  for (; rows != 0; rows &= rows - 1) {
    const int r = __builtin_ctz(rows);
    Lanes source, target;
    std::memcpy(&source, from + K3 * r, sizeof source);
    std::memcpy(&target, to + K3 * r, sizeof target);
    target = add_lanes(target, shifted<A3>(source));
    std::memcpy(static_cast<void *>(to + K3 * r), &target, sizeof target);
    std::uint32_t marks;
    std::memcpy(&marks, mark + K3 * r, sizeof marks);
    marks |= live[r] << (8 * A3);
    std::memcpy(mark + K3 * r, &marks, sizeof marks);
  }
}

// Applies transition t to the live rows of the group with room for its
// ships of lengths 1 and 2; those of length 3 are handled inside a row.
void apply(const Trans &t, const Group &group, int nxt) {
  if (t.added[0] >= K1 || t.added[1] >= K2) return;
  const std::uint32_t rows =
      group.live_rows & row_boxes.at[t.added[0]][t.added[1]];
  if (rows == 0) return;
  mark_reached(static_cast<std::uint32_t>(t.nextMask));
  switch (t.added[2]) {
  case 0:
    return apply<0>(t, group, rows, nxt);
  case 1:
    return apply<1>(t, group, rows, nxt);
  case 2:
    return apply<2>(t, group, rows, nxt);
  case 3:
    return apply<3>(t, group, rows, nxt);
  default:
    return; // more ships of length 3 than any count allows
  }
}

// The target blocks of a profile's transitions lie scattered over the
// layer, so each is fetched a few transitions before it is added to.
constexpr std::size_t prefetch_distance = 4;

void prefetch_target(const Trans &t, int nxt) {
  constexpr int line = 64;
  const std::size_t first = state_index(t.nextMask, 0, 0, 0);
  const char *counts = reinterpret_cast<const char *>(dp[nxt] + first);
  for (std::size_t at = 0; at < sizeof(ModInt) * ship_counts; at += line)
    __builtin_prefetch(counts + at, 1);
  for (std::size_t at = 0; at < ship_counts; at += line)
    __builtin_prefetch(found + first + at, 1);
}

// Pushes every registered state of layer cur through column c. The list is
// in table-index order, so the states of one profile come together: each
// transition of that profile is tested against the column's marks once and
// then applied to the states it fits, whose targets share a few cache
// lines.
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
    if (group.live_rows == 0) continue;
    const std::vector<Trans> &list = trans[group.profile];
    for (std::size_t j = 0; j < list.size(); ++j) {
      if (j + prefetch_distance < list.size())
        prefetch_target(list[j + prefetch_distance], nxt);
      const Trans &t = list[j];
      if (!(t.occMask & mustFree) && (t.occMask & mustOcc) == mustOcc)
        apply(t, group, nxt);
    }
  }
  collect_states(nxt);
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
