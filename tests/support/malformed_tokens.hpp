// Tokens that are not one whole decimal number, and how a message quotes
// them: for the tests that put each of them in every number position of a
// problem's input. Words (names, rows) are not numbers and are not tested
// with these.
#pragma once

#include <string>
#include <vector>

namespace harness {

struct malformed_token {
  std::string token, quoted;
};

inline const std::vector<malformed_token> &malformed_tokens() {
  using namespace std::string_literals;
  static const std::vector<malformed_token> tokens = {
      {"1e18", "1e18"},
      {"0x10", "0x10"},
      {"2.5", "2.5"},
      {"3-2", "3-2"},
      {"2abc", "2abc"},
      {"7,", "7,"},
      {"2\0"s, "2\\x00"}, // a NUL right after the digits
      {"-", "-"},
      {"+", "+"},
      {"--1", "--1"},
      {"2147483648", "2147483648"},
      {"-2147483649", "-2147483649"},
      {"123456789012345678901234567890", "12345678901234567890..."},
  };
  return tokens;
}

} // namespace harness
