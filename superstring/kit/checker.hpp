// The judge's checker of superstring answers: the property checks, and
// with `strict` the bytes the solvers write as well.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/check_result.hpp"
#include "base/comparison.hpp"
#include "superstring/kit/checks.hpp"

namespace harness::superstring {

namespace checker_detail {

using property_checks::reject;

inline check_result check_superstring(const std::string &input,
                               const std::string &expected,
                               const std::string &actual, bool strict) {
  text_tokens want{expected}, got{actual};
  auto result = property_checks::check_superstring(input, want, got);
  if (!result.accepted || !strict) return result;
  std::string text;
  for (const auto &answer : got.tokens) text += answer + "\n";
  return compare_bytes(text, actual);
}

} // namespace checker_detail

inline check_result check_answer(const std::string &input,
                                 const std::string &expected,
                                 const std::string &actual, bool strict) {
  return checker_detail::check_superstring(input, expected, actual, strict);
}

} // namespace harness::superstring
