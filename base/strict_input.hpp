// The strict reader of the input validators: the whole input is read, then
// taken token by token in the exact layout the exported tests have. Tokens
// are separated by one space within a line, lines end with '\n', the last
// line too, and nothing follows the last one: no blank line, no tab, no
// CR, no leading or trailing space. A number is written as the solvers'
// generators write it: "0", or an optional '-' and digits without a leading
// zero ("-0", "+1" and "007" are refused). Any fault ends the validator
// with exit status 43 and one line on standard error,
// "LINE:COLUMN: REASON"; main returns 42 once the input has been read to
// its end (validate() below).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace harness::input_validators {

inline constexpr int valid_status = 42, invalid_status = 43;

class strict_input {
public:
  explicit strict_input(std::string text) : text_(std::move(text)) {}

  // Ends the validator: the input is not valid.
  [[noreturn]] void fail(const std::string &reason) const {
    std::fprintf(stderr, "%s\n", (where() + ": " + reason).c_str());
    std::fflush(stderr);
    std::_Exit(invalid_status);
  }

  // A whole number within lo..hi. `what` names it in a message: a string,
  // or a callable building it, called only on failure, for hot loops.
  template <class What>
  std::int64_t number(std::int64_t lo, std::int64_t hi, What &&what) {
    const std::size_t start = at_;
    const std::string_view token = take_token(what);
    std::size_t digits = token[0] == '-' ? 1 : 0;
    bool canonical = digits < token.size() && token.size() - digits <= 19;
    for (std::size_t i = digits; canonical && i < token.size(); ++i)
      canonical = token[i] >= '0' && token[i] <= '9';
    if (canonical && token[digits] == '0')
      canonical = token.size() == 1; // "0" alone; no "-0", no "01"
    if (!canonical) {
      at_ = start;
      fail(name_of(what) + " is " + shown(token) +
           ", not a whole number in plain decimal");
    }
    // Up to 19 digits: the magnitude fits in an unsigned 64-bit value.
    std::uint64_t magnitude = 0;
    for (std::size_t i = digits; i < token.size(); ++i)
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(token[i] - '0');
    const __int128 value = digits == 1 ? -static_cast<__int128>(magnitude)
                                       : static_cast<__int128>(magnitude);
    if (value < lo || value > hi) {
      at_ = start;
      fail(name_of(what) + " is " + std::string(token) + ", outside " +
           std::to_string(lo) + ".." + std::to_string(hi));
    }
    return static_cast<std::int64_t>(value);
  }

  // A word: printable ASCII bytes and well-formed UTF-8 sequences, no
  // whitespace, so that every accepted input is UTF-8 text.
  template <class What> std::string_view word(What &&what) {
    return take_token(what);
  }

  void space() { separator(' ', "a single space"); }
  void newline() { separator('\n', "the end of the line"); }

  // The end of the input, right after the last line's newline.
  void end() {
    if (at_ != text_.size())
      fail("expected the end of the input, found " + found());
  }

  // Where the reader stands, as a message shows it.
  std::string where() const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    return std::to_string(line) + ":" + std::to_string(column);
  }

private:
  static bool token_byte(unsigned char c) { return c > 0x20 && c != 0x7f; }

  // The length of the well-formed UTF-8 sequence at `i` (1 for ASCII), or
  // 0: no overlong forms, no surrogates, nothing past U+10FFFF.
  std::size_t utf8_length(std::size_t i) const {
    const auto byte = [&](std::size_t k) {
      return k < text_.size() ? static_cast<unsigned char>(text_[k]) : 0u;
    };
    const unsigned c = byte(i);
    if (c < 0x80) return 1;
    const std::size_t n = c >= 0xc2 && c <= 0xdf   ? 2
                          : c >= 0xe0 && c <= 0xef ? 3
                          : c >= 0xf0 && c <= 0xf4 ? 4
                                                   : 0;
    if (n == 0) return 0;
    const unsigned second = byte(i + 1);
    const unsigned lo = c == 0xe0 ? 0xa0 : c == 0xf0 ? 0x90 : 0x80;
    const unsigned hi = c == 0xed ? 0x9f : c == 0xf4 ? 0x8f : 0xbf;
    if (second < lo || second > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
      if ((byte(i + k) & 0xc0) != 0x80) return 0;
    return n;
  }

  // The byte at the reader's place as a message shows it.
  std::string found() const {
    if (at_ >= text_.size()) return "the end of the input";
    return shown(std::string_view(text_).substr(at_, 1));
  }

  static std::string shown(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < 20; ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c < 0x20 || c >= 0x7f) {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
      } else {
        out += static_cast<char>(c);
      }
    }
    return out + (text.size() > 20 ? "...\"" : "\"");
  }

  template <class What> static std::string name_of(What &&what) {
    if constexpr (std::is_invocable_v<What>)
      return std::string(what());
    else
      return std::string(what);
  }

  template <class What> std::string_view take_token(What &&what) {
    const std::size_t start = at_;
    while (at_ < text_.size() &&
           token_byte(static_cast<unsigned char>(text_[at_]))) {
      const std::size_t n = utf8_length(at_);
      if (n == 0) fail(name_of(what) + " is not UTF-8 text at " + found());
      at_ += n;
    }
    if (at_ == start) fail("expected " + name_of(what) + ", found " + found());
    return std::string_view(text_).substr(start, at_ - start);
  }

  void separator(char c, const char *name) {
    if (at_ >= text_.size() || text_[at_] != c)
      fail(std::string("expected ") + name + ", found " + found());
    ++at_;
  }

  std::string text_;
  std::size_t at_ = 0;
};

// Reads standard input whole, runs check(in) and exits 42 when it comes
// back; check ends the validator through in.fail on any fault.
template <class Check> int validate(Check &&check) {
  std::string text;
  try {
    char block[1 << 16];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, stdin));)
      text.append(block, got);
  } catch (const std::bad_alloc &) {
    std::fprintf(stderr, "the input does not fit in memory\n");
    return invalid_status;
  }
  if (std::ferror(stdin)) {
    std::fprintf(stderr, "cannot read standard input\n");
    return invalid_status;
  }
  strict_input in(std::move(text));
  check(in);
  in.end();
  return valid_status;
}

} // namespace harness::input_validators
