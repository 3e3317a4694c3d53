// Runs the examples of one problem page and compares what the solvers write
// with what the page shows, byte for byte.
//
//   doctest BIN_DIR SOURCE_DIR PAGE
//
// Every fenced block of PAGE whose first line starts with "$ build/bin/" is
// an example. Inside it, a line starting with "$ " is a command, and the
// lines after it, up to the next command or the end of the block, are what
// the command shows. Three command forms are accepted:
//
//   $ build/bin/NAME < examples/FILE                  shows standard output;
//                                                     standard error must be
//                                                     empty
//   $ build/bin/NAME < examples/FILE 2>/dev/null      shows standard output
//   only $ build/bin/NAME < examples/FILE 2>&1 >/dev/null  shows standard error
//   only
//
// Each shown line stands for its text and a newline. When the stream ends
// without a newline, the shown text is followed by the line
// "(no newline at end)". Trailing spaces are part of the text. The solver is
// BIN_DIR/NAME, run from SOURCE_DIR, and must exit with status 0. A page
// without any example fails, and so does a command in another form.
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "harness/process.hpp"

namespace {

const std::string no_newline_marker = "(no newline at end)";

enum class shown { out, out_only, err_only };

struct command {
  int line = 0;
  std::string text, solver, input_file;
  shown stream = shown::out;
  std::vector<std::string> lines;
};

std::string expected_text(const std::vector<std::string> &lines) {
  std::string text;
  bool final_newline = true;
  std::size_t count = lines.size();
  if (count > 0 && lines.back() == no_newline_marker) {
    final_newline = false;
    --count;
  }
  for (std::size_t i = 0; i < count; ++i) {
    text += lines[i];
    if (i + 1 < count || final_newline) text += '\n';
  }
  return text;
}

// Shows spaces at line ends and a missing final newline.
std::string visible(const std::string &text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool at_end = i + 1 == text.size() || text[i + 1] == '\n';
    if (text[i] == ' ' && at_end)
      result += "\xE2\x90\xA0"; // a visible space
    else
      result += text[i];
  }
  if (!text.empty() && text.back() != '\n')
    result += "\n" + no_newline_marker + "\n";
  return result;
}

bool parse_command(command &c) {
  static const std::regex form(
      R"(\$ build/bin/([a-z0-9_]+) < examples/([A-Za-z0-9_.-]+)( 2>/dev/null| 2>&1 >/dev/null)?)");
  std::smatch match;
  if (!std::regex_match(c.text, match, form)) return false;
  c.solver = match[1];
  c.input_file = match[2];
  if (match[3] == " 2>/dev/null") c.stream = shown::out_only;
  if (match[3] == " 2>&1 >/dev/null") c.stream = shown::err_only;
  return true;
}

// The commands of every example block, or an error message.
std::vector<command> read_examples(const std::string &page,
                                   std::string &error) {
  std::ifstream in(page);
  if (!in) {
    error = page + ": cannot be read";
    return {};
  }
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
      example = line.rfind("$ build/bin/", 0) == 0;
      first_line = false;
    }
    if (!example) continue;
    if (line.rfind("$ ", 0) == 0) {
      command c;
      c.line = number;
      c.text = line;
      if (!parse_command(c)) {
        error = page + ":" + std::to_string(number) +
                ": not a command form the examples use: " + line;
        return {};
      }
      commands.push_back(c);
    } else {
      commands.back().lines.push_back(line);
    }
  }
  if (in_block) error = page + ": a fenced block is not closed";
  return commands;
}

bool check(const command &c, const std::string &bin_dir,
           const std::string &source_dir, const std::string &page) {
  std::ifstream file(source_dir + "/examples/" + c.input_file,
                     std::ios::binary);
  std::string where = page + ":" + std::to_string(c.line) + ": ";
  if (!file) {
    std::cout << where << "FAIL " << c.text << "\n  examples/" << c.input_file
              << " does not exist\n";
    return false;
  }
  std::ostringstream input;
  input << file.rdbuf();
  support::run_result run =
      support::run_program(bin_dir + "/" + c.solver, input.str(), 60);

  std::string want = expected_text(c.lines);
  std::string got = c.stream == shown::err_only ? run.err : run.out;
  std::vector<std::string> faults;
  if (run.timed_out) faults.push_back("timed out");
  if (run.signal != 0)
    faults.push_back("killed by signal " + std::to_string(run.signal));
  else if (run.status != 0)
    faults.push_back("exit status " + std::to_string(run.status));
  if (got != want) {
    faults.push_back("shown:\n" + visible(want) + "  written:\n" +
                     visible(got));
  }
  if (c.stream == shown::out && !run.err.empty())
    faults.push_back("unexpected standard error:\n" + visible(run.err));
  if (faults.empty()) {
    std::cout << where << "ok " << c.text << "\n";
    return true;
  }
  std::cout << where << "FAIL " << c.text << "\n";
  for (const auto &fault : faults) std::cout << "  " << fault << "\n";
  return false;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::cerr << "usage: doctest BIN_DIR SOURCE_DIR PAGE\n";
    return 2;
  }
  const std::string bin_dir = argv[1], source_dir = argv[2], page = argv[3];
  std::string error;
  std::vector<command> commands = read_examples(page, error);
  if (!error.empty()) {
    std::cout << error << "\n";
    return 1;
  }
  if (commands.empty()) {
    std::cout << page << ": no example block to run\n";
    return 1;
  }
  bool all = true;
  for (const command &c : commands)
    all = check(c, bin_dir, source_dir, page) && all;
  return all ? 0 : 1;
}
