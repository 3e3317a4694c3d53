// Random instances and a brute force for the moved-element question: the
// given sequence is the positions in ascending order of their values with
// one element moved. Used by the differential test and the stress tool.
//
// Generated instances have distinct values, so the sorted order is unique,
// and the given sequence is that order unchanged, with two neighbours
// swapped, or with one element moved to another place.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/rng.hpp"

namespace harness::move_direction {

struct instance {
  std::vector<std::int32_t> values;   // value of position k + 1
  std::vector<std::int32_t> sequence; // the given position numbers
};

inline std::string format(const instance &in) {
  auto append = [](std::string &out, const std::vector<std::int32_t> &list) {
    for (std::size_t k = 0; k < list.size(); ++k)
      out += (k ? " " : "") + std::to_string(list[k]);
    out += "\n";
  };
  std::string out = std::to_string(in.values.size()) + "\n";
  append(out, in.values);
  append(out, in.sequence);
  return out;
}

// Reads an instance; std::nullopt when the text is not a complete one.
inline std::optional<instance> parse(const std::string &text) {
  std::istringstream in(text);
  std::int64_t n;
  if (!(in >> n) || n < 0) return std::nullopt;
  instance result;
  result.values.resize(n);
  result.sequence.resize(n);
  for (auto &v : result.values)
    if (!(in >> v)) return std::nullopt;
  for (auto &p : result.sequence)
    if (!(in >> p)) return std::nullopt;
  return result;
}

// Positions 1 ... n listed in ascending order of distinct values.
inline std::vector<std::int32_t>
sorted_positions(const std::vector<std::int32_t> &values) {
  std::vector<std::int32_t> positions(values.size());
  for (std::size_t k = 0; k < values.size(); ++k)
    positions[k] = static_cast<std::int32_t>(k + 1);
  std::sort(positions.begin(), positions.end(),
            [&](std::int32_t a, std::int32_t b) {
              return values[a - 1] < values[b - 1];
            });
  return positions;
}

// `order` with the element at index `from` taken out and put back so that
// it ends at index `to`.
inline std::vector<std::int32_t> moved(std::vector<std::int32_t> order,
                                       std::size_t from, std::size_t to) {
  const std::int32_t item = order[from];
  order.erase(order.begin() + from);
  order.insert(order.begin() + to, item);
  return order;
}

// n distinct values: a dense range around zero, or the whole 32-bit range
// with its two ends among them.
inline std::vector<std::int32_t> distinct_values(harness::rng &rng, int n) {
  const bool dense = rng.chance(50);
  const std::int64_t lo =
      dense ? -n - 2 : std::numeric_limits<std::int32_t>::min();
  const std::int64_t hi =
      dense ? 2 * n + 2 : std::numeric_limits<std::int32_t>::max();
  std::set<std::int64_t> used;
  std::vector<std::int32_t> values;
  if (!dense && n >= 2) {
    for (std::int64_t end : {lo, hi}) {
      used.insert(end);
      values.push_back(static_cast<std::int32_t>(end));
    }
  }
  while (static_cast<int>(values.size()) < n) {
    const std::int64_t v = rng.range(lo, hi);
    if (used.insert(v).second) values.push_back(static_cast<std::int32_t>(v));
  }
  rng.shuffle(values);
  return values;
}

// An instance of n positions; the kind of sequence is drawn at random.
inline instance random_instance(harness::rng &rng, int n) {
  instance result{distinct_values(rng, n), {}};
  result.sequence = sorted_positions(result.values);
  const int kind = rng.below(10);
  if (n >= 2 && kind == 1) {
    const std::size_t at = rng.below(n - 1);
    std::swap(result.sequence[at], result.sequence[at + 1]);
  } else if (n >= 2 && kind >= 2) {
    const std::size_t from = rng.below(n);
    std::size_t to = rng.below(n - 1);
    if (to >= from) ++to;
    result.sequence = moved(result.sequence, from, to);
  }
  return result;
}

// Sizes: 0 = up to 8 positions, 1 = up to 2000, 2 = up to 200000.
inline std::string generate(harness::rng &rng, int size) {
  const int n = size == 0   ? rng.below(9)
                : size == 1 ? static_cast<int>(rng.range(9, 2000))
                            : static_cast<int>(rng.range(100000, 200000));
  return format(random_instance(rng, n));
}

// The largest n the brute force takes on (it needs O(n^2) time).
inline constexpr std::size_t brute_limit = 5000;

// Tries every element as the moved one. The answer is "begin" or "end" for
// a move of two or more places in that direction, and "impossible" for the
// sorted order itself or a swap of neighbours (which is a move of either
// one by one place). std::nullopt: input too large, equal values (sorted
// order not unique), or a sequence that is no such move.
inline std::optional<std::string> brute(const std::string &input) {
  const auto in = parse(input);
  if (!in || in->values.size() > brute_limit) return std::nullopt;
  std::set<std::int32_t> seen(in->values.begin(), in->values.end());
  if (seen.size() != in->values.size()) return std::nullopt;
  const auto sorted = sorted_positions(in->values);
  if (in->sequence == sorted) return "impossible\n";
  const auto &given = in->sequence;
  for (std::size_t from = 0; from < sorted.size(); ++from) {
    const auto at = std::find(given.begin(), given.end(), sorted[from]);
    if (at == given.end()) return std::nullopt;
    const std::size_t to = at - given.begin();
    if (to == from || moved(sorted, from, to) != given) continue;
    if (to + 1 == from || from + 1 == to) return "impossible\n";
    return to < from ? "begin\n" : "end\n";
  }
  return std::nullopt;
}

// One solver and one word: the output itself is the canonical form.
inline std::string canonical(const std::string &, const std::string &,
                             const std::string &output) {
  return output;
}

} // namespace harness::move_direction
