// Input validator of the values and positions (the package's domain,
// kit/domain.hpp): n of 0 .. 1000000, then the n values on one line and
// the n position numbers on the next, each any 32-bit integer. With n = 0
// both lines are empty.
#include <cstdint>
#include <string>

#include "base/strict_input.hpp"
#include "move_direction/kit/domain.hpp"
#include "move_direction/limits.hpp"

namespace {

using harness::input_validators::strict_input;

void check_list(strict_input &in, const std::string &what, std::int64_t n) {
  for (std::int64_t i = 1; i <= n; ++i) {
    in.number(INT32_MIN, INT32_MAX, [&] {
      return what + " " + std::to_string(i) + " of " + std::to_string(n);
    });
    if (i < n) in.space();
  }
  in.newline();
}

void check(strict_input &in) {
  const std::int64_t n = in.number(
      move_direction::min_count, harness::move_direction::domain::max_count, "the value count");
  in.newline();
  check_list(in, "value", n);
  check_list(in, "position number", n);
}

} // namespace

int main() { return harness::input_validators::validate(check); }
