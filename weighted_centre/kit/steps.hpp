// Reduction steps for weighted points: drop runs of points (halves first,
// keeping one), then move each weight and each coordinate towards 0 (onto
// it, halfway, ..., by one). Weights keep their sign and every value only
// comes closer to 0, so the input stays within the solvers' range.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "weighted_centre/kit/problem.hpp"
#include "base/reduction.hpp"

namespace harness::weighted_centre {

inline harness::reductions reductions(const std::string &input) {
  harness::reductions out;
  auto parsed = parse(input);
  if (!parsed) return out;
  const instance p = *parsed;
  harness::add_drops(out, p.size(), 1, [p](std::size_t begin, std::size_t end) {
    instance kept = p;
    kept.weight.erase(kept.weight.begin() + begin, kept.weight.begin() + end);
    kept.at.erase(kept.at.begin() + begin, kept.at.begin() + end);
    return kept.text();
  });
  // Values 3k, 3k+1 and 3k+2: the weight, x and y of point k.
  std::vector<std::int64_t> values;
  for (std::size_t k = 0; k < p.size(); ++k)
    values.insert(values.end(), {p.weight[k], p.at[k].first, p.at[k].second});
  harness::add_moves(out, values, std::vector<std::int64_t>(values.size(), 0),
                     [p](std::size_t k, std::int64_t v) {
                       instance moved = p;
                       std::size_t point = k / 3;
                       (k % 3 == 0   ? moved.weight[point]
                        : k % 3 == 1 ? moved.at[point].first
                                     : moved.at[point].second) = v;
                       return moved.text();
                     });
  return out;
}

// "points 3, coordinates up to 1000002, weights up to 5" (in absolute
// value).
inline std::string size_of(const std::string &input) {
  auto p = parse(input);
  if (!p) return std::to_string(input.size()) + " bytes";
  std::int64_t coordinate = 0, weight = 0;
  for (std::size_t k = 0; k < p->size(); ++k) {
    weight = std::max(weight, std::abs(p->weight[k]));
    coordinate = std::max(
        {coordinate, std::abs(p->at[k].first), std::abs(p->at[k].second)});
  }
  return "points " + std::to_string(p->size()) + ", coordinates up to " +
         std::to_string(coordinate) + ", weights up to " +
         std::to_string(weight);
}

} // namespace harness::weighted_centre
