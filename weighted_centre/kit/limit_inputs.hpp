// The judge's limits inputs of this problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions. Built
// deterministically; each stays inside the family's input domain.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "weighted_centre/kit/problem.hpp"
#include "weighted_centre/limits.hpp"

namespace harness::weighted_centre {

namespace limits_detail {

using inputs = std::vector<limit_input>;
inline weighted_centre::instance random_points(harness::rng &rng, int n,
                                        std::int64_t span,
                                        std::int64_t max_weight) {
  weighted_centre::instance p;
  for (int i = 0; i < n; ++i) {
    p.weight.push_back(rng.range(1, max_weight));
    p.at.emplace_back(rng.range(-span, span), rng.range(-span, span));
  }
  return p;
}

inline inputs medians_limits() {
  harness::rng rng(13);
  // Coordinates up to a quarter of the largest |a| + |b| keep the doubled
  // result within 32 bits; u + v and costs overflow 32 bits.
  const std::int64_t far = ::weighted_centre::medians::max_coordinate_sum / 4;
  weighted_centre::instance corners, heavy, one;
  for (auto [a, b] : {std::pair<std::int64_t, std::int64_t>{far, far},
                      {-far, far},
                      {far, -far},
                      {-far, -far},
                      {far, 0}}) {
    corners.weight.push_back(1);
    corners.at.emplace_back(a, b);
  }
  // The weight total just below 2^62.
  const std::int64_t big = ::weighted_centre::medians::max_total / 4;
  for (int i = 0; i < 4; ++i) {
    heavy.weight.push_back(big - (i == 0 ? 1 : 0));
    heavy.at.emplace_back(rng.range(-far, far), rng.range(-far, far));
  }
  one.weight.push_back(::weighted_centre::medians::max_total);
  one.at.emplace_back(-far, far - 1);
  return {
      {"points-1000000", "10^6 points over a wide box, weights up to 10^9",
       [=] {
         harness::rng from = rng; // as left after the heavy weights
         return random_points(from, 1000000, far / 2, 1000000000).text();
       }},
      {"corners-5",
       "5 points at coordinates of +-536870911: sums beyond 32 bits",
       [=] { return corners.text(); }},
      {"heavy-weights-4", "4 weights totalling just below 2^62",
       [=] { return heavy.text(); }},
      {"one-point", "one point of the largest weight",
       [=] { return one.text(); }},
      {"equal-points-200000", "200000 points at one place",
       [] {
         return weighted_centre::instance{
             std::vector<std::int64_t>(200000, 7),
             {200000, {123456789, -98765432}}}
             .text();
       }},
  };
}

inline inputs search_limits() {
  harness::rng rng(17);
  const std::int64_t start = ::weighted_centre::search::box_start;
  weighted_centre::instance beyond, heavy;
  for (int i = 0; i < 1000; ++i) {
    beyond.weight.push_back(rng.range(1, 1000));
    beyond.at.emplace_back(start + rng.range(1, 5), -start - rng.range(1, 5));
  }
  // Weights of 10^13: costs reach 10^18, beyond 32 bits but within 64.
  for (int i = 0; i < 500; ++i) {
    heavy.weight.push_back(10000000000000);
    heavy.at.emplace_back(rng.range(0, 100), rng.range(0, 100));
  }
  return {
      {"points-200000-box-20", "200000 points in a 21 x 21 box",
       [=] {
         harness::rng from = rng; // as left after the heavy weights
         return random_points(from, 200000, 10, 1000000).text();
       }},
      {"points-1000-box-500",
       "1000 points in a 501 x 501 box: the largest "
       "scan",
       [=] {
         harness::rng from = rng; // then as left after the 200000 points
         random_points(from, 200000, 10, 1000000);
         return random_points(from, 1000, 250, 1000000).text();
       }},
      {"beyond-box-start-1000",
       "1000 points just beyond the scan's starting bounds",
       [=] { return beyond.text(); }},
      {"heavy-weights-500", "500 weights of 10^13: costs near 10^18",
       [=] { return heavy.text(); }},
      {"no-points", "n = 0: the point (0, 0)",
       [] { return weighted_centre::instance{}.text(); }},
  };
}

} // namespace limits_detail

inline std::vector<limit_input> limit_inputs(const std::string &family) {
  using namespace limits_detail;
  return family == "search" ? search_limits() : medians_limits();
}

} // namespace harness::weighted_centre
