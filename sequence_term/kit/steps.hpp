// Reduction steps for position lists: drop runs of cases (halves first),
// then move each position towards 1 (onto it, halfway, ..., by one).
// Positions stay at least 1 and never grow.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "sequence_term/kit/problem.hpp"
#include "base/reduction.hpp"

namespace harness::sequence_term {

inline harness::reductions reductions(const std::string &input) {
  harness::reductions out;
  auto parsed = parse(input);
  if (!parsed) return out;
  const std::vector<std::int64_t> xs = *parsed;
  harness::add_erasures(out, xs, 1,
                        [](const auto &kept) { return positions_text(kept); });
  harness::add_moves(out, xs, std::vector<std::int64_t>(xs.size(), 1),
                     [xs](std::size_t k, std::int64_t x) {
                       auto moved = xs;
                       moved[k] = x;
                       return positions_text(moved);
                     });
  return out;
}

// "x 1500" for one case, "3 cases, largest x 1500" for several.
inline std::string size_of(const std::string &input) {
  auto xs = parse(input);
  if (!xs || xs->empty()) return "0 cases";
  std::string largest =
      std::to_string(*std::max_element(xs->begin(), xs->end()));
  if (xs->size() == 1) return "x " + largest;
  return std::to_string(xs->size()) + " cases, largest x " + largest;
}

} // namespace harness::sequence_term
