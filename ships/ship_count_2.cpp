// ship_count_2: ship_count's count (same input, same answer) by the
// look-up revision of the cell sweep.
// Input: w (0..100) h (1..8), h rows ('.' open, 'o' forbidden, any other
// character required; characters after the w-th unread), q1 q2 q3 (0..5,
// 0..4, 0..3). Output: the count and "\n".
// Method: broken-profile sweep cell by cell with permission tables for the
// field; every successor number is looked up in maskToID at each
// transition, counts are indexed (layer, a, b, d, row, number) with room
// for 4096 numbers, and zero counts are skipped.
// Time O(w * h * S * (q1 + 1)(q2 + 1)(q3 + 1)), S <= 2314; memory 31 MB.
// Slower than ship_count, for a look-up and a scattered write per
// transition: about 2x on bench input ships_w100_open (8 x 100 open, quotas
// 5 4 3), about 3x with a quarter of the field forbidden (bench input
// ships_h8_w100_forbid25_q543).
#include <cstdint>
#include <iostream>

#include "common/runner.hpp"
#include "ships/ship_field.hpp"
#include "ships/ship_lookup_sweep.hpp"
#include "ships/ship_permissions.hpp"
#include "ships/ship_profile.hpp"

namespace {

using namespace ship_cells;

cell_field field;
permissions allowed;

// Placement tests: the permission flag of the cell and the profile test.
struct permission_tests {
  const permissions &p;

  bool s1(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return p.fieldS1[i][c] && maskS1(m, i);
  }
  bool s2Right(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return p.fieldS2R[i][c] && maskS2Right(m, i);
  }
  bool s2Down(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return p.fieldS2D[i][c] && maskS2Down(m, i);
  }
  bool s3Right(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return p.fieldS3R[i][c] && maskS3Right(m, i);
  }
  bool s3Down(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return p.fieldS3D[i][c] && maskS3Down(m, i);
  }
};

void solve() {
  read_size(field);
  state_lists rowStates = enumerate_states(field.h, lookup_capacity);
  read_field(field);
  fill_permissions(field, allowed);
  quotas q = read_quotas();
  std::cout << lookup_count(field, rowStates, q, permission_tests{allowed})
            << "\n";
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
