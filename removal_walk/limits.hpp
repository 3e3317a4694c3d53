// The input limits of pick_walk and pick_walk_2: the sequence length they
// accept. The reader's check, the generators and the tests take it from
// here. The numbers are read as any 32-bit integers; that they are 1 ... n
// once each is not checked when they are read: a number the walk does not
// find ends it by the revision's assertion.
#pragma once

#include <cstdint>

namespace removal_walk {

inline constexpr std::int32_t min_length = 0;
inline constexpr std::int32_t max_length = INT32_MAX;

} // namespace removal_walk
