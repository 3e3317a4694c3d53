// What the property checkers of the problems with many right answers
// share: each problem's checks (PROBLEM/kit/checks.hpp) are written once
// for the judge's checker and for the exported output validator, which
// inline them. Each takes the answer's tokens from a token source, so that the judge can
// hand it a text it holds and a validator a stream it reads with bounded
// memory:
//
//   std::optional<answer_token> next(std::size_t keep)
//
// gives the next whitespace-delimited token (whitespace as the C locale's
// isspace has it), or nullopt at the end. A source may cut a token after
// `keep` bytes; answer_token::length is always the whole length. Every
// checker names the first fault it finds.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/check_result.hpp"

namespace harness {

struct answer_token {
  std::string text;       // the token, or its first bytes when cut
  std::size_t length = 0; // the whole token's length
  bool cut() const { return length > text.size(); }
};

namespace property_checks {

// The fault of an expected answer (or input) the checker cannot read: the
// judge's own fault, which an output validator reports as such.
inline const std::string malformed_answer = "the expected answer is malformed";

inline check_result reject(std::string message) {
  return {false, std::move(message)};
}

// A text as a message shows it: control bytes escaped, long ones cut.
// `length` is the whole text's length when `text` holds only its start.
inline std::string shown(const std::string &text, std::size_t length) {
  constexpr std::size_t longest = 60;
  std::string out;
  for (unsigned char c : text.substr(0, longest)) {
    if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      out += "\\r";
    else if (c < 0x20 || c == 0x7f) {
      const char *hex = "0123456789abcdef";
      out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
    } else
      out += static_cast<char>(c);
  }
  if (length > longest) out += "... (" + std::to_string(length) + " bytes)";
  return out;
}
inline std::string shown(const std::string &text) {
  return shown(text, text.size());
}
inline std::string quoted(const answer_token &t) {
  return "\"" + shown(t.text, t.length) + "\"";
}
inline std::string quoted(const std::string &text) {
  return "\"" + shown(text) + "\"";
}

inline std::string count_of(std::size_t n, const char *one, const char *many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The bytes kept of a token that must be a number (at most 18 digits and
// a sign) or is only quoted in a message: more than a message shows.
inline constexpr std::size_t quoted_bytes = 64;
// Reads whole decimal numbers from a token source, naming what it wanted.
template <class Source> struct token_reader {
  explicit token_reader(Source &s) : source(s) {}

  Source &source;
  std::string fault;

  std::optional<std::int64_t> number(const std::string &what) {
    const auto t = source.next(quoted_bytes);
    if (!t) {
      fault = "the output ended before " + what;
      return std::nullopt;
    }
    std::size_t digits = t->text[0] == '-' ? 1 : 0;
    bool ok =
        !t->cut() && digits < t->length && t->length - digits <= 18 &&
        std::all_of(t->text.begin() + static_cast<std::ptrdiff_t>(digits),
                    t->text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!ok) {
      fault = what + " is " + quoted(*t) + ", not a whole number";
      return std::nullopt;
    }
    return std::stoll(t->text);
  }

  // Names the first token left over, if any.
  bool finished(const std::string &after) {
    const auto t = source.next(quoted_bytes);
    if (!t) return true;
    fault = "extra output after " + after + ": " + quoted(*t);
    return false;
  }
};

} // namespace property_checks

} // namespace harness
