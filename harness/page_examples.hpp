// The example blocks of a documentation page, as the page example runner
// runs them and the judge takes its sample tests from them. A fenced block
// whose first line starts with "$ BIN" or "$ printf " is an example; in it
// a line starting with "$ " is a command in one of the forms
//
//   $ BINNAME < EXAMPLESFILE
//   $ printf 'TEXT' | BINNAME
//
// either one ending in " 2>/dev/null" (the lines shown are standard output
// alone) or " 2>&1 >/dev/null" (standard error alone); the lines after it
// are what it writes. BIN and EXAMPLES are "build/bin/" and "examples/" in
// the source tree, the installed folders on installed pages. TEXT is
// decoded as printf does (printf_text.hpp).
#pragma once

#include <istream>
#include <regex>
#include <string>
#include <vector>

#include "harness/printf_text.hpp"

namespace harness::page_examples {

enum class shown { out, out_only, err_only };

// How commands name the solvers and the example files.
struct form {
  std::string bin_text = "build/bin/", examples_text = "examples/";
};

struct command {
  int line = 0;
  std::string text, solver, input_file, input;
  bool inline_input = false;
  shown stream = shown::out;
  std::vector<std::string> lines; // what it writes, as shown
};

inline std::string regex_escaped(const std::string &text) {
  static const std::string special = R"(\^$.|?*+()[]{})";
  std::string result;
  for (char c : text) {
    if (special.find(c) != std::string::npos) result += '\\';
    result += c;
  }
  return result;
}

// Fills in `c` from its text; returns an error message, empty when it is
// one of the command forms.
inline std::string parse_command(command &c, const form &where) {
  const std::regex pattern(
      R"(\$ (?:printf '([^']*)' \| )?)" + regex_escaped(where.bin_text) +
      R"(([a-z0-9_]+)(?: < )" + regex_escaped(where.examples_text) +
      R"(([A-Za-z0-9_][A-Za-z0-9_.-]*))?( 2>/dev/null| 2>&1 >/dev/null)?)");
  std::smatch match;
  if (!std::regex_match(c.text, match, pattern) ||
      match[1].matched == match[3].matched)
    return "not a command form the examples use: " + c.text;
  c.solver = match[2];
  c.inline_input = match[1].matched;
  if (c.inline_input) {
    docs::printf_result decoded = docs::decode_printf_text(match[1].str());
    if (!decoded.error.empty())
      return "printf text refused: " + decoded.error + ": " + c.text;
    c.input = decoded.bytes;
  } else {
    c.input_file = match[3];
  }
  if (match[4] == " 2>/dev/null") c.stream = shown::out_only;
  if (match[4] == " 2>&1 >/dev/null") c.stream = shown::err_only;
  return "";
}

// The commands of every example block of the page text `in`. On the first
// fault `error` is set ("LINE: WHAT", or "a fenced block is not closed")
// and the commands before it are returned.
inline std::vector<command> read_examples(std::istream &in, const form &where,
                                          std::string &error) {
  std::vector<command> commands;
  bool in_block = false, first_line = false, example = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      in_block = !in_block;
      first_line = in_block;
      continue;
    }
    if (!in_block) continue;
    if (first_line) {
      // The first line of a block decides whether it is an example.
      example = line.rfind("$ " + where.bin_text, 0) == 0 ||
                line.rfind("$ printf ", 0) == 0;
      first_line = false;
    }
    if (!example) continue;
    if (line.rfind("$ ", 0) == 0) {
      command c;
      c.line = number;
      c.text = line;
      if (std::string fault = parse_command(c, where); !fault.empty()) {
        error = std::to_string(number) + ": " + fault;
        return commands;
      }
      commands.push_back(c);
    } else {
      commands.back().lines.push_back(line);
    }
  }
  if (in_block) error = "a fenced block is not closed";
  return commands;
}

} // namespace harness::page_examples
