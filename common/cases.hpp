// The case loop of every multi-case solver: the test count T, then T cases,
// each numbered for the messages ("case K: ...").
#pragma once

#include <cstdint>
#include <limits>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"

namespace common {

// Reads T and calls solve(k) for k = 1 ... T with case_number set to k.
// Once the last case is answered its output is checked (finish_output),
// before a solver writes anything of its own after the cases.
template <class Solve> void run_cases(Solve &&solve) {
  const std::int32_t count = read_int32("the test count");
  check_range(count, 0, std::numeric_limits<std::int32_t>::max(),
              "the test count");
  for (std::int32_t k = 1; k <= count; ++k) {
    case_number = k;
    solve(k);
  }
  case_number = 0;
  finish_output();
}

} // namespace common
