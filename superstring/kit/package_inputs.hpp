// The package's own worst cases of this problem: inputs at the limits of
// the package's domain (kit/domain.hpp) that the judge's limits group,
// which keeps to the solvers' wider domain, does not hold. The export adds
// them to the package's data; built deterministically.
#pragma once

#include <string>
#include <vector>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "superstring/kit/domain.hpp"

namespace harness::superstring {

namespace package_detail {

// A case of `count` random words over "ab" of `length` bytes each.
inline std::string random_case(harness::rng &rng, int count, int length) {
  std::string text = std::to_string(count);
  for (int w = 0; w < count; ++w) {
    std::string word(static_cast<std::size_t>(length), 'a');
    for (auto &c : word) c = rng.below(2) ? 'b' : 'a';
    text += " " + word;
  }
  return text + "\n";
}

} // namespace package_detail

inline std::vector<limit_input> package_inputs() {
  harness::rng rng(41);
  std::string longest = "1\n" + package_detail::random_case(rng, 21, 95238);
  std::string halves = "2\n" + package_detail::random_case(rng, 20, 1000) +
                       package_detail::random_case(rng, 20, 1000);
  std::string bytes = "1\n1000000";
  for (int w = 0; w < 1000000; ++w) bytes += w % 2 ? " a" : " b";
  return {
      {"long-words-21x95238", "21 words of 2 * 10^6 bytes in all", longest},
      {"two-cases-20-words", "two cases of 20 words: 2^20 + 2^20 subsets",
       halves},
      {"one-byte-words-1000000", "10^6 words of one byte, two distinct",
       bytes + "\n"},
  };
}

} // namespace harness::superstring
