// Sequence term: random position lists, a brute-force listing of the
// sequence and the canonical answer form shared by the solvers' tests and
// the stress tool.
//
// Input text: T, then T positions. Generated positions lie in 1..10^8,
// within every solver's range, where all solvers must print the same bytes,
// so the canonical form is the output itself.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/rng.hpp"
#include "sequence_term/limits.hpp"
#include "sequence_term/marking.hpp"
#include "sequence_term/sequence_search.hpp"

namespace harness::sequence_term {

// The largest position the solvers of family FAMILY take
// (sequence_term/limits.hpp): the marking reads 32-bit positions and works
// only while three times the position fits in 32 bits; the bisection takes
// every position whose base number lies in its search range.
inline std::int64_t max_position_of(const std::string &family) {
  if (family == "marking") return multiple_marking::max_n;
  if (family == "bisection") return ::sequence_term::max_position;
  throw std::invalid_argument("no sequence-term family \"" + family + "\"");
}
// The brute force lists at most this many terms.
inline constexpr std::int64_t brute_max_position = 3000000;

// The exponent of 2 plus the exponent of 3 of n (n >= 1) is even.
inline bool is_base(std::int64_t n) {
  int exponents = 0;
  while (n % 2 == 0) n /= 2, ++exponents;
  while (n % 3 == 0) n /= 3, ++exponents;
  return exponents % 2 == 0;
}

// The first `count` terms y1, 2*y1, 3*y1, y2, ... in order (index 0 holds
// the first term).
inline std::vector<std::int64_t> list_terms(std::int64_t count) {
  std::vector<std::int64_t> terms;
  for (std::int64_t y = 1; static_cast<std::int64_t>(terms.size()) < count; ++y)
    if (is_base(y))
      for (std::int64_t m = 1; m <= 3; ++m) terms.push_back(m * y);
  terms.resize(count);
  return terms;
}

inline std::string positions_text(const std::vector<std::int64_t> &xs) {
  std::string out = std::to_string(xs.size()) + "\n";
  for (std::int64_t x : xs) out += std::to_string(x) + "\n";
  return out;
}

inline std::optional<std::vector<std::int64_t>>
parse(const std::string &input) {
  std::istringstream in(input);
  std::int64_t t;
  if (!(in >> t) || t < 0) return std::nullopt;
  std::vector<std::int64_t> xs(t);
  for (auto &x : xs)
    if (!(in >> x) || x < 1) return std::nullopt;
  return xs;
}

// Size 0: positions up to 2000; size 1: up to 10^6; size 2: up to 10^8.
// Each position is drawn on a random scale, so small ones stay frequent.
inline std::string generate(harness::rng &rng, int size) {
  const std::int64_t max_position[] = {2000, 1000000, 100000000};
  const int max_cases[] = {30, 30, 4};
  std::vector<std::int64_t> xs(rng.range(1, max_cases[size]));
  for (auto &x : xs) x = rng.range(1, rng.range(1, max_position[size]));
  return positions_text(xs);
}

// A position of the bisection family's full range: near the largest, near
// a power of two from 2^31 on (where 32-bit ranks and terms wrap), or on a
// random scale of 31 to 61 bits.
inline std::int64_t wide_position(harness::rng &rng) {
  const std::int64_t largest = ::sequence_term::max_position;
  switch (rng.below(4)) {
  case 0:
    return largest - rng.range(0, 1000);
  case 1: {
    std::int64_t power = std::int64_t{1} << rng.range(31, 60);
    return std::min(largest, power + rng.range(-1000, 1000));
  }
  default:
    return rng.range(1,
                     std::min(largest, std::int64_t{1} << rng.range(31, 61)));
  }
}

// The judge's random inputs: for the bisection family, whose positions
// reach 64 bits, a third of the positions of every size from its full
// range; for the marking family those of `generate`.
inline std::string generate_for(harness::rng &rng, int size,
                                const std::string &family) {
  if (family != "bisection") return generate(rng, size);
  auto xs = *parse(generate(rng, size));
  for (auto &x : xs)
    if (rng.chance(33)) x = wide_position(rng);
  return positions_text(xs);
}

// `count` positions in 1..largest, each on a random scale.
inline std::string positions_up_to(harness::rng &rng, std::int64_t largest,
                                   int count) {
  std::vector<std::int64_t> xs(count);
  for (auto &x : xs) x = rng.range(1, rng.range(1, largest));
  return positions_text(xs);
}

// One term per line, by listing the sequence up to the largest position.
inline std::optional<std::string> brute(const std::string &input) {
  auto xs = parse(input);
  if (!xs) return "malformed input\n";
  std::int64_t largest = 0;
  for (std::int64_t x : *xs) largest = std::max(largest, x);
  if (largest > brute_max_position) return std::nullopt;
  auto terms = list_terms(largest);
  std::string out;
  for (std::int64_t x : *xs) out += std::to_string(terms[x - 1]) + "\n";
  return out;
}

inline std::string canonical(const std::string & /*solver*/,
                             const std::string & /*input*/,
                             const std::string &output) {
  return output;
}

} // namespace harness::sequence_term
