// The registry's entry of this problem: everything the tools know of it.
#pragma once

#include <string>

#include "base/problem.hpp"
#include "superstring/kit/checker.hpp"
#include "superstring/kit/limit_inputs.hpp"
#include "superstring/kit/package_inputs.hpp"
#include "superstring/kit/problem.hpp"
#include "superstring/kit/steps.hpp"

namespace harness::superstring {

inline harness::problem entry() {
  harness::problem e{"superstring", generate, brute, canonical,
                     harness::nothing_documented, reductions, size_of};
  e.check = check_answer;
  e.limit_inputs = limit_inputs;
  e.package_inputs = package_inputs;
  return e;
}

} // namespace harness::superstring
