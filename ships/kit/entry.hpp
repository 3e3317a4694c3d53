// The registry's entry of this problem: everything the tools know of it.
#pragma once

#include <string>

#include "base/problem.hpp"
#include "ships/kit/limit_inputs.hpp"
#include "ships/kit/package_inputs.hpp"
#include "ships/kit/problem.hpp"
#include "ships/kit/steps.hpp"

namespace harness::ships {

// Ship fields: the smallest ones also hold characters the two families
// read differently, each solver checked against its own family's count;
// larger fields hold '.', 'o' and 'x' only, where every solver must agree.
inline std::string generate_any_at_smallest(harness::rng &rng, int size) {
  return size == 0 ? generate_any(rng, size) : generate(rng, size);
}

inline harness::problem entry() {
  harness::problem e{"ships", generate_any_at_smallest, brute, canonical,
                     harness::nothing_documented, reductions, size_of};
  e.brute_for = brute_for;
  e.limit_inputs = limit_inputs;
  e.package_inputs = package_inputs;
  return e;
}

} // namespace harness::ships
