// Method floors of the ship counters: the least each method costs, written
// as a lean loop without the solvers' framework (no checked reading, no
// fixed global tables, no state lists), so that a solver's time divided by
// its floor's shows what its own structure adds to the method.
//
//   fleet_count_floor: the sweep over the columns, state = column profile
//     and ships placed so far; each profile's whole-column fillings are
//     enumerated once and applied to the box of ship numbers they leave
//     room for.
//   ship_count_floor: the sweep cell by cell over the reachable profile
//     masks of each row, successors numbered once per mask, ship numbers
//     innermost and contiguous.
//
// Each takes the whole input text ("W H row... Q1 Q2 Q3", valid for the
// solver it stands for) and returns what that solver prints: the count
// modulo 1000000007 and "\n". Input outside the limits is not checked.
// At the end, for bench/floor: the read floor's reading of the input and
// the list of the method floors.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace bench_floor {
namespace ships_detail {

constexpr std::uint32_t mod = 1000000007;
constexpr int K1 = 6, K2 = 5, K3 = 4, boxes = K1 * K2 * K3;

inline void add_to(std::uint32_t &a, std::uint32_t b) {
  a += b;
  if (a >= mod) a -= mod;
}

// Four counts of one (k1, k2), k3 = 0 .. 3, added as one vector.
using lanes = std::uint32_t __attribute__((vector_size(16)));

inline lanes add_lanes(lanes a, lanes b) {
  const lanes t = a + b;
  return t - ((t >= mod) & mod);
}

struct field {
  long long w = 0;
  int h = 0;
  std::vector<std::string> rows;
  int q[3] = {0, 0, 0};
};

inline field read(const std::string &input) {
  std::istringstream in(input);
  field f;
  in >> f.w >> f.h;
  f.rows.resize(f.h);
  for (auto &r : f.rows) in >> r;
  in >> f.q[0] >> f.q[1] >> f.q[2];
  return f;
}

// The rows (k1, k2) of a block, one bit each (bit k1 * K2 + k2), that
// hold a nonzero count.
inline std::uint32_t nonzero_rows(const std::uint32_t *from) {
  std::uint32_t rows = 0;
  for (int r = 0; r < K1 * K2; ++r)
    if (from[K3 * r] | from[K3 * r + 1] | from[K3 * r + 2] | from[K3 * r + 3])
      rows |= 1u << r;
  return rows;
}

// The rows with room for a1 more ships of length 1 and a2 of length 2.
inline std::uint32_t box_rows(int a1, int a2) {
  std::uint32_t rows = 0;
  for (int k1 = 0; k1 < K1 - a1; ++k1)
    for (int k2 = 0; k2 < K2 - a2; ++k2) rows |= 1u << (k1 * K2 + k2);
  return rows;
}

// Adds the rows `rows` of `from` to `to`, shifted by (a1, a2, a3): the
// counts of a row moved up a3 places (those pushed past k3 = 3 drop out).
inline void add_box(const std::uint32_t *from, std::uint32_t *to,
                    std::uint32_t rows, int a1, int a2, int a3) {
  const lanes zero = {0, 0, 0, 0};
  to += (a1 * K2 + a2) * K3;
  for (; rows != 0; rows &= rows - 1) {
    const int at = K3 * __builtin_ctz(rows);
    lanes v, t;
    __builtin_memcpy(&v, from + at, sizeof v);
    __builtin_memcpy(&t, to + at, sizeof t);
    if (a3 == 1) v = __builtin_shufflevector(v, zero, 4, 0, 1, 2);
    if (a3 == 2) v = __builtin_shufflevector(v, zero, 4, 4, 0, 1);
    if (a3 == 3) v = __builtin_shufflevector(v, zero, 4, 4, 4, 0);
    t = add_lanes(t, v);
    __builtin_memcpy(to + at, &t, sizeof t);
  }
}

// One filling of a column: profile handed on, covered cells, new ships.
struct filling {
  std::uint32_t next, covered;
  int added[3];
};

// Every filling of a column of profile v (2 bits a row: 0 free, 1 blocked,
// 2 last cell of a horizontal ship, 3 a horizontal ship running on).
inline void fillings(int h, const std::vector<int> &v, int i,
                     std::uint32_t next, std::uint32_t covered,
                     std::array<int, 3> added, std::vector<filling> &out) {
  if (i >= h) {
    out.push_back({next, covered, {added[0], added[1], added[2]}});
    return;
  }
  if (v[i] != 0) {
    fillings(h, v, i + 1, next | std::uint32_t(v[i] - 1) << (2 * i),
             v[i] >= 2 ? covered | 1u << i : covered, added, out);
    return;
  }
  fillings(h, v, i + 1, next, covered, added, out);
  if (i > 0 && v[i - 1] >= 2) return;
  if (i + 1 == h || v[i + 1] <= 1)
    for (int len = 2; len <= 3; ++len) {
      auto more = added;
      ++more[len - 1];
      fillings(h, v, i + 2, next | std::uint32_t(len) << (2 * i),
               covered | 1u << i, more, out);
    }
  for (int j = 1; j <= 3 && i + j <= h && v[i + j - 1] == 0; ++j) {
    next |= 1u << (2 * (i + j - 1));
    covered |= 1u << (i + j - 1);
    if (i + j == h || v[i + j] <= 1) {
      auto more = added;
      ++more[j - 1];
      fillings(h, v, i + j + 1, next, covered, more, out);
    }
  }
}

} // namespace ships_detail

inline std::string fleet_count_floor(const std::string &input) {
  using namespace ships_detail;
  const field f = read(input);
  const std::size_t profiles = std::size_t{1} << (2 * f.h);
  std::vector<std::vector<filling>> fill(profiles);
  for (std::size_t m = 0; m < profiles; ++m) {
    std::vector<int> v(f.h);
    for (int k = 0; k < f.h; ++k) v[k] = int(m >> (2 * k) & 3);
    fillings(f.h, v, 0, 0, 0, {0, 0, 0}, fill[m]);
  }
  std::uint32_t room[K1][K2];
  for (int a1 = 0; a1 < K1; ++a1)
    for (int a2 = 0; a2 < K2; ++a2) room[a1][a2] = box_rows(a1, a2);
  std::vector<std::uint32_t> cur(profiles * boxes), nxt(profiles * boxes);
  std::vector<std::uint32_t> live{0}, reached;
  std::vector<char> seen(profiles);
  cur[0] = 1;
  for (long long c = 0; f.h > 0 && c < f.w; ++c) {
    std::uint32_t forbid = 0, need = 0;
    for (int k = 0; k < f.h; ++k) {
      if (f.rows[k][c] == 'o') forbid |= 1u << k;
      if (f.rows[k][c] == 'x') need |= 1u << k;
    }
    reached.clear();
    for (std::uint32_t p : live) {
      const std::uint32_t nonzero = nonzero_rows(&cur[p * boxes]);
      for (const filling &t : fill[p]) {
        if ((t.covered & forbid) || (t.covered & need) != need) continue;
        if (t.added[0] >= K1 || t.added[1] >= K2 || t.added[2] >= K3) continue;
        const std::uint32_t rows = nonzero & room[t.added[0]][t.added[1]];
        if (rows == 0) continue;
        if (!seen[t.next]) seen[t.next] = 1, reached.push_back(t.next);
        add_box(&cur[p * boxes], &nxt[t.next * boxes], rows, t.added[0],
                t.added[1], t.added[2]);
      }
    }
    for (std::uint32_t p : live) std::fill_n(&cur[p * boxes], boxes, 0u);
    for (std::uint32_t p : reached) seen[p] = 0;
    cur.swap(nxt);
    live.swap(reached);
  }
  std::uint32_t sum = 0;
  for (std::uint32_t m = 0; m < (1u << f.h); ++m) {
    std::uint32_t p = 0;
    for (int k = 0; k < f.h; ++k) p |= (m >> k & 1) << (2 * k);
    add_to(sum, cur[p * boxes + (f.q[0] * K2 + f.q[1]) * K3 + f.q[2]]);
  }
  return std::to_string(sum) + "\n";
}

namespace ships_detail {

// The profile of the cell sweep: 2 bits per row (0 free, 1 must stay
// empty, 2 last cell of a horizontal ship, 3 its middle cell).
inline std::uint32_t el(std::uint32_t m, int i) {
  return i < 8 ? m >> (2 * i) & 3 : 0;
}
inline bool start_ok(std::uint32_t m, int i, int len) { // a ship of len rows
  if (i + len > 8) return false;
  if (i > 0 && el(m, i - 1) != 0) return false;
  for (int r = i; r < i + len; ++r)
    if (el(m, r) != 0) return false;
  return el(m, i + len) <= 1;
}

// The successors of mask m at row i: (mask, rows advanced, ship size or 0).
struct step {
  std::uint32_t mask;
  int rows, size;
};
inline int steps(std::uint32_t m, int i, step out[6]) {
  int n = 0;
  const std::uint32_t e = el(m, i);
  out[n++] = {e >= 2 ? m - (1u << (2 * i)) : m & ~(3u << (2 * i)), 1, 0};
  if (start_ok(m, i, 1)) {
    for (std::uint32_t len = 1; len <= 3; ++len)
      out[n++] = {m | len << (2 * i), 1, int(len)};
    if (start_ok(m, i, 2)) out[n++] = {m | 5u << (2 * i), 2, 2};
    if (start_ok(m, i, 3)) out[n++] = {m | 21u << (2 * i), 3, 3};
  }
  return n;
}

} // namespace ships_detail

inline std::string ship_count_floor(const std::string &input) {
  using namespace ships_detail;
  const field f = read(input);
  const int h = f.h, w = int(f.w);
  // Reachable (row, mask) pairs, numbered per row in ascending order.
  std::vector<std::vector<char>> seen(h, std::vector<char>(1 << 16));
  std::vector<std::pair<int, std::uint32_t>> todo{{0, 0}};
  seen[0][0] = 1;
  while (!todo.empty()) {
    auto [i, m] = todo.back();
    todo.pop_back();
    step s[6];
    for (int j = 0, n = steps(m, i, s); j < n; ++j) {
      const int r = (i + s[j].rows) % h;
      if (!seen[r][s[j].mask])
        seen[r][s[j].mask] = 1, todo.push_back({r, s[j].mask});
    }
  }
  std::vector<std::vector<std::uint32_t>> masks(h);
  std::vector<std::vector<int>> id(h, std::vector<int>(1 << 16, -1));
  for (int r = 0; r < h; ++r)
    for (std::uint32_t m = 0; m < (1u << 16); ++m)
      if (seen[r][m]) id[r][m] = int(masks[r].size()), masks[r].push_back(m);
  // Successor numbers per (row, position): kind 0 empty/advance, then the
  // placements size 1, 2 right, 3 right, 2 down, 3 down.
  struct move {
    int to, rows, size, kind;
  };
  std::vector<std::vector<std::vector<move>>> moves(h);
  for (int i = 0; i < h; ++i)
    for (std::uint32_t m : masks[i]) {
      step s[6];
      std::vector<move> list;
      for (int j = 0, n = steps(m, i, s); j < n; ++j)
        list.push_back(
            {id[(i + s[j].rows) % h][s[j].mask], s[j].rows, s[j].size, j});
      moves[i].push_back(list);
    }
  std::size_t longest = 0;
  for (auto &l : masks) longest = std::max(longest, l.size());
  // counts[layer][row][position][(a, b, d)], ship numbers contiguous.
  const std::size_t row_size = longest * boxes;
  std::vector<std::uint32_t> counts(2 * h * row_size);
  std::vector<char> live(2 * h * longest);
  auto at = [&](int layer, int row) { return (layer * h + row) * row_size; };
  auto live_at = [&](int layer, int row) {
    return (layer * h + row) * longest;
  };
  counts[at(0, 0)] = 1;
  live[live_at(0, 0)] = 1;
  auto code = [&](int r, int c) {
    const char ch = f.rows[r][c];
    return ch == '.' ? 0 : ch == 'o' ? 1 : 2;
  };
  // The rows (a, b) with room for da and db more ships within the quotas;
  // counts of d above its quota are carried along in their lanes but never
  // reach the answer.
  std::uint32_t room[2][2] = {};
  for (int da = 0; da < 2; ++da)
    for (int db = 0; db < 2; ++db)
      for (int a = 0; a + da <= f.q[0]; ++a)
        for (int b = 0; b + db <= f.q[1]; ++b)
          room[da][db] |= 1u << (a * K2 + b);
  for (int c = 0; c < w; ++c) {
    const int cur = c & 1, nxt = cur ^ 1;
    for (int i = 0; i < h; ++i) {
      const int cell = code(i, c);
      const bool right2 = cell != 1 && c + 1 < w && code(i, c + 1) != 1;
      const bool right3 = right2 && c + 2 < w && code(i, c + 2) != 1;
      const bool down2 = cell != 1 && i + 1 < h && code(i + 1, c) != 1;
      const bool down3 = down2 && i + 2 < h && code(i + 2, c) != 1;
      const bool allowed[6] = {true, cell != 1, right2, right3, down2, down3};
      const std::uint32_t *from = &counts[at(cur, i)];
      for (std::size_t k = 0; k < masks[i].size(); ++k) {
        if (!live[live_at(cur, i) + k]) continue;
        const std::uint32_t e = el(masks[i][k], i);
        for (const move &mv : moves[i][k]) {
          if (!allowed[mv.kind]) continue;
          if (mv.kind == 0 && (e <= 1 ? cell == 2 : cell == 1)) continue;
          const int layer = i + mv.rows == h ? nxt : cur;
          const int row = (i + mv.rows) % h;
          live[live_at(layer, row) + mv.to] = 1;
          const int da = mv.size == 1, db = mv.size == 2, dd = mv.size == 3;
          add_box(from + k * boxes,
                  &counts[at(layer, row) + std::size_t(mv.to) * boxes],
                  room[da][db], da, db, dd);
        }
      }
      std::fill_n(&counts[at(cur, i)], masks[i].size() * boxes, 0u);
      std::fill_n(&live[live_at(cur, i)], masks[i].size(), 0);
    }
  }
  std::uint32_t sum = 0;
  const std::size_t final_row = at(w & 1, 0);
  for (std::size_t k = 0; k < masks[0].size(); ++k)
    add_to(
        sum,
        counts[final_row + k * boxes + (f.q[0] * K2 + f.q[1]) * K3 + f.q[2]]);
  return std::to_string(sum) + "\n";
}

} // namespace bench_floor

namespace bench_floor::ships {

// The read floor's tokens, in the order of the input format: the width, the
// height, the field's rows, the fleet. Tokens is bench/floor's reader
// (number(), word(), numbers(K), words(K)).
template <class Tokens> void read_input(Tokens &in) {
  in.number();
  in.words(in.number());
  in.numbers(3);
}

// The method floors: solver, the name of its loop, the loop.
template <class Method>
inline constexpr std::array<Method, 4> methods{{
    {"fleet_count", "fleet_count_floor", fleet_count_floor},
    {"ship_count", "ship_count_floor", ship_count_floor},
    {"ship_count_2", "ship_count_floor", ship_count_floor},
    {"ship_count_3", "ship_count_floor", ship_count_floor},
}};

} // namespace bench_floor::ships
