// Method floors of the ship counters: the least each method costs, written
// as a lean loop without the solvers' framework (no checked reading, no
// fixed global tables, no streams), so that a solver's time divided by its
// floor's shows what its own code adds to the method. Each floor keeps its
// method's table layout (with the solver's capacities: a stride of 2314
// numbers instead of 2400 makes ship_count's additions nearly twice as
// slow), loop order and work.
//
//   fleet_count_floor: the sweep over the columns, state = column profile
//     and ships placed so far; each profile's whole-column fillings are
//     enumerated once and applied to the box of ship numbers they leave
//     room for.
//   ship_count_floor: ship_count's cell sweep: successor numbers found
//     once per (row, mask) before the sweep, counts indexed (layer, row,
//     a, b, d, number), each transition an addition over every (a, b, d)
//     of its range, zero counts included; positions given no count are
//     passed over and a row's counts cleared after its sweep.
//   ship_lookup_floor, ship_lookup_field_floor: the look-up sweep of
//     ship_count_2 and ship_count_3: counts indexed (layer, a, b, d, row,
//     number), the (a, b, d) outermost, nonzero counts zeroed as read,
//     each successor's number looked up in the flat numbering at every
//     transition; the field part of a placement test is a permission read
//     (ship_count_2) or reads the field's cells (ship_count_3).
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

#include "ships/limits.hpp"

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

// The transitions of a mask, in this order: the advance, then the
// placements of size 1, 2 right, 3 right, 2 down, 3 down.
enum kind { advance, put1, put2r, put3r, put2d, put3d, kinds };
constexpr int rows_of[kinds] = {1, 1, 1, 1, 2, 3};
constexpr int size_of[kinds] = {0, 1, 2, 3, 2, 3};
constexpr std::uint32_t put[kinds] = {0, 1, 2, 3, 5, 21}; // element bits

// The successor of mask m at row i by transition k, where it applies.
inline bool successor(std::uint32_t m, int i, int k, std::uint32_t &next) {
  const std::uint32_t e = el(m, i);
  if (k == advance) {
    next = e >= 2 ? m - (1u << (2 * i)) : m & ~(3u << (2 * i));
    return true;
  }
  const int len = k == put2d ? 2 : k == put3d ? 3 : 1;
  if (!start_ok(m, i, len)) return false;
  next = m | put[k] << (2 * i);
  return true;
}

// The (row, mask) pairs the sweep reaches on a field of h rows, listed per
// row in ascending order and numbered in one flat table at (row << 16) |
// mask (-1 where not listed): the solvers' enumeration.
struct cell_states {
  std::vector<std::vector<std::uint32_t>> masks;
  std::vector<std::int32_t> id;
};

inline cell_states enumerate(int h) {
  cell_states s;
  std::vector<char> seen(std::size_t(h) << 16);
  std::vector<std::pair<int, std::uint32_t>> todo{{0, 0}};
  seen[0] = 1;
  while (!todo.empty()) {
    auto [i, m] = todo.back();
    todo.pop_back();
    for (int k = 0; k < kinds; ++k) {
      std::uint32_t next;
      if (!successor(m, i, k, next)) continue;
      const std::size_t at = std::size_t((i + rows_of[k]) % h) << 16 | next;
      if (!seen[at]) seen[at] = 1, todo.push_back({(i + rows_of[k]) % h, next});
    }
  }
  s.masks.resize(h);
  s.id.assign(seen.size(), -1);
  for (std::size_t at = 0; at < seen.size(); ++at)
    if (seen[at]) {
      auto &list = s.masks[at >> 16];
      s.id[at] = std::int32_t(list.size());
      list.push_back(std::uint32_t(at & 0xffff));
    }
  return s;
}

// Cell codes: 0 open, 1 forbidden, 2 required.
inline int code(const field &f, int r, int c) {
  const char ch = f.rows[r][c];
  return ch == '.' ? 0 : ch == 'o' ? 1 : 2;
}

// Bit k set where the field lets transition k start at (r, c): a ship's
// cells open or required and inside the field; the advance always.
inline unsigned field_moves(const field &f, int r, int c) {
  const int w = int(f.w), h = f.h;
  auto holds = [&](int rr, int cc) { return code(f, rr, cc) != 1; };
  unsigned moves = 1u << advance;
  if (!holds(r, c)) return moves;
  moves |= 1u << put1;
  if (c + 1 < w && holds(r, c + 1)) {
    moves |= 1u << put2r;
    if (c + 2 < w && holds(r, c + 2)) moves |= 1u << put3r;
  }
  if (r + 1 < h && holds(r + 1, c)) {
    moves |= 1u << put2d;
    if (r + 2 < h && holds(r + 2, c)) moves |= 1u << put3d;
  }
  return moves;
}

// Whether the advance of element e may pass a cell of code `cell`: a free
// cell stays empty unless required, a running ship covers it unless
// forbidden.
inline bool advance_ok(std::uint32_t e, int cell) {
  return e <= 1 ? cell != 2 : cell != 1;
}

// The extents of the ship numbers (a, b, d): 0 .. q.
struct extents {
  int A, B, D;
  std::size_t at(int a, int b, int d) const {
    return std::size_t((a * B + b) * D + d);
  }
};

// The (a, b, d) a transition adding ships (da, db, dd) takes: the
// offsets of their number-0 counts, and how far the new ships move a count.
struct spread_range {
  std::vector<std::size_t> from;
  std::size_t shift;
};

inline spread_range make_range(extents x, std::size_t S, const int *q, int da,
                               int db, int dd) {
  spread_range r{{}, x.at(da, db, dd) * S};
  for (int a = 0; a + da <= q[0]; ++a)
    for (int b = 0; b + db <= q[1]; ++b)
      for (int d = 0; d + dd <= q[2]; ++d) r.from.push_back(x.at(a, b, d) * S);
  return r;
}

// Adds the counts at `from` to those at `to` over the range. Source and
// target never overlap, so four sums are formed before any is stored.
inline void spread(const std::uint32_t *from, std::uint32_t *to,
                   const spread_range &r) {
  to += r.shift;
  const std::size_t *o = r.from.data();
  const std::size_t n = r.from.size();
  auto sum = [](std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a + b;
    return t >= mod ? t - mod : t;
  };
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const std::uint32_t x0 = sum(to[o[j]], from[o[j]]),
                        x1 = sum(to[o[j + 1]], from[o[j + 1]]),
                        x2 = sum(to[o[j + 2]], from[o[j + 2]]),
                        x3 = sum(to[o[j + 3]], from[o[j + 3]]);
    to[o[j]] = x0, to[o[j + 1]] = x1, to[o[j + 2]] = x2, to[o[j + 3]] = x3;
  }
  for (; j < n; ++j) add_to(to[o[j]], from[o[j]]);
}

} // namespace ships_detail

// ship_count's method: successor numbers per (row, position) found once
// before the sweep; counts indexed (layer, row, a, b, d, number), each
// transition an addition over every (a, b, d) of its range with fixed
// source and target numbers, zero counts included; a position given no
// count is passed over, and a row's counts are cleared after its sweep.
inline std::string ship_count_floor(const std::string &input) {
  using namespace ships_detail;
  const field f = read(input);
  const int h = f.h, w = int(f.w);
  const cell_states st = enumerate(h);
  const std::size_t S = ::ships::indexed_id_capacity;
  const extents x{::ships::max_quota[0] + 1, ::ships::max_quota[1] + 1,
                  ::ships::max_quota[2] + 1};
  const std::size_t row_size = x.at(x.A, 0, 0) * S;
  std::vector<std::int32_t> next(std::size_t(h) * S * kinds, -1);
  for (int i = 0; i < h; ++i)
    for (std::size_t k = 0; k < st.masks[i].size(); ++k)
      for (int t = 0; t < kinds; ++t) {
        std::uint32_t m;
        if (successor(st.masks[i][k], i, t, m))
          next[(i * S + k) * kinds + t] =
              st.id[std::size_t((i + rows_of[t]) % h) << 16 | m];
      }
  const spread_range range[4] = {
      make_range(x, S, f.q, 0, 0, 0), make_range(x, S, f.q, 1, 0, 0),
      make_range(x, S, f.q, 0, 1, 0), make_range(x, S, f.q, 0, 0, 1)};
  std::vector<std::uint32_t> counts(2 * h * row_size);
  std::vector<char> live(2 * h * S);
  counts[0] = 1;
  live[0] = 1;
  for (int c = 0; c < w; ++c) {
    const int cur = c & 1;
    for (int i = 0; i < h; ++i) {
      const int cell = code(f, i, c);
      const unsigned allowed = field_moves(f, i, c);
      const std::uint32_t *from = &counts[(cur * h + i) * row_size];
      const std::size_t n = st.masks[i].size();
      for (std::size_t k = 0; k < n; ++k) {
        if (!live[(cur * h + i) * S + k]) continue;
        const std::uint32_t e = el(st.masks[i][k], i);
        for (int t = 0; t < kinds; ++t) {
          const std::int32_t to = next[(i * S + k) * kinds + t];
          if (to < 0 || !(allowed >> t & 1)) continue;
          if (t == advance ? !advance_ok(e, cell) : e != 0) continue;
          const int s = rows_of[t], layer = i + s == h ? cur ^ 1 : cur;
          const std::size_t row = std::size_t(layer * h + (i + s) % h);
          live[row * S + to] = 1;
          spread(from + k, &counts[row * row_size + to], range[size_of[t]]);
        }
      }
      std::uint32_t *spent = &counts[(cur * h + i) * row_size];
      for (const std::size_t at : range[0].from) std::fill_n(spent + at, n, 0u);
      std::fill_n(&live[(cur * h + i) * S], n, 0);
    }
  }
  std::uint32_t sum = 0;
  const std::uint32_t *last = &counts[std::size_t(w & 1) * h * row_size +
                                      x.at(f.q[0], f.q[1], f.q[2]) * S];
  for (std::size_t k = 0; k < st.masks[0].size(); ++k) add_to(sum, last[k]);
  return std::to_string(sum) + "\n";
}

namespace ships_detail {

// The look-up sweep of ship_count_2 and ship_count_3: counts indexed
// (layer, a, b, d, row, number); per row the (a, b, d) outermost, then
// the numbers; each nonzero count is zeroed as it is read and handed to
// the successors of its transitions, each successor's number looked up in
// the flat numbering at that transition. With `tables` the field's part of
// a placement test is one permission read per cell (ship_count_2),
// without it the test reads the field's cells (ship_count_3).
template <bool tables> std::string lookup_floor(const std::string &input) {
  const field f = read(input);
  const int h = f.h, w = int(f.w);
  const cell_states st = enumerate(h);
  const std::size_t S = ::ships::lookup_id_capacity;
  const extents x{::ships::max_quota[0] + 1, ::ships::max_quota[1] + 1,
                  ::ships::max_quota[2] + 1};
  std::vector<unsigned> permit(tables ? std::size_t(h) * w : 0);
  for (int r = 0; tables && r < h; ++r)
    for (int c = 0; c < w; ++c) permit[r * w + c] = field_moves(f, r, c);
  std::vector<std::uint32_t> counts(2 * x.at(x.A, 0, 0) * h * S);
  auto slots = [&](int layer, std::size_t abd, int row) {
    return ((layer * x.at(x.A, 0, 0) + abd) * h + row) * S;
  };
  counts[0] = 1;
  for (int c = 0; c < w; ++c) {
    const int cur = c & 1;
    for (int i = 0; i < h; ++i) {
      const int cell = code(f, i, c);
      const unsigned field_ok = tables ? permit[i * w + c] : 0;
      const std::uint32_t keep = ~(3u << (2 * i));
      const std::vector<std::uint32_t> &masks = st.masks[i];
      for (int a = 0; a <= f.q[0]; ++a)
        for (int b = 0; b <= f.q[1]; ++b)
          for (int d = 0; d <= f.q[2]; ++d) {
            // Where each transition of (a, b, d) goes: the target counts
            // and the key of their numbering; the quotas bar the rest.
            std::uint32_t *to[kinds];
            std::size_t key[kinds];
            unsigned quota = 1u << advance;
            for (int t = 0; t < kinds; ++t) {
              const int na = a + (size_of[t] == 1), nb = b + (size_of[t] == 2),
                        nd = d + (size_of[t] == 3);
              const int s = rows_of[t], row = (i + s) % h;
              key[t] = std::size_t(row) << 16;
              to[t] = nullptr;
              if (na > f.q[0] || nb > f.q[1] || nd > f.q[2]) continue;
              quota |= 1u << t;
              const int layer = i + s == h ? cur ^ 1 : cur;
              to[t] = &counts[slots(layer, x.at(na, nb, nd), row)];
            }
            std::uint32_t *from = &counts[slots(cur, x.at(a, b, d), i)];
            for (std::size_t k = 0; k < masks.size(); ++k) {
              const std::uint32_t v = from[k];
              if (v == 0) continue;
              from[k] = 0;
              const std::uint32_t m = masks[k], e = el(m, i);
              if (advance_ok(e, cell)) {
                const std::uint32_t n = (m & keep) | (e >= 2 ? e - 1 : 0)
                                                         << (2 * i);
                add_to(to[advance][st.id[key[advance] | n]], v);
              }
              if (e != 0 || !start_ok(m, i, 1)) continue;
              unsigned fits =
                  quota & (tables ? field_ok : field_moves(f, i, c));
              if (!start_ok(m, i, 2))
                fits &= ~(1u << put2d | 1u << put3d);
              else if (!start_ok(m, i, 3))
                fits &= ~(1u << put3d);
              for (fits &= ~1u; fits != 0; fits &= fits - 1) {
                const int t = __builtin_ctz(fits);
                add_to(to[t][st.id[key[t] | (m | put[t] << (2 * i))]], v);
              }
            }
          }
    }
  }
  std::uint32_t sum = 0;
  const std::uint32_t *last =
      &counts[slots(w & 1, x.at(f.q[0], f.q[1], f.q[2]), 0)];
  for (std::size_t k = 0; k < st.masks[0].size(); ++k) add_to(sum, last[k]);
  return std::to_string(sum) + "\n";
}

} // namespace ships_detail

inline std::string ship_lookup_floor(const std::string &input) {
  return ships_detail::lookup_floor<true>(input);
}

inline std::string ship_lookup_field_floor(const std::string &input) {
  return ships_detail::lookup_floor<false>(input);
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
    {"ship_count_2", "ship_lookup_floor", ship_lookup_floor},
    {"ship_count_3", "ship_lookup_field_floor", ship_lookup_field_floor},
}};

} // namespace bench_floor::ships
