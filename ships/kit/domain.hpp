// The package's domain of the ship placements: the limits its statement
// states and its input validator enforces. Both families of solvers answer
// every such field (ships/limits.hpp: the cell family reads at most 100
// columns and at least one row), and the widest field stays well within
// the package's time limit.
#pragma once

namespace harness::ships::domain {

inline constexpr int min_width = 1, max_width = 100;
inline constexpr int min_height = 1, max_height = 8;

} // namespace harness::ships::domain
