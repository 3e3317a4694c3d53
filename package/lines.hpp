// Text made fit for a one-line report: the first lines of a compiler's
// complaint, a program's message on one line, words joined.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace package {

// The first `count` lines of `text`, joined by newlines.
inline std::string first_lines(const std::string &text, std::size_t count) {
  std::string out;
  std::istringstream lines(text);
  std::string line;
  for (std::size_t i = 0; i < count && std::getline(lines, line); ++i)
    out += (i ? "\n" : "") + line;
  return out;
}

// `text` on one line: newlines as spaces, no trailing space, at most 200
// characters and "...".
inline std::string one_line(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.pop_back();
  return text.size() > 200 ? text.substr(0, 200) + "..." : text;
}

// The words of `text` (split at whitespace).
inline std::vector<std::string> words_of(const std::string &text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The words joined by `separator`.
inline std::string joined(const std::vector<std::string> &words,
                          const std::string &separator = " ") {
  std::string out;
  for (const auto &w : words) out += (out.empty() ? "" : separator) + w;
  return out;
}

} // namespace package
