// The registry's entry of the pair sum: two 32-bit integers, their sum.
#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "base/problem.hpp"

namespace harness::pair_sum {

// Supplies the harness with random inputs, a reference answer and the limit cases for adding two
// integers. entry() bundles these stateless functions, and brute parses the same "a b" text that
// generate writes. Sums are taken in 64 bits, since 2147483647 + 2147483647 = 4294967294 does not
// fit in 32.
inline std::string generate(harness::rng &rng, int size) {
  // The range is symmetric, so even the widest span stops at -2147483647; INT32_MIN itself comes
  // only from limit_inputs.
  const std::int64_t span = size == 0 ? 10 : size == 1 ? 100000 : INT32_MAX;
  return std::to_string(rng.range(-span, span)) + " " +
         std::to_string(rng.range(-span, span)) + "\n";
}

inline std::optional<std::string> brute(const std::string &input) {
  std::istringstream in(input);
  std::int64_t a = 0, b = 0;
  if (!(in >> a >> b)) return std::nullopt;
  return std::to_string(a + b) + "\n";
}

inline std::string canonical(const std::string &, const std::string &,
                             const std::string &output) {
  return output;
}

inline harness::reductions reductions(const std::string &) { return {}; }

inline std::string size_of(const std::string &) { return "two numbers"; }

inline std::vector<limit_input> limit_inputs(const std::string &) {
  return {{"largest", "both at the 32-bit maximum",
           "2147483647 2147483647\n"},
          {"smallest", "both at the 32-bit minimum",
           "-2147483648 -2147483648\n"}};
}

inline harness::problem entry() {
  harness::problem e{"pair_sum", generate, brute, canonical,
                     harness::nothing_documented, reductions, size_of};
  e.limit_inputs = limit_inputs;
  return e;
}

} // namespace harness::pair_sum
