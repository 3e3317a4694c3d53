// Input validator of the segments (the domain of interval_chains): n, then
// n segments "l r", one per line; a left end is at least 1, a right end any
// 32-bit integer.
#include <cstdint>
#include <string>

#include "base/strict_input.hpp"
#include "segment_chains/limits.hpp"

namespace {

using harness::input_validators::strict_input;

void check(strict_input &in) {
  const std::int64_t n =
      in.number(segment_chains::min_segments, segment_chains::max_segments,
                "the segment count");
  in.newline();
  for (std::int64_t i = 1; i <= n; ++i) {
    in.number(segment_chains::min_left_end, segment_chains::max_left_end,
              [i] { return "the left end of segment " + std::to_string(i); });
    in.space();
    in.number(INT32_MIN, INT32_MAX,
              [i] { return "the right end of segment " + std::to_string(i); });
    in.newline();
  }
}

} // namespace

int main() { return harness::input_validators::validate(check); }
