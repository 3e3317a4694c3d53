// The package's domain of the segments: the limits its statement
// states and its input validator enforces, narrower than the solvers'
// (segment_chains/limits.hpp), so that every accepted submission answers every valid
// input well within the package's time limit; a right end is never left of
// its left end, where the fewest chains are a reading of one method.
#pragma once

#include <cstdint>

namespace harness::segment_chains::domain {

inline constexpr std::int64_t max_segments = 1000000;

} // namespace harness::segment_chains::domain
