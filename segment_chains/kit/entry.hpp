// The registry's entry of this problem: everything the tools know of it.
#pragma once

#include <string>

#include "base/problem.hpp"
#include "segment_chains/kit/checker.hpp"
#include "segment_chains/kit/limit_inputs.hpp"
#include "segment_chains/kit/problem.hpp"
#include "segment_chains/kit/steps.hpp"

namespace harness::segment_chains {

inline harness::problem entry() {
  harness::problem e{"segment_chains", generate, brute, canonical,
                     harness::nothing_documented, reductions, size_of};
  e.check = check_answer;
  e.limit_inputs = limit_inputs;
  return e;
}

} // namespace harness::segment_chains
