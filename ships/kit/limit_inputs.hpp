// The judge's limits inputs of this problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions. Built
// deterministically; each stays inside the family's input domain.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "ships/kit/problem.hpp"
#include "ships/limits.hpp"

namespace harness::ships {

namespace limits_detail {

using inputs = std::vector<limit_input>;
// A field of h rows and w columns of '.', with the largest quotas unless
// given; `forbidden` percent of the cells are 'o' (seeded).
inline ships::field ship_field(int h, int w, int forbidden = 0,
                        std::uint64_t seed = 1) {
  harness::rng rng(seed);
  ships::field f;
  f.h = h, f.w = w;
  f.rows.assign(h, std::string(w, '.'));
  for (auto &row : f.rows)
    for (char &cell : row)
      if (rng.chance(forbidden)) cell = 'o';
  f.q1 = ::ships::max_quota[0], f.q2 = ::ships::max_quota[1];
  f.q3 = ::ships::max_quota[2];
  return f;
}

inline inputs ships_limits(const std::string &family) {
  const int h = ::ships::max_height, w = ::ships::max_cell_width;
  // The column sweep is the slower on open fields: 64 columns keep it near
  // a second.
  const int open_w = family == "column" ? 64 : w;
  ships::field required = ship_field(h, w / 2);
  // Required cells along the top row: each must be covered, so only
  // fleets that reach all of them count.
  for (int x = 0; x < w / 2; x += 12) required.rows[0][x] = 'x';
  // 1 + 1 + 1 ships with their gaps fill the 8 cells exactly.
  ships::field column = ship_field(h, 1);
  column.q1 = column.q2 = column.q3 = 1;
  ships::field none = ship_field(h, w, 100);
  none.q1 = none.q2 = none.q3 = 0;
  inputs all = {
      {"open-8x" + std::to_string(open_w) + "-543",
       "an open field of 8 rows with the largest quotas: the count needs the "
       "modulus, and the most states",
       [=] { return ship_field(h, open_w).text(); }},
      {"forbidden-quarter-8x100-543",
       "the largest field, a quarter of the cells forbidden at random",
       [=] { return ship_field(h, w, 25, 7).text(); }},
      {"one-row-1x100-543", "one row of 100 cells: ships only along it",
       [=] { return ship_field(1, w).text(); }},
      {"one-column-8x1-111",
       "one column of 8 cells that three ships fill exactly: 6 ways",
       [=] { return column.text(); }},
      {"required-8x50-543",
       "8 rows, 50 columns, 5 required cells on the top row",
       [=] { return required.text(); }},
      {"all-forbidden-8x100-000",
       "every cell forbidden, no ship wanted: exactly the empty placement",
       [=] { return none.text(); }},
  };
  if (family == "column") {
    ships::field no_rows;
    no_rows.w = 5, no_rows.q1 = 1;
    all.push_back({"no-rows-100",
                   "a field of 0 rows: no placement of any "
                   "ship (column family only)",
                   [=] { return no_rows.text(); }});
    all.push_back({"wide-2x5000-543",
                   "a field of 2 rows and 5000 columns (the column family "
                   "has no column limit)",
                   [] { return ship_field(2, 5000).text(); }});
  }
  return all;
}

} // namespace limits_detail

inline std::vector<limit_input> limit_inputs(const std::string &family) {
  using namespace limits_detail;
  return ships_limits(family);
}

} // namespace harness::ships
