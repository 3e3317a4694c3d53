// The package's own worst cases of this problem: inputs at the limits of
// the package's domain (kit/domain.hpp) that the judge's limits group,
// which keeps to the solvers' wider domain, does not hold. The export adds
// them to the package's data; built deterministically.
#pragma once

#include <string>
#include <vector>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "sink_groups/kit/domain.hpp"

namespace harness::sink_groups {

namespace package_detail {

// Name k of the longest form: its base-26 digits as letters, padded with
// '0' to the longest length.
inline std::string long_name(int k) {
  std::string name;
  for (; k > 0 || name.empty(); k /= 26) name += static_cast<char>('a' + k % 26);
  return name + std::string(domain::max_name_length - name.size(), '0');
}

// n items of the longest names, the relations k -> k + 1, and n -> 1 when
// `cycle`.
inline std::string long_names(int n, bool cycle) {
  std::vector<std::string> names;
  for (int k = 0; k < n; ++k) names.push_back(long_name(k));
  std::string text = std::to_string(n) + " " +
                     std::to_string(cycle ? n : n - 1) + "\n";
  for (int k = 0; k < n; ++k) text += (k ? " " : "") + names[k];
  text += "\n";
  for (int k = 0; k + 1 < n; ++k) text += names[k] + " " + names[k + 1] + "\n";
  if (cycle) text += names[n - 1] + " " + names[0] + "\n";
  return text;
}

// n distinct short names and m random relations among them.
inline std::string random_relations(harness::rng &rng, int n, int m) {
  std::string text = std::to_string(n) + " " + std::to_string(m) + "\n";
  for (int k = 0; k < n; ++k) text += (k ? " " : "") + long_name(k);
  text += "\n";
  for (int k = 0; k < m; ++k)
    text += long_name(rng.below(n)) + " " + long_name(rng.below(n)) + "\n";
  return text;
}

} // namespace package_detail

inline std::vector<limit_input> package_inputs() {
  constexpr int n = static_cast<int>(domain::max_items);
  harness::rng rng(43);
  return {
      {"random-1000-500", "1000 items, 500 random relations",
       package_detail::random_relations(rng, 1000, 500)},
      {"random-200000-150000", "200000 items, 150000 random relations",
       package_detail::random_relations(rng, 200000, 150000)},
      {"long-names-cycle-1000000",
       "10^6 names of the longest length, one cycle through them all",
       package_detail::long_names(n, true)},
  };
}

} // namespace harness::sink_groups
