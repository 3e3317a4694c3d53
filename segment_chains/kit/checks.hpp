// The property checks of segment-chain answers, which have many right forms:
// shared by the judge's checker and the exported output validator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/property_checks.hpp"
#include "segment_chains/kit/problem.hpp"

namespace harness::property_checks {

using chain_list = std::vector<std::vector<int>>; // 0-based segment ids

// The chains of an answer: the count, then per chain its length and ids.
// Only the first n + 1 ids are kept (`all_kept` tells whether that was
// all): when there are more, one of them repeats already, which is the
// fault cover_fault names first.
template <class Source>
std::optional<chain_list> read_chains(token_reader<Source> &in, std::int64_t n,
                                      bool &all_kept) {
  auto count = in.number("the chain count");
  if (!count) return std::nullopt;
  if (*count < 0 || *count > n) {
    in.fault = "the chain count " + std::to_string(*count) + " is outside 0.." +
               std::to_string(n);
    return std::nullopt;
  }
  chain_list chains(static_cast<std::size_t>(*count));
  std::int64_t kept = 0;
  for (std::size_t c = 0; c < chains.size(); ++c) {
    const std::string name = "chain " + std::to_string(c + 1);
    auto length = in.number("the length of " + name);
    if (!length) return std::nullopt;
    if (*length < 1 || *length > n) {
      in.fault = name + ": its length " + std::to_string(*length) +
                 " is outside 1.." + std::to_string(n);
      return std::nullopt;
    }
    for (std::int64_t k = 0; k < *length; ++k) {
      auto id = in.number("segment " + std::to_string(k + 1) + " of " + name);
      if (!id) return std::nullopt;
      if (*id < 1 || *id > n) {
        in.fault = name + ": segment " + std::to_string(*id) +
                   " is outside 1.." + std::to_string(n);
        return std::nullopt;
      }
      if (kept++ <= n) chains[c].push_back(static_cast<int>(*id - 1));
    }
  }
  all_kept = kept <= n + 1;
  return chains;
}

// Every segment in exactly one chain.
inline std::string cover_fault(const chain_list &chains, std::size_t n) {
  std::vector<int> chain_of(n, -1);
  for (std::size_t c = 0; c < chains.size(); ++c)
    for (int id : chains[c]) {
      if (chain_of[id] >= 0)
        return "segment " + std::to_string(id + 1) + " is in chain " +
               std::to_string(chain_of[id] + 1) + " and in chain " +
               std::to_string(c + 1);
      chain_of[id] = static_cast<int>(c);
    }
  for (std::size_t id = 0; id < n; ++id)
    if (chain_of[id] < 0)
      return "segment " + std::to_string(id + 1) + " is in no chain";
  return "";
}

// Each segment starts after the end of the one before it, which must not
// lie below 0 (a chain ending below 0 takes no further segment).
inline std::string
order_fault(const chain_list &chains,
            const std::vector<segment_chains::segment> &segments) {
  for (std::size_t c = 0; c < chains.size(); ++c)
    for (std::size_t k = 1; k < chains[c].size(); ++k) {
      const auto &before = segments[chains[c][k - 1]];
      const auto &next = segments[chains[c][k]];
      if (before.r >= 0 && next.l > before.r) continue;
      return "chain " + std::to_string(c + 1) + ": segment " +
             std::to_string(chains[c][k] + 1) + " (left end " +
             std::to_string(next.l) + ") cannot follow segment " +
             std::to_string(chains[c][k - 1] + 1) + " (right end " +
             std::to_string(before.r) + ")";
    }
  return "";
}

// The chains of `actual` against the expected answer's count.
// format(chains) is called once the chains are read in full, before their
// properties are checked, and may reject them (the judge's strict mode);
// ordered(chains, segments) last, once they are right.
template <class Expected, class Actual, class Format, class Ordered>
check_result check_chains(const std::string &input, Expected &expected,
                          Actual &actual, Format &&format, Ordered &&ordered) {
  const auto segments = segment_chains::parse_input(input);
  const std::int64_t n = static_cast<std::int64_t>(segments.size());
  token_reader want{expected};
  auto minimum = want.number("the expected chain count");
  if (!minimum) return reject(malformed_answer);
  token_reader got{actual};
  bool all_kept = true;
  auto chains = read_chains(got, n, all_kept);
  if (!chains) return reject(got.fault);
  if (!got.finished("chain " + std::to_string(chains->size())))
    return reject(got.fault);
  if (all_kept) {
    if (auto f = format(*chains); !f.accepted) return f;
  }
  for (const std::string &fault :
       {cover_fault(*chains, segments.size()), order_fault(*chains, segments)})
    if (!fault.empty()) return reject(fault);
  const std::size_t want_count = static_cast<std::size_t>(*minimum);
  if (chains->size() > want_count)
    return reject(count_of(chains->size(), "chain", "chains") +
                  ", the minimum is " + std::to_string(want_count));
  if (chains->size() < want_count)
    return reject(count_of(chains->size(), "chain", "chains") +
                  ", the expected count is " + std::to_string(want_count));
  return ordered(*chains, segments);
}

} // namespace harness::property_checks
