// The judge's checker of segment-chain answers: the property checks, and
// with `strict` the bytes the solvers write as well.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/check_result.hpp"
#include "base/comparison.hpp"
#include "segment_chains/kit/checks.hpp"

namespace harness::segment_chains {

namespace checker_detail {

using property_checks::reject;

using property_checks::chain_list;

// The answer as the solver writes it, chains in the order given.
inline std::string chains_text(const chain_list &chains) {
  std::string text = std::to_string(chains.size()) + "\n";
  for (const auto &chain : chains) {
    text += std::to_string(chain.size()) + "\n";
    for (int id : chain) text += std::to_string(id + 1) + " ";
    text += "\n";
  }
  return text;
}

// Chains in ascending order of (right end, number) of their last segment.
inline std::string chain_order_fault(const chain_list &chains,
                              const std::vector<segment_chains::segment> &s) {
  auto key = [&](const std::vector<int> &chain) {
    return std::make_pair(s[chain.back()].r, chain.back());
  };
  for (std::size_t c = 1; c < chains.size(); ++c)
    if (key(chains[c]) < key(chains[c - 1]))
      return "chain " + std::to_string(c + 1) + " ends before chain " +
             std::to_string(c) +
             " (by the right end, then the number of the last segment), "
             "but comes after it";
  return "";
}

inline check_result check_chains(const std::string &input, const std::string &expected,
                          const std::string &actual, bool strict) {
  text_tokens want{expected}, got{actual};
  return property_checks::check_chains(
      input, want, got,
      [&](const chain_list &chains) {
        return strict ? compare_bytes(chains_text(chains), actual)
                      : check_result{};
      },
      [&](const chain_list &chains,
          const std::vector<segment_chains::segment> &segments) {
        if (strict)
          if (auto fault = chain_order_fault(chains, segments); !fault.empty())
            return reject(fault);
        return check_result{};
      });
}

} // namespace checker_detail

inline check_result check_answer(const std::string &input,
                                 const std::string &expected,
                                 const std::string &actual, bool strict) {
  return checker_detail::check_chains(input, expected, actual, strict);
}

} // namespace harness::segment_chains
