// The package's domain of the removal walk: the limits its statement
// states and its input validator enforces. Narrower than the solvers'
// (removal_walk/limits.hpp): every accepted submission answers the
// longest sequence well within the package's time limit.
#pragma once

#include <cstdint>

namespace harness::removal_walk::domain {

inline constexpr std::int64_t min_length = 0;
inline constexpr std::int64_t max_length = 100000;

} // namespace harness::removal_walk::domain
