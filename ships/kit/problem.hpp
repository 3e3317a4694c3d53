// Ship placements: random fields, a brute-force counter and the canonical
// answer form shared by every ship solver's tests and the stress tool.
//
// Input text: "W H", H rows, "Q1 Q2 Q3". Generated fields have 1 to 8 rows,
// at most 100 columns and quotas within their bounds: the domain every ship
// solver accepts. The two families read a cell differently: the column
// family (fleet_count) takes only 'x' as required and every character other
// than 'x' and 'o' as open; the cell family (ship_count*) takes every
// character other than '.' and 'o' as required. On cells of '.', 'o' and
// 'x' all solvers print the same count.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/rng.hpp"
#include "ships/limits.hpp"

namespace harness::ships {

// Column limit of the cell-sweep solvers; the column sweep has none.
inline constexpr int shared_max_width = ::ships::max_cell_width;
// Largest field (in cells) the brute force enumerates: 2^16 cell sets.
inline constexpr int brute_max_cells = 16;

struct field {
  int w = 0, h = 0;
  // h words; their first w characters are the cells (a field of 0 columns
  // still has a word per row, as the input needs one).
  std::vector<std::string> rows;
  int q1 = 0, q2 = 0, q3 = 0;

  std::string text() const {
    std::string out = std::to_string(w) + " " + std::to_string(h) + "\n";
    for (const auto &row : rows) out += row + "\n";
    out += std::to_string(q1) + " " + std::to_string(q2) + " " +
           std::to_string(q3) + "\n";
    return out;
  }
};

// A quota in 0..bound, half of the time small (0..2) so that small fields
// often have placements.
inline int random_quota(harness::rng &rng, int bound) {
  return rng.chance(50) ? rng.below(std::min(bound, 2) + 1)
                        : rng.below(bound + 1);
}

// Characters other than '.', 'o' and 'x' that generated fields draw: the
// look-alikes 'X' and 'O', punctuation, a digit and a byte above 0x7f.
inline constexpr char other_cells[] = {'X', 'O', '#', '0',
                                       '*', '-', ',', '\xe9'};

inline char random_other(harness::rng &rng) {
  return other_cells[rng.below(sizeof other_cells)];
}

// How family FAMILY reads a cell: 'x' required, 'o' forbidden, '.' open.
inline char cell_as_read(char cell, const std::string &family) {
  if (family == "column") return cell == 'x' || cell == 'o' ? cell : '.';
  if (family == "cell") return cell == '.' || cell == 'o' ? cell : 'x';
  throw std::invalid_argument("no ship family \"" + family + "\"");
}

namespace detail {

// Replaces a share (in percent) of the open cells by other characters.
inline void draw_others(harness::rng &rng, field &f, int share) {
  for (auto &row : f.rows)
    for (int c = 0; c < f.w; ++c)
      if (row[c] == '.' && rng.chance(share)) row[c] = random_other(rng);
}

// Characters after the width, which no solver reads: any mark at all.
inline void add_tails(harness::rng &rng, field &f) {
  const char tail[] = {'.', 'o', 'x', 'X', '#'};
  for (auto &row : f.rows)
    if (rng.chance(20))
      for (int k = 1 + rng.below(4); k > 0; --k) row += tail[rng.below(5)];
}

// Marks: each field draws its own share of 'o' and 'x' cells, so sparse,
// dense and unmarked fields all occur; quotas at random.
inline void mark_at_random(harness::rng &rng, field &f) {
  const int forbidden = rng.chance(30) ? 0 : rng.below(40);
  const int required = rng.chance(40) ? 0 : rng.below(25);
  for (auto &row : f.rows)
    for (auto &cell : row) {
      const int roll = rng.below(100);
      cell = roll < forbidden ? 'o' : roll < forbidden + required ? 'x' : '.';
    }
  f.q1 = random_quota(rng, ::ships::max_quota[0]);
  f.q2 = random_quota(rng, ::ships::max_quota[1]);
  f.q3 = random_quota(rng, ::ships::max_quota[2]);
}

// Plants random ships that share no side, marks some of their cells 'x'
// and some other cells 'o', and asks for exactly the planted fleet: the
// count is at least 1.
inline void mark_planted(harness::rng &rng, field &f) {
  const int h = f.h, w = f.w;
  std::vector<char> ship(static_cast<std::size_t>(h) * w, 0);
  auto taken = [&](int r, int c) {
    return r >= 0 && r < h && c >= 0 && c < w && ship[r * w + c];
  };
  int planted[3] = {0, 0, 0};
  for (int tries = static_cast<int>(rng.range(0, h * w)); tries > 0; --tries) {
    const int len = 1 + rng.below(3), down = rng.below(2);
    const int r = rng.below(h), c = rng.below(w);
    if (planted[len - 1] == ::ships::max_quota[len - 1]) continue;
    if (r + (len - 1) * down >= h || c + (len - 1) * (1 - down) >= w) continue;
    bool free = true;
    for (int k = 0; k < len && free; ++k) {
      const int rr = r + k * down, cc = c + k * (1 - down);
      free = !taken(rr, cc) && !taken(rr - 1, cc) && !taken(rr + 1, cc) &&
             !taken(rr, cc - 1) && !taken(rr, cc + 1);
    }
    if (!free) continue;
    for (int k = 0; k < len; ++k)
      ship[(r + k * down) * w + c + k * (1 - down)] = 1;
    ++planted[len - 1];
  }
  const int required = rng.below(60), forbidden = rng.below(40);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      f.rows[r][c] = ship[r * w + c] ? (rng.chance(required) ? 'x' : '.')
                                     : (rng.chance(forbidden) ? 'o' : '.');
  f.q1 = planted[0], f.q2 = planted[1], f.q3 = planted[2];
}

} // namespace detail

// A field of min_h..max_h rows and min_w..max_w columns and at most
// max_cells cells. Half of the fields (those with columns) hold a planted
// fleet that fits their marks; the others are marked at random. With
// `others`, half of the fields also get other characters in their cells.
// Some rows carry characters after the width.
inline field random_field(harness::rng &rng, int max_h, int max_w,
                          int min_h = 1, int min_w = 0, int max_cells = 1 << 30,
                          bool others = false) {
  field f;
  f.h = static_cast<int>(rng.range(min_h, max_h));
  int widest = std::max(min_w, std::min(max_w, max_cells / std::max(f.h, 1)));
  f.w = static_cast<int>(rng.range(min_w, widest));
  f.rows.assign(f.h, std::string(f.w, '.'));
  if (f.w > 0 && rng.chance(50))
    detail::mark_planted(rng, f);
  else
    detail::mark_at_random(rng, f);
  if (others && rng.chance(50)) detail::draw_others(rng, f, 1 + rng.below(40));
  if (f.w == 0) f.rows.assign(f.h, "."); // the input still needs a word
  detail::add_tails(rng, f);
  return f;
}

// Reads an input text back into a field; nullopt when it is not one of the
// shared domain (bad numbers, short rows, limits exceeded).
inline std::optional<field> parse_field(const std::string &input) {
  std::istringstream in(input);
  field f;
  if (!(in >> f.w >> f.h)) return std::nullopt;
  if (f.h < ::ships::min_cell_height || f.h > ::ships::max_height || f.w < 0 ||
      f.w > shared_max_width)
    return std::nullopt;
  for (int r = 0; r < f.h; ++r) {
    std::string row;
    if (!(in >> row) || static_cast<int>(row.size()) < f.w) return std::nullopt;
    f.rows.push_back(row);
  }
  if (!(in >> f.q1 >> f.q2 >> f.q3)) return std::nullopt;
  int q[3] = {f.q1, f.q2, f.q3};
  for (int len = 0; len < 3; ++len)
    if (q[len] < 0 || q[len] > ::ships::max_quota[len]) return std::nullopt;
  return f;
}

// Counts placements by trying every set of covered cells: a set is one
// placement exactly when each of its side-connected groups is a straight
// run of 1 to 3 cells, it covers every 'x' and no 'o', and the runs match
// the quotas. Every other cell is open. Needs w * h <= brute_max_cells.
inline std::uint32_t brute_count(const field &f) {
  const int w = f.w, h = f.h, cells = w * h;
  std::uint32_t must = 0, banned = 0;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      if (f.rows[r][c] == 'x') must |= 1u << (r * w + c);
      if (f.rows[r][c] == 'o') banned |= 1u << (r * w + c);
    }
  const int want_cells = f.q1 + 2 * f.q2 + 3 * f.q3;
  assert(cells <= brute_max_cells);
  const std::uint32_t all = (1u << cells) - 1;
  const std::uint32_t open = all & ~must & ~banned;
  std::uint64_t count = 0;
  auto occupied = [&](std::uint32_t set, int r, int c) {
    return r >= 0 && r < h && c >= 0 && c < w && (set >> (r * w + c) & 1);
  };
  // Walks every subset of `open` (including the empty one).
  for (std::uint32_t sub = open;; sub = (sub - 1) & open) {
    const std::uint32_t set = sub | must;
    if (std::popcount(set) == want_cells) {
      int runs[4] = {0, 0, 0, 0};
      std::uint32_t seen = 0;
      bool ok = true;
      for (int i = 0; i < cells && ok; ++i) {
        if (!(set >> i & 1) || (seen >> i & 1)) continue;
        // The first cell of a group in row-major order is the left or top
        // end of a straight run.
        const int r = i / w, c = i % w;
        int right = 1, down = 1;
        while (occupied(set, r, c + right)) ++right;
        while (occupied(set, r + down, c)) ++down;
        const int len = std::max(right, down);
        if ((right > 1 && down > 1) || len > 3) {
          ok = false;
          break;
        }
        const int dr = down > 1; // 1: the run goes down, 0: right
        for (int k = 0; k < len; ++k) {
          const int rr = r + k * dr, cc = c + k * (1 - dr);
          seen |= 1u << (rr * w + cc);
          const int nr[4] = {rr - 1, rr + 1, rr, rr};
          const int nc[4] = {cc, cc, cc - 1, cc + 1};
          for (int n = 0; n < 4; ++n) {
            if (!occupied(set, nr[n], nc[n])) continue;
            const int along = dr ? nr[n] - r : nc[n] - c;
            const bool in_run = dr ? nc[n] == c : nr[n] == r;
            if (!in_run || along < 0 || along >= len) ok = false;
          }
        }
        ++runs[len];
      }
      if (ok && runs[1] == f.q1 && runs[2] == f.q2 && runs[3] == f.q3) ++count;
    }
    if (sub == 0) break;
  }
  return static_cast<std::uint32_t>(count % ::ships::count_modulus);
}

// The field with its cells as family FAMILY reads them, in '.', 'o' and
// 'x' only (where every solver reads them alike); the characters after the
// width are dropped.
inline field as_read_by(field f, const std::string &family) {
  for (auto &row : f.rows) {
    row.resize(std::max(f.w, 1), '.');
    for (int c = 0; c < f.w; ++c) row[c] = cell_as_read(row[c], family);
  }
  return f;
}

// Whether the cells hold only '.', 'o' and 'x', so every solver reads the
// field alike.
inline bool read_alike(const field &f) {
  for (const auto &row : f.rows)
    for (int c = 0; c < f.w; ++c)
      if (row[c] != '.' && row[c] != 'o' && row[c] != 'x') return false;
  return true;
}

namespace detail {

inline field sized(harness::rng &rng, int size, bool others) {
  if (size == 0)
    return random_field(rng, ::ships::max_height, brute_max_cells, 1, 0,
                        brute_max_cells, others);
  if (size == 1)
    return random_field(rng, ::ships::max_height, 30, 1, 0, 1 << 30, others);
  return random_field(rng, ::ships::max_height, shared_max_width, 5, 50,
                      1 << 30, others);
}

} // namespace detail

// size 0: at most brute_max_cells cells; 1: up to 30 columns; 2: 5 to 8
// rows and 50 to 100 columns. The cells hold '.', 'o' and 'x' only, so
// every solver must print brute(input); other characters stand after the
// width, where no solver reads.
inline std::string generate(harness::rng &rng, int size) {
  return detail::sized(rng, size, false).text();
}

// As generate, but half of the fields hold other characters in their
// cells too: check each solver against brute_for(input, its family).
inline std::string generate_any(harness::rng &rng, int size) {
  return detail::sized(rng, size, true).text();
}

// The count where every solver reads the field alike (cells of '.', 'o'
// and 'x'); nullopt for other fields and for fields too large.
inline std::optional<std::string> brute(const std::string &input) {
  auto f = parse_field(input);
  if (!f || f->w * f->h > brute_max_cells || !read_alike(*f))
    return std::nullopt;
  return std::to_string(brute_count(*f)) + "\n";
}

// The count that the solvers of family FAMILY ("column" or "cell") must
// print; nullopt for fields too large.
inline std::optional<std::string> brute_for(const std::string &input,
                                            const std::string &family) {
  auto f = parse_field(input);
  if (!f || f->w * f->h > brute_max_cells) return std::nullopt;
  return std::to_string(brute_count(as_read_by(*f, family))) + "\n";
}

// The input rewritten as family FAMILY reads its cells, in '.', 'o' and
// 'x' only: every solver must print, on it, what the solvers of FAMILY
// print on `input`. nullopt outside the shared domain.
inline std::optional<std::string> input_as_read_by(const std::string &input,
                                                   const std::string &family) {
  auto f = parse_field(input);
  if (!f) return std::nullopt;
  return as_read_by(*f, family).text();
}

// Every ship solver writes the count and a newline, byte for byte alike.
inline std::string canonical(const std::string & /*solver*/,
                             const std::string & /*input*/,
                             const std::string &output) {
  return output;
}

} // namespace harness::ships
