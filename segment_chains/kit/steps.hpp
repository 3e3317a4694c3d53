// Reduction steps for segment lists: drop runs of segments (halves first),
// then move either end of a segment towards the other (onto it, halfway,
// ..., by one). Left ends stay at least 1.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "segment_chains/kit/problem.hpp"
#include "base/reduction.hpp"

namespace harness::segment_chains {

inline std::vector<segment> parse(const std::string &input) {
  std::istringstream in(input);
  int n = 0;
  in >> n;
  std::vector<segment> segments;
  for (segment s; static_cast<int>(segments.size()) < n && in >> s.l >> s.r;)
    segments.push_back(s);
  return segments;
}

inline harness::reductions reductions(const std::string &input) {
  harness::reductions out;
  const auto segments = parse(input);
  harness::add_erasures(out, segments, 0,
                        [](const auto &kept) { return to_input(kept); });
  // Values 2k and 2k+1: the left and the right end of segment k.
  std::vector<std::int64_t> ends, targets;
  for (const auto &s : segments) {
    ends.insert(ends.end(), {s.l, s.r});
    targets.insert(targets.end(), {std::max(s.r, 1), s.l});
  }
  harness::add_moves(
      out, ends, targets, [segments](std::size_t k, std::int64_t v) {
        auto moved = segments;
        (k % 2 == 0 ? moved[k / 2].l : moved[k / 2].r) = static_cast<int>(v);
        return to_input(moved);
      });
  return out;
}

inline std::string size_of(const std::string &input) {
  return "segments " + std::to_string(parse(input).size());
}

} // namespace harness::segment_chains
