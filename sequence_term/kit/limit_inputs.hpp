// The judge's limits inputs of this problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions. Built
// deterministically; each stays inside the family's input domain.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "sequence_term/kit/problem.hpp"

namespace harness::sequence_term {

namespace limits_detail {

using inputs = std::vector<limit_input>;
inline inputs sequence_term_limits(const std::string &family) {
  const std::int64_t top = sequence_term::max_position_of(family);
  harness::rng rng(19);
  std::vector<std::int64_t> near_top, small, edges;
  for (int k = 0; k < 1000; ++k)
    near_top.push_back(top - rng.range(0, 1000000));
  for (int k = 0; k < 10000; ++k) small.push_back(rng.range(1, 100));
  // The marking's cost grows with the position: its powers stop lower.
  const std::int64_t highest = family == "marking" ? top / 8 : top;
  const std::int64_t factor = family == "marking" ? 3 : 7;
  for (std::int64_t x = 1;; x *= factor) {
    edges.push_back(x);
    if (x > highest / factor) break;
  }
  inputs all = {
      {"largest-position", "the largest position, " + std::to_string(top),
       [=] { return sequence_term::positions_text({top}); }},
      {"small-10000", "10000 positions up to 100: many cases",
       [=] { return sequence_term::positions_text(small); }},
      {"powers",
       std::string("the powers of ") + (factor == 3 ? "3" : "7") + " from 1 up",
       [=] { return sequence_term::positions_text(edges); }},
  };
  if (family == "bisection") {
    all.push_back({"near-largest-1000",
                   "1000 positions within 10^6 of the largest: 64-bit terms",
                   [=] { return sequence_term::positions_text(near_top); }});
    all.push_back({"position-0", "position 0 (its term is 3)",
                   [] { return sequence_term::positions_text({0}); }});
  } else {
    std::vector<std::int64_t> mid;
    for (int k = 0; k < 200; ++k) mid.push_back(rng.range(1, 1000000));
    all.push_back({"medium-200", "200 positions up to 10^6",
                   [=] { return sequence_term::positions_text(mid); }});
  }
  return all;
}

} // namespace limits_detail

inline std::vector<limit_input> limit_inputs(const std::string &family) {
  using namespace limits_detail;
  return sequence_term_limits(family);
}

} // namespace harness::sequence_term
