// The package's own worst cases of this problem: inputs at the limits of
// the package's domain (kit/domain.hpp) that the judge's limits group,
// which keeps to the solvers' wider domain, does not hold. The export adds
// them to the package's data; built deterministically.
#pragma once

#include <string>
#include <vector>

#include "base/problem.hpp"
#include "ships/kit/domain.hpp"

namespace harness::ships {

namespace package_detail {

// A field of h rows of w cells, every cell `cell`, with the quotas.
inline std::string uniform_field(int w, int h, char cell,
                                 const std::string &quotas) {
  std::string text = std::to_string(w) + " " + std::to_string(h) + "\n";
  for (int r = 0; r < h; ++r) text += std::string(w, cell) + "\n";
  return text + quotas + "\n";
}

} // namespace package_detail

inline std::vector<limit_input> package_inputs() {
  using package_detail::uniform_field;
  constexpr int w = domain::max_width, h = domain::max_height;
  return {
      {"open-8x100-543", "the widest open field, the largest quotas",
       uniform_field(w, h, '.', "5 4 3")},
      {"open-8x100-000", "the widest open field, no ship wanted",
       uniform_field(w, h, '.', "0 0 0")},
      {"open-1x100-543", "one row of 100 open cells, the largest quotas",
       uniform_field(w, 1, '.', "5 4 3")},
  };
}

} // namespace harness::ships
