// The package's own worst cases of this problem: inputs at the limits of
// the package's domain (kit/domain.hpp) that the judge's limits group,
// which keeps to the solvers' wider domain, does not hold. The export adds
// them to the package's data; built deterministically.
#pragma once

#include <string>
#include <vector>

#include "base/problem.hpp"
#include "trees/kit/domain.hpp"

namespace harness::trees {

namespace package_detail {

// The edges of a path of n vertices, or of a star with centre 1.
inline std::string path_of(int n) {
  std::string text = std::to_string(n) + "\n";
  for (int v = 1; v < n; ++v)
    text += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
  return text;
}
inline std::string star_of(int n) {
  std::string text = std::to_string(n) + "\n";
  for (int v = 2; v <= n; ++v) text += "1 " + std::to_string(v) + "\n";
  return text;
}

} // namespace package_detail

inline std::vector<limit_input> package_inputs() {
  using namespace package_detail;
  return {
      {"path-3162-in-path-3162", "two equal paths, n * m near 10^7",
       "1\n" + path_of(3162) + path_of(3162)},
      {"path-100000-in-path-100", "the longest host path, n * m = 10^7",
       "1\n" + path_of(100000) + path_of(100)},
      {"star-100000-star-100", "the largest star, n * m = 10^7",
       "1\n" + star_of(100000) + star_of(100)},
      {"path-500-pattern-20000", "the largest pattern, larger than its host",
       "1\n" + path_of(500) + path_of(20000)},
  };
}

} // namespace harness::trees
