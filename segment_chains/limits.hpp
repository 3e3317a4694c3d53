// The input limits of interval_chains: the segment count and the left
// ends it accepts. The reader's checks, the generators and the tests take
// them from here. A right end may be any 32-bit integer, below its left end
// included.
#pragma once

#include <cstdint>

namespace segment_chains {

inline constexpr std::int32_t min_segments = 0;
inline constexpr std::int32_t max_segments = INT32_MAX;

// Left ends below 1 leave the greedy step without a defined predecessor:
// the start marker (0, -1) must rank below every (l, -1).
inline constexpr std::int32_t min_left_end = 1;
inline constexpr std::int32_t max_left_end = INT32_MAX;

} // namespace segment_chains
