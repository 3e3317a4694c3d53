// Segment chains: random segments, a plain-vector simulation of the greedy
// that gives the exact expected output, and the canonical form of an
// answer (the bytes as written).
#pragma once

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/rng.hpp"
#include "segment_chains/limits.hpp"

namespace harness::segment_chains {

// Up to this many segments, equal left ends keep their input order
// (the sort is then an insertion sort).
inline constexpr int input_order_max_segments = 16;
// The most segments the brute force takes on: its greedy costs O(n) per
// segment, so it reaches the medium inputs.
inline constexpr int brute_max_segments = 5000;

struct segment {
  int l, r;
};

inline std::string to_input(const std::vector<segment> &segments) {
  std::string out = std::to_string(segments.size()) + "\n";
  for (const auto &s : segments)
    out += std::to_string(s.l) + " " + std::to_string(s.r) + "\n";
  return out;
}

// The segments of an input (as many as it holds, at most its count).
inline std::vector<segment> parse_input(const std::string &input) {
  std::istringstream in(input);
  long long n = 0;
  in >> n;
  std::vector<segment> segments;
  for (segment s;
       static_cast<long long>(segments.size()) < n && in >> s.l >> s.r;)
    segments.push_back(s);
  return segments;
}

// Left ends from 1 up, over a range narrow enough for many ties and
// touching ends; right ends mostly at or after the left end, sometimes
// before it, at 0 or below 0.
inline std::string generate(harness::rng &rng, int size) {
  static const int max_count[] = {input_order_max_segments, 2000, 200000};
  static const int left_range[] = {12, 3000, 1000000000};
  static const int max_length[] = {5, 200, 2000000};
  int n = static_cast<int>(rng.range(0, max_count[size]));
  std::vector<segment> segments(n);
  for (auto &s : segments) {
    s.l = static_cast<int>(
        rng.range(::segment_chains::min_left_end, left_range[size]));
    if (rng.chance(8))
      s.r = static_cast<int>(rng.range(-3, s.l - 1));
    else
      s.r = s.l + static_cast<int>(rng.range(0, max_length[size]));
  }
  return to_input(segments);
}

// The greedy on plain vectors: each segment, by increasing left end,
// extends the chain whose last segment has the greatest (r, position) with
// 0 <= r < l; chain ends below 0 rank under the start marker and are never
// extended. Equal left ends come in the order std::sort leaves them when it
// compares left ends alone, as in the solver: which chains are printed
// depends on it (for up to 16 segments it is the input order). The sort is
// shared by definition; the chain search is this simulation's own.
inline std::optional<std::string> brute(const std::string &input) {
  const std::vector<segment> segments = parse_input(input);
  const int n = static_cast<int>(segments.size());
  if (n > brute_max_segments) return std::nullopt;
  std::vector<int> by_left(n);
  for (int i = 0; i < n; ++i) by_left[i] = i;
  std::sort(by_left.begin(), by_left.end(),
            [&](int a, int b) { return segments[a].l < segments[b].l; });

  std::vector<std::vector<int>> chains;
  auto end_of = [&](const std::vector<int> &chain) {
    return std::make_tuple(segments[chain.back()].r, chain.back());
  };
  for (int id : by_left) {
    std::vector<int> *best = nullptr;
    for (auto &chain : chains) {
      int r = segments[chain.back()].r;
      if (r < 0 || r >= segments[id].l) continue;
      if (!best || end_of(chain) > end_of(*best)) best = &chain;
    }
    if (best)
      best->push_back(id);
    else
      chains.push_back({id});
  }
  std::sort(chains.begin(), chains.end(), [&](const auto &a, const auto &b) {
    return end_of(a) < end_of(b);
  });

  std::ostringstream out;
  out << chains.size() << '\n';
  for (const auto &chain : chains) {
    out << chain.size() << '\n';
    for (int id : chain) out << id + 1 << ' ';
    out << '\n';
  }
  return out.str();
}

inline std::string canonical(const std::string &, const std::string &,
                             const std::string &output) {
  return output;
}

} // namespace harness::segment_chains
