// Runs a table of end-to-end cases against one or more solver executables
// and compares standard output, standard error and exit status byte for byte.
//
//   case_runner [--timeout SECONDS] BIN_DIR TABLE SOLVER...
//   case_runner --inputs DIR TABLE...
//
// Each run has a time limit (--timeout, 10 s by default as in the stress
// tool, above 0 and at most 86400); a run that passes it fails its case.
// The second form writes every distinct input of the tables, exactly as a
// solver would read it (escapes decoded, the final newline as the section
// says), into DIR/00001, DIR/00002, ... and prints how many it wrote: the
// seed corpus of the fuzz campaigns.
//
// The table format is described in base/case_table.hpp. Every run must
// also end as the harness's rule allows the solver (an answer, a one-line
// rejection, or for the removal walk its failed assertion), whatever the
// table expects.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/case_table.hpp"
#include "cli/files.hpp"
#include "harness/process.hpp"
#include "harness/run_end.hpp"
#include "tools/stress/options.hpp"

namespace {

std::string substitute(std::string text, const std::string &solver) {
  for (std::size_t at; (at = text.find("{solver}")) != std::string::npos;)
    text.replace(at, 8, solver);
  return text;
}

// Makes invisible differences visible: trailing spaces, tabs, the newline.
std::string visible(const std::string &line) {
  std::string shown;
  for (char ch : line) {
    if (ch == '\t')
      shown += "\\t";
    else if (ch == '\r')
      shown += "\\r";
    else
      shown += ch;
  }
  if (!line.empty() && line.back() == ' ') shown += "\xC2\xB7(trailing space)";
  return shown;
}

std::vector<std::string> split_keep(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "  [no newline at end]");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Describes the first differing line of two texts.
std::string first_difference(const std::string &want, const std::string &got) {
  auto a = split_keep(want), b = split_keep(got);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  std::ostringstream report;
  report << "    first difference at line " << i + 1 << "\n";
  report << "    expected: "
         << (i < a.size() ? "\"" + visible(a[i]) + "\"" : "(end of text)")
         << "\n";
  report << "    actual:   "
         << (i < b.size() ? "\"" + visible(b[i]) + "\"" : "(end of text)")
         << "\n";
  if (got.size() > 2000)
    report << "    (actual text is " << got.size() << " bytes)\n";
  else
    report << "    actual text:\n"
           << got << (got.empty() || got.back() != '\n' ? "\n" : "");
  return report.str();
}

// Returns an empty string when the run matches the case.
std::string check(const harness::table_case &c, const std::string &solver,
                  const harness::run_result &r) {
  std::string problems;
  // A run the runner stopped (a limit) or never started ended as no
  // solver ends.
  if (r.end != harness::run_end::exited && r.end != harness::run_end::signalled)
    return "    " + harness::describe(r) + "\n";
  auto end = harness::judge_end(solver, r.status, r.signal, r.err);
  if (!end.allowed())
    problems += "    no solver may end so: " + end.what + "\n";
  if (c.signal != 0 && r.signal != c.signal)
    problems += "    expected signal " + std::to_string(c.signal) + ", got " +
                (r.signal ? "signal " + std::to_string(r.signal)
                          : "exit status " + std::to_string(r.status)) +
                "\n";
  if (c.signal == 0 && (r.signal != 0 || r.status != c.status))
    problems += "    expected exit status " + std::to_string(c.status) +
                ", got " +
                (r.signal ? "signal " + std::to_string(r.signal)
                          : "exit status " + std::to_string(r.status)) +
                "\n";
  std::string want_out = substitute(c.out, solver);
  if (r.out != want_out)
    problems +=
        "  standard output differs:\n" + first_difference(want_out, r.out);
  std::string want_err = substitute(c.err, solver);
  if (c.err_mode == harness::table_case::exact && r.err != want_err)
    problems +=
        "  standard error differs:\n" + first_difference(want_err, r.err);
  if (c.err_mode == harness::table_case::contains) {
    std::istringstream lines(want_err);
    for (std::string line; std::getline(lines, line);)
      if (r.err.find(line) == std::string::npos)
        problems += "  standard error lacks \"" + line + "\"; it is:\n" + r.err;
  }
  return problems;
}

// The cases of TABLE; a table that cannot be read ends the run (status 2).
std::vector<harness::table_case> read_table(const std::string &path) {
  try {
    return harness::read_case_table(path);
  } catch (const harness::case_table_error &e) {
    std::cerr << e.what() << "\n";
    std::exit(2);
  }
}

// Writes the distinct inputs of TABLES into DIR, in table order.
int write_inputs(const std::string &dir,
                 const std::vector<std::string> &tables) {
  std::set<std::string> seen;
  int count = 0;
  for (const auto &table : tables)
    for (const auto &c : read_table(table)) {
      if (!c.have_input || !seen.insert(c.input).second) continue;
      char name[16];
      std::snprintf(name, sizeof name, "/%05d", ++count);
      if (!cli::write_file(dir + name, c.input)) {
        std::cerr << "case_runner: cannot write " << dir << name << "\n";
        return 2;
      }
    }
  std::cout << count << (count == 1 ? " input\n" : " inputs\n");
  return 0;
}

const char *const usage =
    "usage: case_runner [--timeout SECONDS] BIN_DIR TABLE SOLVER...\n"
    "       case_runner --inputs DIR TABLE...\n";

// Takes a leading --timeout SECONDS (or --timeout=SECONDS) off `args`.
bool take_timeout(std::vector<std::string> &args, double &seconds) {
  if (args.empty() || args[0].rfind("--timeout", 0) != 0) return true;
  std::string value;
  if (args[0].rfind("--timeout=", 0) == 0) {
    value = args[0].substr(10);
    args.erase(args.begin());
  } else if (args[0] == "--timeout" && args.size() >= 2) {
    value = args[1];
    args.erase(args.begin(), args.begin() + 2);
  } else {
    std::cerr << "case_runner: --timeout needs a number of seconds\n" << usage;
    return false;
  }
  try {
    seconds = stress::parse_positive("--timeout", value, stress::max_timeout,
                                     "86400");
  } catch (const stress::usage_error &e) {
    std::cerr << "case_runner: " << e.what() << "\n" << usage;
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  harness::ensure_standard_fds();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--inputs")
    return write_inputs(args[1],
                        std::vector<std::string>(args.begin() + 2, args.end()));
  double timeout = harness::default_time_limit;
  if (!take_timeout(args, timeout)) return 2;
  if (args.size() < 3) {
    std::cerr << usage;
    return 2;
  }
  std::string bin_dir = args[0], table = args[1];
  auto cases = read_table(table);
  int passed = 0, failed = 0;
  for (std::size_t s = 2; s < args.size(); ++s) {
    const std::string &solver = args[s];
    for (const auto &c : cases) {
      if (!harness::case_applies(c, solver)) continue;
      auto result =
          harness::run_program(bin_dir + "/" + solver, c.input, timeout);
      std::string problems = check(c, solver, result);
      if (problems.empty()) {
        ++passed;
        continue;
      }
      ++failed;
      std::cout << "FAIL " << solver << ": " << c.title << " (" << table << ":"
                << c.line << ")\n"
                << problems;
    }
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}
