// The package's own worst cases of this problem: inputs at the limits of
// the package's domain (kit/domain.hpp) that the judge's limits group,
// which keeps to the solvers' wider domain, does not hold. The export adds
// them to the package's data; built deterministically.
#pragma once

#include <string>
#include <vector>

#include "base/problem.hpp"
#include "sequence_term/kit/domain.hpp"
#include "sequence_term/limits.hpp"

namespace harness::sequence_term {

inline std::vector<limit_input> package_inputs() {
  const auto cases = domain::max_cases;
  std::string text = std::to_string(cases) + "\n";
  for (std::int64_t k = 0; k < cases; ++k)
    text += std::to_string(::sequence_term::max_position - k * 7919) + "\n";
  return {
      {"near-largest-10000", "10^4 positions near the largest", text},
  };
}

} // namespace harness::sequence_term
