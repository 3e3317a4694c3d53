// meeting_point: the integer point of the bounding box that minimises the
// weighted sum of Chebyshev distances to n weighted points, printed with
// doubled coordinates; the first best point in scan order (smallest X, then
// smallest Y) wins.
// Input: n >= 0, n 64-bit weights, n pairs x y. Output: "2X 2Y".
// Method: exhaustive search of every integer point of the box, no pruning.
// Time O(width * height * n), memory O(n). Slow by design: a box of
// 300 x 300 with 10^4 points is 9 * 10^8 terms (bench input
// weighted_points_1e4_box300). Integer points only, so its
// cost can exceed the real optimum's: unit weights at (0, 0), (1, 0), (0, 1)
// give 0 0 (cost 2), while the median point (1/2, 1/2) costs 3/2.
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

namespace {

using weighted_centre::wide;

struct record {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int64_t weight = 0;
};

using weighted_centre::search::box_start;

struct box {
  std::int32_t lo_x = box_start, hi_x = -box_start;
  std::int32_t lo_y = box_start, hi_y = -box_start;

  void add(std::int32_t x, std::int32_t y) {
    lo_x = std::min(lo_x, x);
    hi_x = std::max(hi_x, x);
    lo_y = std::min(lo_y, y);
    hi_y = std::max(hi_y, y);
  }
  // The largest Chebyshev distance between two points of the box.
  std::int64_t diameter() const {
    return std::max(std::int64_t{hi_x} - lo_x, std::int64_t{hi_y} - lo_y);
  }
};

// Every cost of the scan lies within +-(sum of |weight|) * diameter; when
// that fits in 64 bits no sum of the scan can wrap.
bool cost_bound_fits(const std::vector<record> &records, const box &range) {
  wide weights = 0;
  for (const record &r : records)
    weights += r.weight < 0 ? -wide{r.weight} : wide{r.weight};
  return weights * range.diameter() <= INT64_MAX;
}

std::int64_t distance(const record &r, std::int64_t X, std::int64_t Y) {
  return std::max(std::abs(X - r.x), std::abs(Y - r.y));
}

// Sum of weight * max(|X - x|, |Y - y|), with two's-complement wrap-around:
// whenever the true sum fits in 64 bits, that is what it gives.
std::int64_t cost(const std::vector<record> &records, std::int64_t X,
                  std::int64_t Y) {
  std::uint64_t sum = 0;
  for (const record &r : records) {
    sum += static_cast<std::uint64_t>(r.weight) *
           static_cast<std::uint64_t>(distance(r, X, Y));
  }
  return static_cast<std::int64_t>(sum);
}

// The terms of the positive and (as a magnitude) of the negative weights,
// exact: below n * 2^63 * 2^32 < 2^126.
struct cost_parts {
  wide positive = 0, negative = 0;
};

cost_parts exact_parts(const std::vector<record> &records, std::int64_t X,
                       std::int64_t Y) {
  cost_parts parts;
  for (const record &r : records) {
    wide term = wide{r.weight} * distance(r, X, Y);
    if (term >= 0)
      parts.positive += term;
    else
      parts.negative -= term;
  }
  return parts;
}

// Ends the run when the exact cost at (X, Y) leaves 64 bits.
std::int64_t checked_cost(wide sum, std::int64_t X, std::int64_t Y) {
  if (sum < INT64_MIN || sum > INT64_MAX) {
    common::fail("the cost at (" + std::to_string(X) + ", " +
                 std::to_string(Y) + ") is " + weighted_centre::to_string(sum) +
                 ", outside " + std::to_string(INT64_MIN) + ".." +
                 std::to_string(INT64_MAX));
  }
  return static_cast<std::int64_t>(sum);
}

// The cost taken exactly, for boxes whose costs are not known to fit: the
// run ends only at a cost that really leaves 64 bits.
std::int64_t exact_cost(const std::vector<record> &records, std::int64_t X,
                        std::int64_t Y) {
  cost_parts parts = exact_parts(records, X, Y);
  return checked_cost(parts.positive - parts.negative, X, Y);
}

// Decides before the scan whether every cost of the box fits in 64 bits.
// Both parts of the cost are convex in (X, Y), so each is largest at a
// corner of the box, and every cost lies within [-largest negative part,
// largest positive part]; with non-negative weights the corners decide
// exactly. A corner whose cost leaves 64 bits ends the run at once. False
// when the bounds cannot tell: the scan must then take each cost exactly.
bool costs_fit(const std::vector<record> &records, const box &range) {
  if (cost_bound_fits(records, range)) return true;
  wide positive = 0, negative = 0;
  for (std::int64_t X : {range.lo_x, range.hi_x}) {
    for (std::int64_t Y : {range.lo_y, range.hi_y}) {
      cost_parts parts = exact_parts(records, X, Y);
      checked_cost(parts.positive - parts.negative, X, Y);
      positive = std::max(positive, parts.positive);
      negative = std::max(negative, parts.negative);
    }
  }
  return positive <= INT64_MAX && negative <= -wide{INT64_MIN};
}

std::vector<record> read_records(std::int32_t n, box &range) {
  // Grown while reading, so a large n with a short input costs no memory.
  std::vector<record> records;
  records.reserve(std::min(n, std::int32_t{1} << 20));
  for (std::int64_t i = 1; i <= n; ++i)
    records.push_back({0, 0, weighted_centre::read_weight(i)});
  for (std::int64_t i = 1; i <= n; ++i) {
    record &r = records[i - 1];
    r.x = weighted_centre::read_coordinate("x", i);
    r.y = weighted_centre::read_coordinate("y", i);
    range.add(r.x, r.y);
  }
  return records;
}

struct point {
  std::int64_t x = 0, y = 0;
};

// The first point of least cost, X ascending and within it Y ascending.
point scan(const std::vector<record> &records, const box &range) {
  const bool exact = !costs_fit(records, range);
  std::int64_t best = INT64_MAX;
  point best_point;
  for (std::int64_t X = range.lo_x; X <= range.hi_x; ++X) {
    for (std::int64_t Y = range.lo_y; Y <= range.hi_y; ++Y) {
      std::int64_t c = exact ? exact_cost(records, X, Y) : cost(records, X, Y);
      if (c < best) {
        best = c;
        best_point = {X, Y};
      }
    }
  }
  return best_point;
}

int run() {
  std::int32_t n = common::read_int32("the point count");
  common::check_range<std::int32_t>(n, weighted_centre::search::min_points,
                                    INT32_MAX, "the point count");
  point best;
  if (n > 0) {
    box range;
    std::vector<record> records = read_records(n, range);
    best = scan(records, range);
  }
  // Doubled in 64 bits: coordinates beyond +-2^30 keep their true double.
  std::cout << 2 * best.x << " " << 2 * best.y << "\n";
  return 0;
}

} // namespace

int main() { return common::run_on_large_stack("meeting_point", run); }
