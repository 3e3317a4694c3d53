// Input validator of the segments (the package's domain, kit/domain.hpp):
// n of 0 .. 1000000, then n segments "l r", one per line, with
// 1 <= l <= r <= 2147483647.
#include <cstdint>
#include <string>

#include "base/strict_input.hpp"
#include "segment_chains/kit/domain.hpp"
#include "segment_chains/limits.hpp"

namespace {

using harness::input_validators::strict_input;

void check(strict_input &in) {
  const std::int64_t n =
      in.number(segment_chains::min_segments, harness::segment_chains::domain::max_segments,
                "the segment count");
  in.newline();
  for (std::int64_t i = 1; i <= n; ++i) {
    const std::int64_t l = in.number(segment_chains::min_left_end, segment_chains::max_left_end,
              [i] { return "the left end of segment " + std::to_string(i); });
    in.space();
    in.number(l, INT32_MAX,
              [i] { return "the right end of segment " + std::to_string(i); });
    in.newline();
  }
}

} // namespace

int main() { return harness::input_validators::validate(check); }
