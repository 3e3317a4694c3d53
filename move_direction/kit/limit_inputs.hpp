// The judge's limits inputs of this problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions. Built
// deterministically; each stays inside the family's input domain.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "move_direction/kit/problem.hpp"

namespace harness::move_direction {

namespace limits_detail {

using inputs = std::vector<limit_input>;
constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();

// n distinct values spread over the whole 32-bit range, both ends
// included, shuffled.
inline std::vector<std::int32_t> spread_values(harness::rng &rng, int n) {
  std::vector<std::int32_t> values;
  const std::int64_t stride = (std::int64_t{int32_max} - int32_min) / (n - 1);
  for (int k = 0; k < n; ++k)
    values.push_back(static_cast<std::int32_t>(
        k + 1 == n ? int32_max : int32_min + stride * k));
  rng.shuffle(values);
  return values;
}

inline move_direction::instance sorted_instance() {
  harness::rng rng(23);
  move_direction::instance sorted{spread_values(rng, 1000000), {}};
  sorted.sequence = move_direction::sorted_positions(sorted.values);
  return sorted;
}

inline inputs move_direction_limits() {
  const int n = 1000000;
  harness::built_once<move_direction::instance> sorted(sorted_instance);
  auto with = [sorted](std::size_t from, std::size_t to) {
    return lazy_text([sorted, from, to] {
      move_direction::instance m = sorted.get();
      m.sequence = move_direction::moved(m.sequence, from, to);
      return move_direction::format(m);
    });
  };
  return {
      {"first-to-end-1000000",
       "10^6 values over the 32-bit range, the first "
       "moved to the end",
       with(0, n - 1)},
      {"last-to-front-1000000", "the last of 10^6 moved to the front",
       with(n - 1, 0)},
      {"middle-two-places-1000000",
       "one of 10^6 moved two places towards the front",
       with(n / 2, n / 2 - 2)},
      {"sorted-1000000", "10^6 values already in order",
       [sorted] { return move_direction::format(sorted.get()); }},
      {"last-two-swapped-1000000", "the last two of 10^6 swapped",
       [sorted] {
         move_direction::instance swapped = sorted.get();
         std::swap(swapped.sequence[n - 2], swapped.sequence[n - 1]);
         return move_direction::format(swapped);
       }},
  };
}

} // namespace limits_detail

inline std::vector<limit_input> limit_inputs(const std::string &family) {
  using namespace limits_detail;
  (void)family;
  return move_direction_limits();
}

} // namespace harness::move_direction
