// Reduction steps for removal sequences: drop runs of values (halves
// first, then single values) and renumber the rest to 1 ... n-1, keeping
// their order, so the input stays the numbers 1 ... n once each.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "removal_walk/kit/problem.hpp"
#include "base/reduction.hpp"

namespace harness::removal_walk {

inline std::vector<std::int32_t> parse(const std::string &input) {
  std::istringstream in(input);
  std::int64_t n = 0;
  in >> n;
  std::vector<std::int32_t> numbers;
  for (std::int32_t v; numbers.size() < static_cast<std::size_t>(n) && in >> v;)
    numbers.push_back(v);
  return numbers;
}

inline harness::reductions reductions(const std::string &input) {
  harness::reductions out;
  auto numbers = parse(input);
  harness::add_drops(out, numbers.size(), 0,
                     [numbers](std::size_t begin, std::size_t end) {
                       // Values begin+1 .. end go; the ones above move down.
                       auto lo = static_cast<std::int32_t>(begin);
                       auto gone = static_cast<std::int32_t>(end - begin);
                       std::vector<std::int32_t> kept;
                       for (std::int32_t v : numbers)
                         if (v <= lo || v > lo + gone)
                           kept.push_back(v > lo ? v - gone : v);
                       return format(kept);
                     });
  return out;
}

inline std::string size_of(const std::string &input) {
  return "n " + std::to_string(parse(input).size());
}

} // namespace harness::removal_walk
