// The package's domain of the tree pairs: the limits its statement states
// and its input validator enforces. Narrower than the solvers'
// (trees/limits.hpp): a pattern has a vertex (an empty one is a reading
// of one method) and at most 20000 (tree_embed's bound); the work and
// memory of the references grow with n * m, so its sum over the cases is
// bounded, as is the whole input's size.
#pragma once

#include <cstdint>

namespace harness::trees::domain {

inline constexpr std::int64_t min_cases = 1;
inline constexpr std::int64_t max_host = 100000, max_pattern = 20000;
inline constexpr std::int64_t max_vertex_sum = 200000;    // n + m, all cases
inline constexpr std::int64_t max_product_sum = 10000000; // n * m, all cases

} // namespace harness::trees::domain
