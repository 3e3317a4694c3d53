// A word as a POSIX shell reads it back, for the rerun commands that the
// tools print: plain words stay as they are, anything else goes inside
// single quotes, each quote in it written '\''.
#pragma once

#include <string>

namespace harness {

inline std::string shell_word(const std::string &word) {
  if (!word.empty() &&
      word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUV"
                             "WXYZ0123456789_./=:,+-@%") == std::string::npos)
    return word;
  std::string quoted = "'";
  for (char c : word)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

} // namespace harness
