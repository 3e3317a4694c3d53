// The registry's entry of this problem: everything the tools know of it.
#pragma once

#include <string>

#include "base/problem.hpp"
#include "removal_walk/kit/limit_inputs.hpp"
#include "removal_walk/kit/problem.hpp"
#include "removal_walk/kit/steps.hpp"

namespace harness::removal_walk {

inline harness::problem entry() {
  harness::problem e{"removal_walk", generate, brute, canonical,
                     harness::nothing_documented, reductions, size_of};
  e.limit_inputs = limit_inputs;
  return e;
}

} // namespace harness::removal_walk
