// Runs the examples of documentation pages and compares what the solvers
// write with what the pages show, byte for byte.
//
//   doctest [--skip-empty] BIN_DIR SOURCE_DIR PAGE...
//   doctest [--skip-empty] --installed PREFIX BINDIR DOCDIR PAGE...
//
// The first form checks the pages of the source tree: their commands name
// the solvers as build/bin/NAME (run as BIN_DIR/NAME) and the inputs as
// examples/FILE (read from SOURCE_DIR/examples). The second checks installed
// pages, whose commands run from the install prefix: BINDIR/NAME and
// DOCDIR/examples/FILE, each relative to PREFIX unless absolute (by default
// `bin` and `share/doc/solvers`). Below, build/bin/ and examples/ stand for
// what the form uses.
//
// Every fenced block of a page whose first line starts with "$ build/bin/"
// or "$ printf " is an example. Inside it, a line starting with "$ " is a
// command, and the lines after it, up to the next command or the end of the
// block, are what the command shows. Two inputs, each with three ways to
// show the output, are accepted:
//
//   $ build/bin/NAME < examples/FILE        the input is the example file
//   $ printf 'TEXT' | build/bin/NAME        the input is TEXT, decoded as
//                                           printf does: \n \r \t \f \v \\,
//                                           octal \NNN (at most \377) and %%;
//                                           any other \ or % is an error
//   ...                    shows standard output; standard error must be empty
//   ... 2>/dev/null        shows standard output only
//   ... 2>&1 >/dev/null    shows standard error only
//
// TEXT is single-quoted and holds no quote. No shell runs: the tool feeds the
// bytes to the solver itself. Each shown line stands for its text and a
// newline. When the stream ends without a newline, the shown text is followed
// by the line "(no newline at end)". Trailing spaces are part of the text.
// The solver must exit with status 0. A page without any example fails
// (with --skip-empty it is passed over), and so does a command in another
// form. The last line counts the commands that passed.
#include <cctype>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "harness/process.hpp"
#include "harness/page_examples.hpp"

namespace {

const std::string no_newline_marker = "(no newline at end)";

using harness::page_examples::command;
using harness::page_examples::shown;

// How commands name the solvers and the example files, and where those are.
struct layout : harness::page_examples::form {
  std::string bin_dir, examples_dir;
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

// The commands of every example block, or an error message.
std::vector<command> read_examples(const std::string &page, const layout &where,
                                   std::string &error) {
  std::ifstream in(page);
  if (!in) {
    error = page + ": cannot be read";
    return {};
  }
  auto commands = harness::page_examples::read_examples(in, where, error);
  if (!error.empty()) {
    error = page + (std::isdigit(static_cast<unsigned char>(error[0])) ? ":" : ": ") + error;
    return {};
  }
  return commands;
}

bool check(command c, const layout &where, const std::string &page) {
  std::string at = page + ":" + std::to_string(c.line) + ": ";
  if (!c.inline_input) {
    std::ifstream file(where.examples_dir + "/" + c.input_file,
                       std::ios::binary);
    if (!file) {
      std::cout << at << "FAIL " << c.text << "\n  " << where.examples_text
                << c.input_file << " does not exist\n";
      return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    c.input = content.str();
  }
  harness::run_result run =
      harness::run_program(where.bin_dir + "/" + c.solver, c.input, 60);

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
    std::cout << at << "ok " << c.text << "\n";
    return true;
  }
  std::cout << at << "FAIL " << c.text << "\n";
  for (const auto &fault : faults) std::cout << "  " << fault << "\n";
  return false;
}

// DIR itself when absolute, else PREFIX/DIR.
std::string under(const std::string &prefix, const std::string &dir) {
  return !dir.empty() && dir[0] == '/' ? dir : prefix + "/" + dir;
}

int usage() {
  std::cerr << "usage: doctest [--skip-empty] BIN_DIR SOURCE_DIR PAGE...\n"
               "       doctest [--skip-empty] --installed PREFIX BINDIR "
               "DOCDIR PAGE...\n";
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool skip_empty = !args.empty() && args[0] == "--skip-empty";
  if (skip_empty) args.erase(args.begin());
  layout where;
  std::size_t first_page = 0;
  if (!args.empty() && args[0] == "--installed") {
    if (args.size() < 5) return usage();
    where.bin_text = args[2] + "/";
    where.examples_text = args[3] + "/examples/";
    where.bin_dir = under(args[1], args[2]);
    where.examples_dir = under(args[1], args[3]) + "/examples";
    first_page = 4;
  } else {
    if (args.size() < 3) return usage();
    where.bin_dir = args[0];
    where.examples_dir = args[1] + "/examples";
    first_page = 2;
  }
  bool all = true;
  int passed = 0;
  for (std::size_t p = first_page; p < args.size(); ++p) {
    const std::string &page = args[p];
    std::string error;
    std::vector<command> commands = read_examples(page, where, error);
    if (!error.empty()) {
      std::cout << error << "\n";
      all = false;
      continue;
    }
    if (commands.empty()) {
      std::cout << page << ": no example block to run\n";
      all = all && skip_empty;
      continue;
    }
    for (const command &c : commands) {
      bool ok = check(c, where, page);
      passed += ok;
      all = all && ok;
    }
  }
  std::cout << passed << " commands passed\n";
  return all ? 0 : 1;
}
