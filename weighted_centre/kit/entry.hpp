// The registry's entry of this problem: everything the tools know of it.
#pragma once

#include <string>

#include "base/problem.hpp"
#include "weighted_centre/kit/checker.hpp"
#include "weighted_centre/kit/limit_inputs.hpp"
#include "weighted_centre/kit/problem.hpp"
#include "weighted_centre/kit/steps.hpp"

namespace harness::weighted_centre {

inline harness::problem entry() {
  harness::problem e{"weighted_centre", generate, brute, canonical,
                     harness::nothing_documented, reductions, size_of};
  e.check = check_answer;
  e.limit_inputs = limit_inputs;
  e.generate_for = generate_for;
  return e;
}

} // namespace harness::weighted_centre
