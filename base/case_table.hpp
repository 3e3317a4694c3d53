// The case tables of PROBLEM/kit/tests/ (cases*.txt, bad_input*.txt): end-to-end
// cases with their input and the expected output, error and exit status.
// The case-table runner runs them; the judge takes their valid inputs.
//
// Table format (one file per table):
//
//   # a comment (only outside sections)
//   === title of the case
//   --- only SOLVER...        optional: run this case on these solvers only
//   --- input
//   text fed to standard input, each line ending in "\n"
//   --- input noeol           ... without the "\n" after its last line
//   --- input escaped         ... with \xHH for the byte HH and a doubled
//                             backslash for one (both words may be given)
//   --- stdout                expected standard output (required)
//   --- stdout noeol          ... without the "\n" after its last line
//   --- stderr                expected standard error (default: empty)
//   --- stderr contains       each line must occur in standard error
//   --- stderr ignore         standard error is not compared
//   --- status N              expected exit status (default 0)
//   --- signal N              the solver must be killed by signal N
//
// Section text is taken literally, trailing spaces included; blank lines at
// the end of a section are dropped. "{solver}" in expected text stands for
// the name of the solver being run.
#pragma once

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace harness {

struct table_case {
  std::string title;
  int line = 0;
  std::vector<std::string> only;
  std::string input, out, err;
  bool have_input = false, have_out = false;
  enum { exact, contains, ignore } err_mode = exact;
  int status = 0, signal = 0;
};

// A table that cannot be read: "PATH:LINE: WHAT".
struct case_table_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace case_table_detail {

inline std::string join_lines(std::vector<std::string> lines,
                              bool final_newline) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 < lines.size() || final_newline) text += '\n';
  }
  return text;
}

inline std::vector<std::string> words(const std::string &text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string w; in >> w;) result.push_back(w);
  return result;
}

[[noreturn]] inline void fail(const std::string &path, int line,
                              const std::string &what) {
  throw case_table_error(path + ":" + std::to_string(line) + ": " + what);
}

// Decodes \xHH and doubled backslashes in an escaped input section.
inline std::string unescape(const std::string &text, const std::string &path,
                            int line) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
    } else if (text.compare(i, 2, "\\\\") == 0) {
      out += '\\';
      ++i;
    } else if (text.compare(i, 2, "\\x") == 0 && i + 3 < text.size() &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      fail(path, line, "bad escape in an escaped input");
    }
  }
  return out;
}

inline bool has_word(const std::vector<std::string> &header, const char *word) {
  return std::find(header.begin() + 1, header.end(), word) != header.end();
}

// Applies the finished section (with its header words) to `c`.
inline void close_section(table_case &c, const std::vector<std::string> &header,
                          const std::vector<std::string> &lines,
                          const std::string &path, int line) {
  if (header.empty()) return;
  const std::string &name = header[0];
  std::string mode = header.size() > 1 ? header[1] : "";
  if (name == "input") {
    c.input = join_lines(lines, !has_word(header, "noeol"));
    if (has_word(header, "escaped")) c.input = unescape(c.input, path, line);
    c.have_input = true;
  } else if (name == "stdout") {
    c.out = join_lines(lines, mode != "noeol");
    c.have_out = true;
  } else if (name == "stderr") {
    c.err = join_lines(lines, true);
    c.err_mode = mode == "contains" ? table_case::contains
                 : mode == "ignore" ? table_case::ignore
                                    : table_case::exact;
  } else if (name == "status" && header.size() == 2) {
    c.status = std::stoi(mode);
  } else if (name == "signal" && header.size() == 2) {
    c.signal = std::stoi(mode);
  } else if (name == "only") {
    c.only.assign(header.begin() + 1, header.end());
  } else {
    fail(path, line, "unknown section '--- " + name + "'");
  }
}

} // namespace case_table_detail

// The cases of a table's text; `path` names it in errors. Throws
// case_table_error for a section before any case, text outside a section,
// an unknown section, a bad escape or a case without '--- stdout'.
inline std::vector<table_case> parse_case_table(const std::string &text,
                                                const std::string &path) {
  using namespace case_table_detail;
  std::istringstream in(text);
  std::vector<table_case> cases;
  std::vector<std::string> header, lines;
  int number = 0, header_line = 0;
  auto flush = [&] {
    if (!cases.empty())
      close_section(cases.back(), header, lines, path, header_line);
    header.clear();
    lines.clear();
  };
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind("=== ", 0) == 0) {
      flush();
      cases.push_back({});
      cases.back().title = line.substr(4);
      cases.back().line = number;
    } else if (line.rfind("--- ", 0) == 0) {
      if (cases.empty()) fail(path, number, "section before any case");
      flush();
      header = words(line.substr(4));
      header_line = number;
    } else if (!header.empty()) {
      lines.push_back(line);
    } else if (!line.empty() && line[0] != '#') {
      fail(path, number, "text outside a section");
    }
  }
  flush();
  for (const auto &c : cases)
    if (!c.have_out) fail(path, c.line, "case without '--- stdout'");
  return cases;
}

// The cases of the table file `path`.
inline std::vector<table_case> read_case_table(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) case_table_detail::fail(path, 0, "cannot open the table");
  std::ostringstream text;
  text << in.rdbuf();
  return parse_case_table(text.str(), path);
}

// Whether the case runs on `solver` (its only-list, if any, names it).
inline bool case_applies(const table_case &c, const std::string &solver) {
  return c.only.empty() ||
         std::find(c.only.begin(), c.only.end(), solver) != c.only.end();
}

} // namespace harness
