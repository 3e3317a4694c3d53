// The package's domain of the named relations: the limits its statement
// states and its input validator enforces, narrower than the solvers'
// (sink_groups/limits.hpp), so that every accepted submission answers every valid
// input well within the package's time limit.
#pragma once

#include <cstdint>

namespace harness::sink_groups::domain {

inline constexpr std::int64_t max_items = 1000000;
inline constexpr std::int64_t max_relations = 1000000;
inline constexpr std::size_t max_name_length = 10;

} // namespace harness::sink_groups::domain
