// ship_count_3: ship_count's count (same input, same answer) by the
// look-up sweep, its placement tests reading the field itself.
// Input: w (0..100) h (1..8), h rows ('.' open, 'o' forbidden, any other
// character required; characters after the w-th unread), q1 q2 q3 (0..5,
// 0..4, 0..3). Output: the count and "\n".
// Method: as ship_count_2 (maskToID look-ups at every transition, counts
// indexed (layer, a, b, d, row, number), zero counts skipped), but without
// permission tables: canPutS2Right, canPutS3Right, canPutS2Down and
// canPutS3Down read `field` at every test.
// Time O(w * h * S * (q1 + 1)(q2 + 1)(q3 + 1)), S <= 2314; memory 31 MB.
// Slow as ship_count_2 is, with the field read again at every placement
// test: bench input ships_w100_open (8 x 100 open, quotas 5 4 3).
#include <cstdint>
#include <iostream>

#include "common/runner.hpp"
#include "ships/ship_field.hpp"
#include "ships/ship_lookup_sweep.hpp"
#include "ships/ship_profile.hpp"

namespace {

using namespace ship_cells;

cell_field field;

// Each test checks its conditions left to right and stops at the first that
// fails, so no cell outside the field is read.
bool canPutS2Right(const cell_field &f, std::uint32_t mask, std::int32_t column,
                   std::int32_t row) {
  return column + 1 < f.w && maskS2Right(mask, row) &&
         f.code[row][column] != cell_forbidden &&
         f.code[row][column + 1] != cell_forbidden;
}

bool canPutS3Right(const cell_field &f, std::uint32_t mask, std::int32_t column,
                   std::int32_t row) {
  return column + 2 < f.w && maskS3Right(mask, row) &&
         f.code[row][column] != cell_forbidden &&
         f.code[row][column + 1] != cell_forbidden &&
         f.code[row][column + 2] != cell_forbidden;
}

bool canPutS2Down(const cell_field &f, std::uint32_t mask, std::int32_t column,
                  std::int32_t row) {
  return row + 1 < f.h && maskS2Down(mask, row) &&
         f.code[row][column] != cell_forbidden &&
         f.code[row + 1][column] != cell_forbidden;
}

bool canPutS3Down(const cell_field &f, std::uint32_t mask, std::int32_t column,
                  std::int32_t row) {
  return row + 2 < f.h && maskS3Down(mask, row) &&
         f.code[row][column] != cell_forbidden &&
         f.code[row + 1][column] != cell_forbidden &&
         f.code[row + 2][column] != cell_forbidden;
}

struct field_tests {
  const cell_field &f;

  bool s1(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return f.code[i][c] != cell_forbidden && maskS1(m, i);
  }
  bool s2Right(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return canPutS2Right(f, m, c, i);
  }
  bool s2Down(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return canPutS2Down(f, m, c, i);
  }
  bool s3Right(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return canPutS3Right(f, m, c, i);
  }
  bool s3Down(std::uint32_t m, std::int32_t i, std::int32_t c) const {
    return canPutS3Down(f, m, c, i);
  }
};

void solve() {
  read_size(field);
  state_lists rowStates = enumerate_states(field.h, lookup_capacity);
  read_field(field);
  quotas q = read_quotas();
  std::cout << lookup_count(field, rowStates, q, field_tests{field}) << "\n";
}

int run() {
  solve();
  return 0;
}

} // namespace

int main() {
  common::full_console_setup();
  return common::run_on_large_stack("ship_count_3", run);
}
