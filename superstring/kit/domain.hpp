// The package's domain of the word sets: the limits its statement states
// and its input validator enforces. Narrower than the solver's
// (superstring/limits.hpp): the words of the whole input total at most
// 2 * 10^6 bytes, so that an answer stays well inside the package's output
// limit, and the subset table's work, 2^k for the k words a case keeps,
// sums to at most 2^21 over the cases.
#pragma once

#include <cstdint>

namespace harness::superstring::domain {

inline constexpr std::int64_t min_cases = 1;
inline constexpr std::int64_t max_total_length = 2000000; // all cases
inline constexpr std::int64_t max_subset_work = std::int64_t{1} << 21;

} // namespace harness::superstring::domain
