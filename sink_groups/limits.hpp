// The input limits of the sink-group solvers: the item and relation counts
// they accept. The reader's checks, the generators and the tests take them
// from here. Names are any whitespace-free words, with no limit on their
// length or number beyond the counts.
#pragma once

#include <cstdint>

namespace sink_groups {

inline constexpr std::int32_t min_items = 0;
inline constexpr std::int32_t max_items = INT32_MAX;

inline constexpr std::int32_t min_relations = 0;
inline constexpr std::int32_t max_relations = INT32_MAX;
// With no items a relation would name item 0, which does not exist.
inline constexpr std::int32_t max_relations_without_items = 0;

} // namespace sink_groups
