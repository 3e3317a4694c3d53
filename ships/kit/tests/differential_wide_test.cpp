// The column family has no width limit: fields of 1000 columns and more,
// 1 or 2 rows, against a count by a different method, a scan over the
// columns that remembers, per row, the run of covered cells ending in the
// previous column. The scan is checked against the brute force first.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ships/kit/problem.hpp"
#include "base/rng.hpp"
#include "ships/limits.hpp"
#include "ships/kit/tests/runs.hpp"

namespace {

constexpr std::uint64_t p = ships::count_modulus;
constexpr int vertical = 4; // half of a vertical ship of size 2

// Placements on a field of 1 or 2 rows of '.', 'o' and 'x'. Per row the
// state is the length 1..3 of the horizontal run of covered cells that ends
// in the previous column (0: that cell is empty), or `vertical`; with it
// the numbers of ships of each size finished so far.
std::uint32_t run_scan_count(const harness::ships::field &f) {
  const int h = f.h;
  const int states = h == 1 ? 5 : 25;
  auto at = [](int state, int a, int b, int d) {
    return ((state * 6 + a) * 5 + b) * 4 + d;
  };
  std::vector<std::uint64_t> cur(25 * 120, 0), next;
  cur[at(0, 0, 0, 0)] = 1;
  // Adds v at state `state` after finishing runs of the lengths in `done`.
  auto add = [&](std::vector<std::uint64_t> &to, int state, int a, int b, int d,
                 const int done[2], std::uint64_t v) {
    for (int r = 0; r < h; ++r) {
      a += done[r] == 1, b += done[r] == 2, d += done[r] == 3;
    }
    if (a > f.q1 || b > f.q2 || d > f.q3) return;
    std::uint64_t &slot = to[at(state, a, b, d)];
    slot = (slot + v) % p;
  };
  for (int c = 0; c < f.w; ++c) {
    next.assign(cur.size(), 0);
    for (int state = 0; state < states; ++state)
      for (int a = 0; a <= f.q1; ++a)
        for (int b = 0; b <= f.q2; ++b)
          for (int d = 0; d <= f.q3; ++d) {
            const std::uint64_t v = cur[at(state, a, b, d)];
            if (v == 0) continue;
            const int prev[2] = {state % 5, state / 5};
            for (int occ = 0; occ < 1 << h; ++occ) {
              bool ok = true;
              for (int r = 0; r < h; ++r) {
                const bool on = occ >> r & 1;
                const char cell = f.rows[r][c];
                if ((cell == 'x' && !on) || (cell == 'o' && on)) ok = false;
              }
              if (!ok) continue;
              const int none[2] = {0, 0};
              if (occ == 3) { // a vertical ship, clear of both left cells
                if (prev[0] == 0 && prev[1] == 0)
                  add(next, vertical + 5 * vertical, a, b + 1, d, none, v);
                continue;
              }
              int run[2] = {0, 0}, done[2] = {0, 0};
              for (int r = 0; r < h; ++r) {
                if (occ >> r & 1) {
                  run[r] = prev[r] + 1;
                  if (prev[r] == vertical || run[r] > 3) ok = false;
                } else if (prev[r] != vertical) {
                  done[r] = prev[r];
                }
              }
              if (ok) add(next, run[0] + 5 * run[1], a, b, d, done, v);
            }
          }
    cur.swap(next);
  }
  std::uint64_t total = 0;
  for (int state = 0; state < states; ++state) {
    int done[2] = {state % 5, state / 5};
    for (int &run : done)
      if (run == vertical) run = 0;
    int a = f.q1, b = f.q2, d = f.q3;
    for (int r = 0; r < h; ++r) {
      a -= done[r] == 1, b -= done[r] == 2, d -= done[r] == 3;
    }
    if (a >= 0 && b >= 0 && d >= 0) total += cur[at(state, a, b, d)];
  }
  return static_cast<std::uint32_t>(total % p);
}

TEST(ShipsWide, RunScanMatchesTheBruteForce) {
  harness::rng rng(0x5eed'0d1d);
  for (int i = 0; i < 400; ++i) {
    const harness::ships::field f = harness::ships::as_read_by(
        harness::ships::random_field(rng, 2, 8, 1, 0, 16, true), "column");
    ASSERT_EQ(run_scan_count(f), harness::ships::brute_count(f)) << f.text();
  }
}

// A field of w columns and h rows: a few forbidden and required cells and
// other characters (open for the column family) among open cells.
harness::ships::field wide_field(harness::rng &rng, int h, int w,
                                 int required) {
  harness::ships::field f;
  f.w = w, f.h = h;
  const char open[] = {'.', '.', '.', '#', 'X', 'O', '.'};
  f.rows.assign(h, std::string());
  for (auto &row : f.rows)
    for (int c = 0; c < w; ++c)
      row += rng.chance(3) ? 'o' : open[rng.below(sizeof open)];
  for (int k = 0; k < required; ++k) f.rows[rng.below(h)][rng.below(w)] = 'x';
  return f;
}

TEST(ShipsWide, ColumnFamilyOnFieldsOfThousandsOfColumns) {
  const auto column = harness::family_of("ships", "column");
  ASSERT_FALSE(column.empty());
  harness::rng rng(0x5eed'1000);
  std::vector<harness::ships::field> fields = {wide_field(rng, 1, 1500, 0),
                                               wide_field(rng, 2, 1000, 4)};
  fields[0].q1 = 5, fields[0].q2 = 4, fields[0].q3 = 3;
  fields[1].q1 = 3, fields[1].q2 = 2, fields[1].q3 = 2;
  for (const auto &f : fields) {
    const std::string want = std::to_string(run_scan_count(
                                 harness::ships::as_read_by(f, "column"))) +
                             "\n";
    ASSERT_NE(want, "0\n") << "a field without placements shows nothing";
    const std::string input = f.text();
    const std::vector<std::string> outs = tests::outputs_of(column, input, 300);
    for (std::size_t s = 0; s < column.size(); ++s)
      EXPECT_EQ(outs[s], want)
          << column[s].name << " on " << f.h << " x " << f.w;
  }
}

} // namespace
