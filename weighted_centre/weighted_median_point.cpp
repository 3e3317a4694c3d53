// weighted_median_point: the point minimising the weighted sum of Chebyshev
// distances to n weighted points (over all real points, for non-negative
// weights), printed with doubled coordinates.
// Input: n >= 1, n 64-bit weights, n pairs x y. Output: "2x 2y".
// Method: in rotated coordinates u = x - y, v = x + y the cost separates,
// so the weighted medians U of u and V of v are taken independently and
// (U + V, V - U) is the doubled point. Time O(n log n), memory O(n).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"
#include "common/runner.hpp"
#include "weighted_centre/limits.hpp"
#include "weighted_centre/weighted_input.hpp"
#include "weighted_centre/weighted_median.hpp"

namespace {

using weighted_centre::wide;

using weighted_centre::median;
using weighted_centre::point;

namespace limits = weighted_centre::medians;
constexpr wide min_total = limits::min_total, max_total = limits::max_total;

std::int32_t checked_result(std::int64_t value, const char *axis) {
  common::check_range<std::int64_t>(value, INT32_MIN, INT32_MAX, [axis] {
    return std::string("the doubled ") + axis + " coordinate of the answer";
  });
  return static_cast<std::int32_t>(value);
}

// Reads the n weights into a new point list; returns their exact sum.
wide read_weights(std::int32_t n, std::vector<point> &points) {
  // Grown while reading, so a large n with a short input costs no memory.
  points.reserve(std::min(n, std::int32_t{1} << 20));
  wide total = 0;
  for (std::int64_t i = 1; i <= n; ++i) {
    points.push_back({0, 0, weighted_centre::read_weight(i)});
    total += points.back().weight;
  }
  if (total < min_total || total > max_total) {
    common::fail("the sum of the weights is " +
                 weighted_centre::to_string(total) + ", outside " +
                 weighted_centre::to_string(min_total) + ".." +
                 weighted_centre::to_string(max_total));
  }
  return total;
}

void read_coordinates(std::vector<point> &points) {
  for (std::size_t i = 1; i <= points.size(); ++i) {
    std::int64_t x = weighted_centre::read_coordinate("x", i);
    std::int64_t y = weighted_centre::read_coordinate("y", i);
    common::check_range(
        std::abs(x) + std::abs(y), std::int64_t{0}, limits::max_coordinate_sum,
        [i] { return "|x| + |y| of point " + std::to_string(i); });
    point &p = points[i - 1];
    p.u = static_cast<std::int32_t>(x - y);
    p.v = static_cast<std::int32_t>(x + y);
  }
}

int run() {
  std::int32_t n = common::read_int32("the point count");
  common::check_range<std::int32_t>(n, limits::min_points, INT32_MAX,
                                    "the point count");
  std::vector<point> points;
  wide total = read_weights(n, points);
  read_coordinates(points);

  std::sort(points.begin(), points.end(),
            [](const point &x, const point &y) { return x.u < y.u; });
  std::int64_t u_median = median(points, &point::u, total);
  std::sort(points.begin(), points.end(),
            [](const point &x, const point &y) { return x.v < y.v; });
  std::int64_t v_median = median(points, &point::v, total);

  std::int32_t first = checked_result(u_median + v_median, "x");
  std::int32_t second = checked_result(v_median - u_median, "y");
  std::cout << first << " " << second << "\n";
  return 0;
}

} // namespace

int main() { return common::run_on_large_stack("weighted_median_point", run); }
