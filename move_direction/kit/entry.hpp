// The registry's entry of this problem: everything the tools know of it.
#pragma once

#include <string>

#include "base/problem.hpp"
#include "move_direction/kit/limit_inputs.hpp"
#include "move_direction/kit/problem.hpp"
#include "move_direction/kit/steps.hpp"

namespace harness::move_direction {

inline harness::problem entry() {
  harness::problem e{"move_direction", generate, brute, canonical,
                     harness::nothing_documented, reductions, size_of};
  e.limit_inputs = limit_inputs;
  return e;
}

} // namespace harness::move_direction
