// The plain comparisons of an answer with the truth's, and the token
// source over a text held whole on which the judge runs the property
// checks of the problems with many right answers.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/check_result.hpp"
#include "base/property_checks.hpp"

namespace harness {

namespace comparison_detail {

inline std::vector<std::string> tokens_of(const std::string &text) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  auto space = [&](std::size_t k) {
    return std::isspace(static_cast<unsigned char>(text[k])) != 0;
  };
  while (i < text.size()) {
    while (i < text.size() && space(i)) ++i;
    std::size_t start = i;
    while (i < text.size() && !space(i)) ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

inline bool same_letters(const std::string &a, const std::string &b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The lines of a text, each without its newline; a last line without one
// is kept as it is.
inline std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

} // namespace comparison_detail

using comparison_detail::tokens_of;

// Token by token: any run of whitespace is one separator, a missing final
// newline is fine, letters compare without case (YES = yes); extra or
// missing tokens are named.
inline check_result compare_tokens(const std::string &expected,
                            const std::string &actual) {
  const auto want = tokens_of(expected), got = tokens_of(actual);
  const std::size_t common = std::min(want.size(), got.size());
  for (std::size_t i = 0; i < common; ++i)
    if (!comparison_detail::same_letters(want[i], got[i]))
      return property_checks::reject("token " + std::to_string(i + 1) + ": expected " +
                    property_checks::shown(want[i]) + ", got " + property_checks::shown(got[i]));
  if (got.size() < want.size())
    return property_checks::reject(property_checks::count_of(got.size(), "token", "tokens") + ", expected " +
                  std::to_string(want.size()) + ": token " +
                  std::to_string(common + 1) + " (" + property_checks::shown(want[common]) +
                  ") is missing");
  if (got.size() > want.size())
    return property_checks::reject(property_checks::count_of(got.size(), "token", "tokens") + ", expected " +
                  std::to_string(want.size()) + ": token " +
                  std::to_string(common + 1) + " (" + property_checks::shown(got[common]) +
                  ") is extra");
  return {};
}

// Byte for byte; the message shows the first differing line
// ("line 2: expected "...", got "..."", "missing final newline").
inline check_result compare_bytes(const std::string &expected,
                           const std::string &actual) {
  if (expected == actual) return {};
  const auto want = comparison_detail::lines_of(expected), got = comparison_detail::lines_of(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  const std::string line = "line " + std::to_string(i + 1) + ": ";
  if (i < want.size() && i < got.size())
    return property_checks::reject(line + "expected " + property_checks::quoted(want[i]) + ", got " +
                  property_checks::quoted(got[i]));
  if (i < want.size())
    return property_checks::reject(line + "expected " + property_checks::quoted(want[i]) +
                  ", got the end of the output");
  if (i < got.size())
    return property_checks::reject(line + "expected the end of the output, got " +
                  property_checks::quoted(got[i]));
  // Same lines: only the newline after the last one differs.
  return property_checks::reject(actual.size() < expected.size() ? "missing final newline"
                                                : "extra final newline");
}

// The tokens of a text the judge holds, given whole.
struct text_tokens {
  explicit text_tokens(const std::string &text) : tokens(tokens_of(text)) {}

  std::vector<std::string> tokens;
  std::size_t at = 0;

  std::optional<answer_token> next(std::size_t) {
    if (at == tokens.size()) return std::nullopt;
    const std::string &t = tokens[at++];
    return answer_token{t, t.size()};
  }
};

} // namespace harness
