// Input validator of the values and positions (the package's domain,
// kit/domain.hpp): n of 0 .. 1000000, then the n values on one line and
// the n position numbers on the next. The values are distinct 32-bit
// integers and the position numbers are 1 ... n once each, so the sorted
// order and the stretch the answer is about are defined whatever the
// method. With n = 0 both lines are empty.
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include "base/strict_input.hpp"
#include "move_direction/kit/domain.hpp"
#include "move_direction/limits.hpp"

namespace {

using harness::input_validators::strict_input;

// Reads the list; `lo` and `hi` bound each number.
std::vector<std::int64_t> read_list(strict_input &in, const std::string &what,
                                    std::int64_t n, std::int64_t lo,
                                    std::int64_t hi) {
  std::vector<std::int64_t> list;
  for (std::int64_t i = 1; i <= n; ++i) {
    list.push_back(in.number(lo, hi, [&] {
      return what + " " + std::to_string(i) + " of " + std::to_string(n);
    }));
    if (i < n) in.space();
  }
  in.newline();
  return list;
}

void check_distinct(strict_input &in, std::vector<std::int64_t> list,
                    const std::string &what) {
  std::sort(list.begin(), list.end());
  const auto twice = std::adjacent_find(list.begin(), list.end());
  if (twice != list.end())
    in.fail(what + " " + std::to_string(*twice) + " is given twice");
}

void check(strict_input &in) {
  const std::int64_t n =
      in.number(move_direction::min_count,
                harness::move_direction::domain::max_count, "the value count");
  in.newline();
  check_distinct(in, read_list(in, "value", n, INT32_MIN, INT32_MAX), "the value");
  check_distinct(in, read_list(in, "position number", n, 1, n),
                 "the position number");
}

} // namespace

int main() { return harness::input_validators::validate(check); }
