// Random permutations and a direct simulation of the ordered removal walk.
// Used by the differential test and the stress tool.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/rng.hpp"

namespace harness::removal_walk {

inline std::string format(const std::vector<std::int32_t> &numbers) {
  std::ostringstream out;
  out << numbers.size() << "\n";
  for (std::size_t k = 0; k < numbers.size(); ++k)
    out << (k ? " " : "") << numbers[k];
  out << "\n";
  return out.str();
}

inline std::vector<std::int32_t> random_permutation(harness::rng &rng, int n) {
  std::vector<std::int32_t> numbers(n);
  for (int k = 0; k < n; ++k) numbers[k] = k + 1;
  rng.shuffle(numbers);
  return numbers;
}

// 1 3 5 ... 6 4 2: every removal passes all numbers still present, the
// costliest walk there is; its total is n (n + 1) / 2.
inline std::vector<std::int32_t> zigzag(int n) {
  std::vector<std::int32_t> numbers;
  for (int v = 1; v <= n; v += 2) numbers.push_back(v);
  for (int v = n - n % 2; v >= 2; v -= 2) numbers.push_back(v);
  return numbers;
}

// Sizes: 0 = up to 8 numbers, 1 = up to 2000, 2 = 20000 to 50000 (the
// solvers are quadratic).
inline std::string generate(harness::rng &rng, int size) {
  const int n = size == 0   ? rng.below(9)
                : size == 1 ? static_cast<int>(rng.range(9, 2000))
                            : static_cast<int>(rng.range(20000, 50000));
  return format(random_permutation(rng, n));
}

// The largest n the simulation takes on (it needs O(n^2) time).
inline constexpr std::int64_t brute_limit = 50000;

// Walks the sequence in input order. Every number keeps its input index;
// removed ones are only marked. The cursor is the gap just before input
// index `gap` and starts after the last number. Removing the number at
// index q costs the numbers still present between the cursor and q, plus
// one; the cursor then takes the place of q. std::nullopt when the input
// is too large or not the numbers 1 ... n once each.
inline std::optional<std::string> brute(const std::string &input) {
  std::istringstream in(input);
  std::int64_t n;
  if (!(in >> n) || n < 0 || n > brute_limit) return std::nullopt;
  std::vector<std::int64_t> index_of(n + 1, -1);
  for (std::int64_t k = 0; k < n; ++k) {
    std::int64_t number;
    if (!(in >> number) || number < 1 || number > n || index_of[number] >= 0)
      return std::nullopt;
    index_of[number] = k;
  }
  std::vector<std::uint8_t> present(n, 1);
  std::int64_t gap = n, total = 0;
  for (std::int64_t i = 1; i <= n; ++i) {
    const std::int64_t q = index_of[i];
    std::int64_t between = 0;
    for (std::int64_t k = std::min(gap, q + 1); k < std::max(gap, q); ++k)
      between += present[k];
    total += between + 1;
    present[q] = false;
    gap = q;
  }
  return std::to_string(total) + "\n";
}

// Both revisions print the total alike: the output is the canonical form.
inline std::string canonical(const std::string &, const std::string &,
                             const std::string &output) {
  return output;
}

} // namespace harness::removal_walk
