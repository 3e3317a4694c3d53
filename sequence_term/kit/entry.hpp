// The registry's entry of this problem: everything the tools know of it.
#pragma once

#include <string>

#include "base/problem.hpp"
#include "sequence_term/kit/limit_inputs.hpp"
#include "sequence_term/kit/package_inputs.hpp"
#include "sequence_term/kit/problem.hpp"
#include "sequence_term/kit/steps.hpp"

namespace harness::sequence_term {

inline harness::problem entry() {
  harness::problem e{"sequence_term", generate, brute, canonical,
                     harness::nothing_documented, reductions, size_of};
  e.limit_inputs = limit_inputs;
  e.generate_for = generate_for;
  e.package_inputs = package_inputs;
  return e;
}

} // namespace harness::sequence_term
