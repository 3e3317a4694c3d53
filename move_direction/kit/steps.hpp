// Reduction steps for moved-element instances: drop runs of positions
// (halves first, then single ones), each with its value, and renumber the
// positions above. A sequence that was the sorted order with one element
// moved stays so, and the values stay distinct.
#pragma once

#include <string>
#include <vector>

#include "move_direction/kit/problem.hpp"
#include "base/reduction.hpp"

namespace harness::move_direction {

inline harness::reductions reductions(const std::string &input) {
  harness::reductions out;
  auto parsed = parse(input);
  if (!parsed) return out;
  const instance in = *parsed;
  harness::add_drops(out, in.values.size(), 0,
                     [in](std::size_t begin, std::size_t end) {
                       // Positions begin+1 .. end go.
                       auto lo = static_cast<std::int32_t>(begin);
                       auto gone = static_cast<std::int32_t>(end - begin);
                       instance kept;
                       for (std::size_t k = 0; k < in.values.size(); ++k)
                         if (k < begin || k >= end)
                           kept.values.push_back(in.values[k]);
                       for (std::int32_t p : in.sequence)
                         if (p <= lo || p > lo + gone)
                           kept.sequence.push_back(p > lo ? p - gone : p);
                       return format(kept);
                     });
  return out;
}

inline std::string size_of(const std::string &input) {
  auto parsed = parse(input);
  return "n " + std::to_string(parsed ? parsed->values.size() : 0);
}

} // namespace harness::move_direction
