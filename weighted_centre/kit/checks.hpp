// The property checks of weighted-centre answers, which have many right forms:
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
#include "weighted_centre/kit/problem.hpp"

namespace harness::property_checks {

inline std::string decimal(__int128 v) {
  if (v == 0) return "0";
  const bool negative = v < 0;
  std::string digits;
  for (; v != 0; v /= 10)
    digits += static_cast<char>(
        '0' + static_cast<int>(negative ? -(v % 10) : v % 10));
  if (negative) digits += '-';
  return {digits.rbegin(), digits.rend()};
}

// A doubled cost as the cost it stands for: "20" or "20.5".
inline std::string cost_text(__int128 doubled) {
  std::string text = decimal(doubled / 2);
  if (doubled % 2 != 0)
    text = (doubled < 0 && doubled / 2 == 0 ? "-" : "") + text + ".5";
  return text;
}

template <class Source>
std::optional<std::pair<std::int64_t, std::int64_t>>
read_point(Source &output, std::string &fault) {
  token_reader in{output};
  auto x = in.number("the doubled x coordinate");
  auto y = x ? in.number("the doubled y coordinate") : std::nullopt;
  if (!y || !in.finished("the point")) {
    fault = in.fault;
    return std::nullopt;
  }
  return std::make_pair(*x, *y);
}

// A doubled point whose cost is the expected point's. format(point) is
// called once the point is read and may reject it.
template <class Expected, class Actual, class Format>
check_result check_centre(const std::string &input, Expected &expected,
                          Actual &actual, Format &&format) {
  const auto p = weighted_centre::parse(input);
  std::string fault;
  const auto want = read_point(expected, fault);
  if (!p || !want) return reject(malformed_answer);
  const auto got = read_point(actual, fault);
  if (!got) return reject(fault);
  // Every optimum lies in the points' box, whose doubled coordinates fit
  // in 33 bits; far beyond it the cost would not fit even a wide sum.
  constexpr std::int64_t far = std::int64_t{1} << 40;
  if (std::max(std::abs(got->first), std::abs(got->second)) > far)
    return reject("the point (" + std::to_string(got->first) + ", " +
                  std::to_string(got->second) +
                  ") lies far outside the box of the points");
  if (auto f = format(*got); !f.accepted) return f;
  using wide = __int128;
  const wide best =
      weighted_centre::doubled_cost<wide>(*p, want->first, want->second);
  const wide cost =
      weighted_centre::doubled_cost<wide>(*p, got->first, got->second);
  if (cost == best) return {};
  return reject("the point (" + std::to_string(got->first) + ", " +
                std::to_string(got->second) + ") costs " + cost_text(cost) +
                ", the optimum is " + cost_text(best) + " (doubled point (" +
                std::to_string(want->first) + ", " +
                std::to_string(want->second) + "))");
}

} // namespace harness::property_checks
