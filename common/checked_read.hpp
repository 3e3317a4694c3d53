// The checked reader of every solver. A number is taken only as a whole
// token: whitespace (as the C locale's isspace has it) is skipped, then an
// optional sign and decimal digits must run up to whitespace or the end of
// the input. Anything else ends the program with a one-line message:
//
//   input ended before WHAT                     no token at all
//   WHAT is "TOKEN", not a 32-bit integer       a malformed or too large token
//
// Numbers are parsed straight from the stream's buffer, so the solver's
// console set-up alone decides the speed, and the stream is left right after
// the token, as `in >> x` leaves it (a tied output stream is not flushed
// first; every solver writes only after reading, or unties). A token shown
// in a message is cut after 20 characters, control bytes as \xHH. WHAT is a
// string, or a callable building it that is called only on failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>

#include "error_exit.hpp"

namespace common {

namespace detail {

inline bool is_space(int c) {
  return c == ' ' || static_cast<unsigned>(c - '\t') < 5; // \t \n \v \f \r
}

// The start of a bad token as it is quoted in a message.
struct token_prefix {
  static constexpr int shown = 20;
  char text[shown + 1];
  int length = 0;

  void add(char c) {
    if (length <= shown) text[length++] = c;
  }
  bool full() const { return length > shown; }
  std::string quoted() const;
};

// Control characters are shown as \xHH; a token longer than `shown`
// characters is cut, with "..." after it.
inline std::string token_prefix::quoted() const {
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (int i = 0; i < length && i < shown; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (full()) out += "...";
  return out + "\"";
}

[[noreturn, gnu::cold, gnu::noinline]] inline void
fail_ended(const std::string &what) {
  fail("input ended before " + what);
}

// Reads the rest of a bad token (as far as the message shows it) and fails.
[[noreturn, gnu::cold, gnu::noinline]] inline void
fail_token(std::streambuf &buf, token_prefix token, const std::string &what,
           int bits) {
  using traits = std::char_traits<char>;
  for (int c = buf.sgetc(); !token.full(); c = buf.snextc()) {
    if (traits::eq_int_type(c, traits::eof()) || is_space(c)) break;
    token.add(traits::to_char_type(c));
  }
  fail(what + " is " + token.quoted() + ", not a " + std::to_string(bits) +
       "-bit integer");
}

template <class T, class What> T read_integer(std::istream &in, What &&what) {
  using traits = std::char_traits<char>;
  using U = std::uint64_t;
  constexpr int eof = traits::eof();
  std::streambuf &buf = *in.rdbuf();

  int c = buf.sgetc();
  while (c != eof && is_space(c)) c = buf.snextc();
  if (c == eof) fail_ended(name_of(what));

  token_prefix token;
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    token.add(static_cast<char>(c));
    c = buf.snextc();
  }
  // The largest magnitude of the sign, and its last digit's bound.
  const U limit = static_cast<U>(std::numeric_limits<T>::max()) + negative;
  const U cut = limit / 10, cut_digit = limit % 10;
  U value = 0;
  bool digits = false, fits = true;
  while (static_cast<unsigned>(c - '0') < 10) {
    const U digit = static_cast<U>(c - '0');
    token.add(static_cast<char>(c));
    if (value > cut || (value == cut && digit > cut_digit)) fits = false;
    value = value * 10 + digit; // unsigned: a wrap only happens once !fits
    digits = true;
    c = buf.snextc();
  }
  if (!digits || !fits || (c != eof && !is_space(c))) [[unlikely]] {
    fail_token(buf, token, name_of(what), std::numeric_limits<T>::digits + 1);
  }
  return negative ? static_cast<T>(U{0} - value) : static_cast<T>(value);
}

} // namespace detail

// A word as a message quotes it, cut short and with control characters
// shown as \xHH, as the reader quotes a bad number token.
inline std::string quoted(const std::string &word) {
  detail::token_prefix shown;
  for (std::size_t i = 0; i < word.size() && !shown.full(); ++i)
    shown.add(word[i]);
  return shown.quoted();
}

// `what` names the item for the message, e.g. "the field height" or
// [&] { return "the left end of segment " + std::to_string(i + 1); }.
template <class What> std::int32_t read_int32(std::istream &in, What &&what) {
  return detail::read_integer<std::int32_t>(in, what);
}

template <class What> std::int64_t read_int64(std::istream &in, What &&what) {
  return detail::read_integer<std::int64_t>(in, what);
}

template <class What> std::string read_word(std::istream &in, What &&what) {
  std::string word;
  if (!(in >> word)) detail::fail_ended(detail::name_of(what));
  return word;
}

template <class What> std::int32_t read_int32(What &&what) {
  return read_int32(std::cin, what);
}
template <class What> std::int64_t read_int64(What &&what) {
  return read_int64(std::cin, what);
}
template <class What> std::string read_word(What &&what) {
  return read_word(std::cin, what);
}

} // namespace common
