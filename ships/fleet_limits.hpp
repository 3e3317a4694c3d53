// Limits of the column-sweep ship counter, written once for the solver, its
// tests and the input generators.
#pragma once

#include <cstdint>

namespace ships {

// Every count is printed modulo this prime.
inline constexpr std::uint32_t count_modulus = 1000000007;

// Rows of a field: 0 .. max_height. A column profile has 2 bits per row.
inline constexpr int max_height = 8;
inline constexpr int profile_count = 1 << (2 * max_height);

// Wanted numbers of ships of length 1, 2 and 3: 0 .. max_quota[len - 1].
inline constexpr int max_quota[3] = {5, 4, 3};

// Capacity of each layer's list of reached states.
inline constexpr int state_capacity = 400000;

} // namespace ships
