// The judge's checker of weighted-centre answers: the property checks, and
// with `strict` the bytes the solvers write as well.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/check_result.hpp"
#include "base/comparison.hpp"
#include "weighted_centre/kit/checks.hpp"

namespace harness::weighted_centre {

namespace checker_detail {

using property_checks::reject;

inline check_result check_centre(const std::string &input, const std::string &expected,
                          const std::string &actual, bool strict) {
  text_tokens want{expected}, got{actual};
  return property_checks::check_centre(
      input, want, got, [&](const std::pair<std::int64_t, std::int64_t> &p) {
        if (!strict) return check_result{};
        return compare_bytes(std::to_string(p.first) + " " +
                                 std::to_string(p.second) + "\n",
                             actual);
      });
}

} // namespace checker_detail

inline check_result check_answer(const std::string &input,
                                 const std::string &expected,
                                 const std::string &actual, bool strict) {
  return checker_detail::check_centre(input, expected, actual, strict);
}

} // namespace harness::weighted_centre
