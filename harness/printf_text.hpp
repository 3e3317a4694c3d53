// Decodes TEXT of an example command `printf 'TEXT' | ...` into the bytes
// printf writes for it, for the escapes that bash and dash treat alike:
// `\n` `\r` `\t` `\f` `\v` `\\`, octal `\NNN` (one to three digits, at most
// \377) and `%%`. Any other backslash or `%` sequence is refused, so an
// example never depends on which shell or printf a reader has.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace docs {

struct printf_result {
  std::string bytes; // what printf writes, when `error` is empty
  std::string error; // what is refused, e.g. "\x is not an accepted escape"
};

inline bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }

inline printf_result decode_printf_text(std::string_view text) {
  printf_result result;
  auto refuse = [&result](std::string what) {
    result.bytes.clear();
    result.error = std::move(what);
    return result;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      if (i + 1 == text.size() || text[i + 1] != '%')
        return refuse("a % other than %% (printf would read a conversion)");
      result.bytes += '%';
      ++i;
      continue;
    }
    if (c != '\\') {
      result.bytes += c;
      continue;
    }
    if (i + 1 == text.size()) return refuse("a backslash at the end");
    char escape = text[++i];
    if (is_octal_digit(escape)) {
      unsigned value = 0;
      std::size_t end = i;
      while (end < text.size() && end < i + 3 && is_octal_digit(text[end]))
        value = value * 8 + static_cast<unsigned>(text[end++] - '0');
      if (value > 0377)
        return refuse("\\" + std::string(text.substr(i, end - i)) +
                      " is above \\377");
      result.bytes += static_cast<char>(value);
      i = end - 1;
      continue;
    }
    // The one-letter escapes and the bytes they stand for.
    static constexpr std::string_view letters = "nrtfv\\",
                                      bytes = "\n\r\t\f\v\\";
    std::size_t at = letters.find(escape);
    if (at == std::string_view::npos)
      return refuse(std::string("\\") + escape +
                    " is not one of \\n \\r \\t \\f \\v \\\\ \\NNN");
    result.bytes += bytes[at];
  }
  return result;
}

} // namespace docs
