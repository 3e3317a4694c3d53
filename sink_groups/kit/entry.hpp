// The registry's entry of this problem: everything the tools know of it.
#pragma once

#include <string>

#include "base/problem.hpp"
#include "sink_groups/kit/limit_inputs.hpp"
#include "sink_groups/kit/package_inputs.hpp"
#include "sink_groups/kit/problem.hpp"
#include "sink_groups/kit/steps.hpp"

namespace harness::sink_groups {

inline harness::problem entry() {
  harness::problem e{"sink_groups", generate, brute, canonical,
                     harness::nothing_documented, reductions, size_of};
  e.limit_inputs = limit_inputs;
  e.package_inputs = package_inputs;
  return e;
}

} // namespace harness::sink_groups
