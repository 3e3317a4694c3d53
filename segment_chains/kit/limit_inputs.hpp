// The judge's limits inputs of this problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions. Built
// deterministically; each stays inside the family's input domain.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "segment_chains/kit/problem.hpp"
#include "segment_chains/limits.hpp"

namespace harness::segment_chains {

namespace limits_detail {

using inputs = std::vector<limit_input>;
constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();

inline std::string segments_input(const std::vector<segment_chains::segment> &s) {
  return segment_chains::to_input(s);
}

struct limits_segments {
  std::vector<segment_chains::segment> nested, disjoint, lanes, extreme, wide;
};

// The segments of every limits input, drawn together from one seed.
inline limits_segments all_segments() {
  const int n = 1000000;
  limits_segments all;
  // The bindings are references into `all`, so each push_back below fills the struct that is
  // returned.
  auto &[nested, disjoint, lanes, extreme, wide] = all;
  // One generator with a fixed seed serves the wide draws and then both shuffles, so adding or
  // reordering a draw changes every list that draws after it.
  harness::rng rng(3);
  for (int i = 0; i < n; ++i) {
    disjoint.push_back({2 * i + 1, 2 * i + 1});
    // 1000 segments on each point: 1000 chains, each step extends all.
    const int step = i / 1000;
    lanes.push_back({2 * step + 1, 2 * step + 1});
  }
  // The leading :: is needed: inside harness, plain segment_chains names the harness namespace,
  // which does not hold these limits.
  const std::int32_t lowest = ::segment_chains::min_left_end,
                     highest = ::segment_chains::max_left_end;
  for (int i = 0; i < n / 2; ++i) {
    // Left ends rise while right ends fall, and even the last left end stays far below the
    // smallest right end, 2147483647 - 499999 = 2146983648, so no segment can follow another.
    nested.push_back({lowest + i, int32_max - i});
    // The right end is drawn independently of the left, so it may lie before it or below 0, where
    // a chain takes no further segment.
    wide.push_back({static_cast<int>(rng.range(lowest, highest)),
                    static_cast<int>(rng.range(int32_min, int32_max))});
  }
  rng.shuffle(disjoint);
  rng.shuffle(lanes);
  for (int i = 0; i < 200000; ++i) {
    // Kinds 0 and 1 pair the highest left end with the lowest and highest right ends; kinds 2 and
    // 3 pair the lowest left end with -1 and 0. Only an end of 0 can be extended: -1 and int32_min
    // rank under the start marker, and no left end exceeds int32_max.
    const int kind = i % 4;
    extreme.push_back({kind < 2 ? highest : lowest, kind == 0   ? int32_min
                                                    : kind == 1 ? int32_max
                                                    : kind == 2 ? -1
                                                                : 0});
  }
  return all;
}

inline inputs segment_chains_limits() {
  harness::built_once<limits_segments> all(all_segments);
  // `member` is a pointer to one of the lists; both captures are by value, so the inner lambda
  // refers to no local of this function.
  auto of = [all](auto member) {
    return lazy_text([all, member] { return segments_input(all.get().*member); });
  };
  return {
      {"nested-500000", "500000 nested segments: 500000 chains of one",
       of(&limits_segments::nested)},
      {"disjoint-1000000", "10^6 disjoint segments, shuffled: one chain",
       of(&limits_segments::disjoint)},
      {"lanes-1000x1000",
       "1000 equal segments on each of 1000 points: 1000 chains, which a "
       "scan of every chain per segment cannot afford",
       of(&limits_segments::lanes)},
      {"random-full-range-500000",
       "500000 segments with ends over the whole 32-bit range",
       of(&limits_segments::wide)},
      {"extreme-ends-200000",
       "left ends 1 and 2147483647, right ends -2147483648, -1, 0 and "
       "2147483647: comparisons must not overflow",
       of(&limits_segments::extreme)},
  };
}

} // namespace limits_detail

inline std::vector<limit_input> limit_inputs(const std::string &family) {
  using namespace limits_detail;
  (void)family;
  return segment_chains_limits();
}

} // namespace harness::segment_chains
