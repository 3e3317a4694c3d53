// The judge's limits inputs of this problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions. Built
// deterministically; each stays inside the family's input domain.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "removal_walk/kit/problem.hpp"
#include "removal_walk/limits.hpp"

namespace harness::removal_walk {

namespace limits_detail {

using inputs = std::vector<limit_input>;
// 1 ... 100000, or 100000 ... 1.
inline std::vector<std::int32_t> in_order(bool ascending) {
  std::vector<std::int32_t> values;
  for (int v = 1; v <= 100000; ++v) values.push_back(v);
  if (!ascending) std::reverse(values.begin(), values.end());
  return values;
}

inline inputs removal_walk_limits() {
  return {
      {"zigzag-70000",
       "1 3 5 ... 6 4 2 of 70000: the total 2450035000 needs 64 bits",
       [] { return removal_walk::format(removal_walk::zigzag(70000)); }},
      {"zigzag-100000", "the costliest order of 100000 numbers",
       [] { return removal_walk::format(removal_walk::zigzag(100000)); }},
      {"random-100000", "100000 numbers in random order",
       [] {
         harness::rng rng(29);
         return removal_walk::format(
             removal_walk::random_permutation(rng, 100000));
       }},
      {"ascending-100000", "1 ... 100000 in order",
       [] { return removal_walk::format(in_order(true)); }},
      {"descending-100000", "100000 ... 1",
       [] { return removal_walk::format(in_order(false)); }},
      {"empty", "n = 0: the total 0",
       removal_walk::format(std::vector<std::int32_t>(
           static_cast<std::size_t>(::removal_walk::min_length)))},
  };
}

} // namespace limits_detail

inline std::vector<limit_input> limit_inputs(const std::string &family) {
  using namespace limits_detail;
  (void)family;
  return removal_walk_limits();
}

} // namespace harness::removal_walk
