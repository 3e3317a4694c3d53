// meeting_point: the integer point of the bounding box that minimises the
// weighted sum of Chebyshev distances to n weighted points, printed with
// doubled coordinates; the first best point in scan order (smallest X, then
// smallest Y) wins.
// Method: exhaustive search of every integer point of the box, no pruning.
// Time O(width * height * n), memory O(n).
// Slow by design: a box of 300 x 300 with 10^4 points is 9 * 10^8 terms.
// Tries integer points only, so its cost can exceed the real optimum's:
// unit weights at (0, 0), (1, 0), (0, 1) give 0 0 (cost 2), while the
// median point (1/2, 1/2) costs 3/2.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"
#include "common/runner.hpp"
#include "weighted_centre/weighted_input.hpp"

namespace {

using weighted_centre::wide;

struct record {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int64_t weight = 0;
};

// The bounds start here, so for coordinates beyond +-box_start the starting
// value stays part of the scanned range.
constexpr std::int32_t box_start = 1000000;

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

// Sum of weight * max(|X - x|, |Y - y|), with two's-complement wrap-around;
// the cost bound keeps it from actually wrapping.
std::int64_t cost(const std::vector<record> &records, std::int64_t X,
                  std::int64_t Y) {
  std::uint64_t sum = 0;
  for (const record &r : records) {
    sum += static_cast<std::uint64_t>(r.weight) *
           static_cast<std::uint64_t>(distance(r, X, Y));
  }
  return static_cast<std::int64_t>(sum);
}

// The same cost taken exactly, for boxes beyond the bound: the run ends
// only at a cost that really leaves 64 bits.
std::int64_t exact_cost(const std::vector<record> &records, std::int64_t X,
                        std::int64_t Y) {
  wide sum = 0;
  for (const record &r : records) sum += wide{r.weight} * distance(r, X, Y);
  if (sum < INT64_MIN || sum > INT64_MAX) {
    common::fail("cost " + weighted_centre::to_string(sum) + " at (" +
                 std::to_string(X) + ", " + std::to_string(Y) +
                 ") is outside " + std::to_string(INT64_MIN) + ".." +
                 std::to_string(INT64_MAX));
  }
  return static_cast<std::int64_t>(sum);
}

int run() {
  std::int32_t n = common::read_int32("n");
  common::check_range<std::int32_t>(n, 0, INT32_MAX, "n");

  std::int64_t best_x = 0, best_y = 0;
  if (n > 0) {
    // Grown while reading, so a large n with a short input costs no memory.
    std::vector<record> records;
    records.reserve(std::min(n, std::int32_t{1} << 20));
    for (std::int64_t i = 1; i <= n; ++i)
      records.push_back({0, 0, weighted_centre::read_weight(i)});
    box range;
    for (std::int64_t i = 1; i <= n; ++i) {
      record &r = records[i - 1];
      r.x = weighted_centre::read_coordinate("x", i);
      r.y = weighted_centre::read_coordinate("y", i);
      range.add(r.x, r.y);
    }
    bool exact = !cost_bound_fits(records, range);

    std::int64_t best = INT64_MAX;
    for (std::int64_t X = range.lo_x; X <= range.hi_x; ++X) {
      for (std::int64_t Y = range.lo_y; Y <= range.hi_y; ++Y) {
        std::int64_t c =
            exact ? exact_cost(records, X, Y) : cost(records, X, Y);
        if (c < best) {
          best = c;
          best_x = X;
          best_y = Y;
        }
      }
    }
  }
  // Doubled in 64 bits: coordinates beyond +-2^30 keep their true double.
  std::cout << 2 * best_x << " " << 2 * best_y << "\n";
  return 0;
}

} // namespace

int main() { return common::run_on_large_stack("meeting_point", run); }
