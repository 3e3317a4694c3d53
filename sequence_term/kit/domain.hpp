// The package's domain of the sequence positions: the limits its statement
// states and its input validator enforces, narrower than the solvers'
// (sequence_term/limits.hpp), so that every test has few cases and no position 0, whose
// answer is a reading of one method.
#pragma once

#include <cstdint>

namespace harness::sequence_term::domain {

inline constexpr std::int64_t min_cases = 1, max_cases = 10000;
inline constexpr std::int64_t min_position = 1;

} // namespace harness::sequence_term::domain
