// The judge's limits inputs of this problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions. Built
// deterministically; each stays inside the family's input domain.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "sink_groups/kit/problem.hpp"

namespace harness::sink_groups {

namespace limits_detail {

using inputs = std::vector<limit_input>;
enum class shape { chain, cycle, star, isolated };

// 10^6 items related in one shape.
inline std::string items_input(shape s) {
  const int n = 1000000;
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(sink_groups::pool_name(i));
  sink_groups::relation_text text{names, {}};
  for (int i = 1; i < n && s != shape::isolated; ++i) {
    if (s == shape::star)
      text.relations.emplace_back(names[i], names[0]);
    else
      text.relations.emplace_back(names[i - 1], names[i]);
  }
  if (s == shape::cycle) text.relations.emplace_back(names[n - 1], names[0]);
  return sink_groups::to_input(text);
}

inline inputs sink_groups_limits() {
  auto of = [](shape s) { return lazy_text([s] { return items_input(s); }); };
  return {
      {"chain-1000000", "a chain of 10^6 items: passes 10^6 deep, one sink",
       of(shape::chain)},
      {"cycle-1000000", "a cycle of 10^6 items: one group that nothing leaves",
       of(shape::cycle)},
      {"star-1000000", "10^6 items all leading to one: one sink",
       of(shape::star)},
      {"isolated-1000000", "10^6 items, no relation: 10^6 sinks",
       of(shape::isolated)},
  };
}

} // namespace limits_detail

inline std::vector<limit_input> limit_inputs(const std::string &family) {
  using namespace limits_detail;
  (void)family;
  return sink_groups_limits();
}

} // namespace harness::sink_groups
