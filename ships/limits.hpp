// Limits of the ship field input and capacities of the counters' tables,
// written once for the solvers of both families, their tests and the input
// generators.
#pragma once

#include <cstdint>

namespace ships {

// Every count is printed modulo this prime.
inline constexpr std::uint32_t count_modulus = 1000000007;

// Rows of a field: 0 .. max_height for the column family (fleet_count),
// min_cell_height .. max_height for the cell family (ship_count*). A
// profile holds 2 bits per row, so there are profile_count of them.
inline constexpr int max_height = 8;
inline constexpr int min_cell_height = 1;
inline constexpr int profile_count = 1 << (2 * max_height);

// Columns: the cell family reads at most max_cell_width; the column family
// has no limit.
inline constexpr int max_cell_width = 100;

// Wanted numbers of ships of size 1, 2 and 3: 0 .. max_quota[size - 1].
inline constexpr int max_quota[3] = {5, 4, 3};

// Capacity of each layer's list of reached states in the column sweep.
inline constexpr int state_capacity = 400000;

// Capacity of the numbering of one row's profiles in the cell sweep: the
// table-driven revision (ship_count) and the look-up revisions.
inline constexpr int indexed_id_capacity = 2400;
inline constexpr int lookup_id_capacity = 4096;

} // namespace ships
