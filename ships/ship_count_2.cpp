// ship_count_2: the count of ship_count (same input, same answer), by the
// look-up revision of the cell sweep.
// Input: w h, h rows ('.' open, 'o' forbidden, any other character
// required), q1 q2 q3 in 0..5, 0..4, 0..3; w is 0..100, h is 1..8.
// Output: the count and a newline.
// Method: broken-profile sweep cell by cell; permission tables for the
// field, but every successor number is looked up in maskToID at each
// transition, and the counts are indexed (layer, a, b, d, row, number) with
// room for 4096 numbers, so the loops run over the ship numbers outside the
// mask numbers and skip zero counts.
// Time O(w * h * S * (q1 + 1)(q2 + 1)(q3 + 1)) with S <= 2314 masks per row;
// memory O(120 * h * 4096) counts (about 31 MB).
// Slow where most counts are non-zero: each transition costs a table
// look-up and a scattered write. On the open field of 8 rows and 100
// columns with quotas 5 4 3 (bench input ships_h8_w100_open_q543) it takes
// 2.6 to 2.9 times as long as ship_count (1.63 s against 0.60 s of CPU);
// with a quarter of the cells forbidden, about as long (0.57 s, 0.52 s).
// Status: tests/ships cases_cell.txt, bad_input.txt, bad_input_cell.txt,
// differential.ships (brute force, fleet_count), stress problem ships.
#include <cstdint>
#include <iostream>

#include "common/runner.hpp"
#include "ships/ship_field.hpp"
#include "ships/ship_lookup_sweep.hpp"
#include "ships/ship_permissions.hpp"
#include "ships/ship_profile.hpp"

namespace {

using namespace ship_cells;

// Placement tests: the permission flag of the cell and the profile test.
struct permission_tests {
  bool s1(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return fieldS1[i][c] && maskS1(m, i);
  }
  bool s2Right(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return fieldS2R[i][c] && maskS2Right(m, i);
  }
  bool s2Down(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return fieldS2D[i][c] && maskS2Down(m, i);
  }
  bool s3Right(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return fieldS3R[i][c] && maskS3Right(m, i);
  }
  bool s3Down(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return fieldS3D[i][c] && maskS3Down(m, i);
  }
};

void solve() {
  read_size();
  calc_states(0, 0);
  state_lists rowStates = number_states(lookup_capacity);
  read_field();
  fill_permissions();
  quotas q = read_quotas();
  std::cout << lookup_count(rowStates, q, permission_tests{}) << "\n";
}

int run() {
  solve();
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("ship_count_2", run);
}
