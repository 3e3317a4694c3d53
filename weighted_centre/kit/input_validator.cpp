// Input validator of the weighted points (the package's domain,
// kit/domain.hpp): n of 1 .. 1000000, then the n weights on one line, each
// at least 0, their total within 1 .. 2^62 - 1, then the n points "x y",
// one per line, each with |x| + |y| <= 2^30 - 1. The doubled answer,
// computed here the way the solver computes it, then always fits in 32
// bits; it is checked all the same.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/strict_input.hpp"
#include "weighted_centre/kit/domain.hpp"
#include "weighted_centre/limits.hpp"
#include "weighted_centre/weighted_median.hpp"

namespace {

using harness::input_validators::strict_input;
namespace limits = harness::weighted_centre::domain;
using wide = __int128;

// The solver's point record and its median rule, so that the sorts leave
// the points in the order the solver's do.
using weighted_centre::median;
using weighted_centre::point;

void check_result(strict_input &in, std::int64_t value, const char *axis) {
  if (value < INT32_MIN || value > INT32_MAX)
    in.fail(std::string("the doubled ") + axis +
            " coordinate of the answer is " + std::to_string(value) +
            ", outside the 32-bit range");
}

void check(strict_input &in) {
  const std::int64_t n =
      in.number(1, limits::max_points, "the point count");
  in.newline();
  std::vector<point> points;
  wide total = 0;
  for (std::int64_t i = 1; i <= n; ++i) {
    points.push_back({0, 0, in.number(0, limits::max_total, [i] {
                        return "weight " + std::to_string(i);
                      })});
    total += points.back().weight;
    if (i < n) in.space();
  }
  in.newline();
  if (total < limits::min_total || total > limits::max_total)
    in.fail("the sum of the weights lies outside " +
            std::to_string(limits::min_total) + ".." +
            std::to_string(limits::max_total));
  for (std::int64_t i = 1; i <= n; ++i) {
    auto name = [i] { return " of point " + std::to_string(i); };
    const std::int64_t x =
        in.number(INT32_MIN, INT32_MAX, [&] { return "x" + name(); });
    in.space();
    const std::int64_t y =
        in.number(INT32_MIN, INT32_MAX, [&] { return "y" + name(); });
    if (std::abs(x) + std::abs(y) > limits::max_coordinate_sum)
      in.fail("|x| + |y|" + name() + " is " +
              std::to_string(std::abs(x) + std::abs(y)) + ", above " +
              std::to_string(limits::max_coordinate_sum));
    in.newline();
    points[i - 1].u = static_cast<std::int32_t>(x - y);
    points[i - 1].v = static_cast<std::int32_t>(x + y);
  }
  std::sort(points.begin(), points.end(),
            [](const point &a, const point &b) { return a.u < b.u; });
  const std::int64_t u = median(points, &point::u, total);
  std::sort(points.begin(), points.end(),
            [](const point &a, const point &b) { return a.v < b.v; });
  const std::int64_t v = median(points, &point::v, total);
  check_result(in, u + v, "x");
  check_result(in, v - u, "y");
}

} // namespace

int main() { return harness::input_validators::validate(check); }
