// stress PROBLEM [--cases N] [--seed S] [--size small|medium|large]
//               [--timeout SECONDS] [--save DIR] [--replace SOLVER=PATH]
// stress --list | --readme-table
//
// Generates seeded random cases of one problem, runs every solver of the
// problem (the real executables beside this tool) on each, and compares
// their outputs, in the problem's canonical form, with the brute-force
// reference where it fits the size and with the reference solver
// otherwise. Differences that a solver's role documents (the flawed tree
// revision answering "No" for "Yes", a slow revision timing out on large
// cases) are reported but do not fail the run.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/manifest.hpp"
#include "problems.hpp"
#include "support/process.hpp"
#include "support/rng.hpp"

namespace {

// The defaults stand for whatever the command line leaves out. `size` is an index into size_names,
// so 0 is small, and run_case() passes it to the generator as it is.
struct options {
  std::string problem;
  int cases = 100;
  std::uint64_t seed = 1;
  int size = 0;
  double timeout = 10;
  std::string save_dir = "stress-failures";
  std::map<std::string, std::string> replace;
};

// A case adds one to at most one of the four counters. When nothing could supply an expected
// answer, only time-outs are counted, so the four can sum to less than the number of cases.
struct solver_stats {
  support::solver_entry entry;
  std::string path;
  int agreed = 0, disagreed = 0, documented = 0, timeouts = 0;
  double slowest = 0;
  std::string first_failure;       // report of the first disagreement
  std::string smallest_documented; // smallest documented case
};

// The order matters: parse() stores the index of the name in options::size, and report() both
// prints the name at that index and compares the index with 2 to recognise large cases.
const char *size_names[] = {"small", "medium", "large"};

[[noreturn]] void usage_error(const std::string &message) {
  std::cerr
      << "stress: " << message << "\n"
      << "usage: stress PROBLEM [--cases N] [--seed S] "
         "[--size small|medium|large] [--timeout SECONDS] [--save DIR] "
         "[--replace SOLVER=PATH]\n       stress --list | --readme-table\n";
  std::exit(2);
}

options parse(int argc, char **argv) {
  options opt;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    // Advancing i here makes the loop's own ++i step past the value, so in `--cases 5` the 5 is
    // not read as a problem name. `a` stays bound to the option, which lets the error texts name
    // it.
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) usage_error(a + " needs a value");
      return args[++i];
    };
    // std::stoi, std::stoull and std::stod throw invalid_argument or out_of_range, both derived
    // from logic_error, so one handler covers text that is no number and numbers too large.
    // usage_error() exits instead of throwing and does not pass through it.
    try {
      if (a == "--cases")
        opt.cases = std::stoi(value());
      else if (a == "--seed")
        opt.seed = std::stoull(value());
      else if (a == "--timeout")
        opt.timeout = std::stod(value());
      else if (a == "--save")
        opt.save_dir = value();
      else if (a == "--size") {
        std::string s = value();
        auto at = std::find(std::begin(size_names), std::end(size_names), s);
        if (at == std::end(size_names)) usage_error("unknown size " + s);
        opt.size = static_cast<int>(at - std::begin(size_names));
      } else if (a == "--replace") {
        std::string r = value();
        // The split is at the first '=', so a path may contain more of them: `a=/x=y` gives solver
        // a and path /x=y.
        auto eq = r.find('=');
        if (eq == std::string::npos) usage_error("--replace wants SOLVER=PATH");
        opt.replace[r.substr(0, eq)] = r.substr(eq + 1);
      } else if (!a.empty() && a[0] == '-')
        usage_error("unknown option " + a);
      else if (opt.problem.empty())
        opt.problem = a;
      else
        usage_error("more than one problem named");
    } catch (const std::logic_error &) {
      usage_error("bad value for " + a);
    }
  }
  if (opt.problem.empty()) usage_error("no problem named");
  if (opt.cases < 0 || opt.timeout <= 0)
    usage_error("bad --cases or --timeout");
  return opt;
}

// Every problem of the manifest needs an entry in the registry and back.
void check_registry() {
  auto names = support::problem_names();
  for (const auto &p : stress::problems())
    if (std::find(names.begin(), names.end(), p.name) == names.end()) {
      std::cerr << "stress: problem " << p.name
                << " has no solver in the manifest\n";
      std::exit(2);
    }
  for (const auto &name : names)
    if (!stress::find_problem(name)) {
      std::cerr << "stress: manifest problem " << name << " has no generator\n";
      std::exit(2);
    }
}

void list_problems() {
  for (const auto &name : support::problem_names()) {
    std::cout << name << ":";
    for (const auto &e : support::solvers_of(name))
      std::cout << " " << e.name << " (" << e.role << ")";
    std::cout << "\n";
  }
}

void readme_table() {
  std::cout << "| problem | solver | role | folder | method |\n"
            << "|---|---|---|---|---|\n";
  for (const auto &e : support::manifest())
    std::cout << "| " << e.problem << " | `" << e.name << "` | " << e.role
              << " | `" << e.folder << "/` | " << e.summary << " |\n";
}

std::string self_dir() {
  std::error_code ec;
  // Linux links /proc/self/exe to the running executable, so the solvers are found beside the tool
  // whatever the working directory. With `ec` passed a failure does not throw, and the current
  // directory is used instead.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

// Canonical form of one run; a failed run becomes a line no solver prints.
std::string canonical_of(const stress::problem &p, const std::string &solver,
                         const std::string &input,
                         const support::run_result &r) {
  // The bracketed text takes the place of the answer, so judge() needs no separate path for
  // crashed runs: the text goes through the same comparison as a real answer.
  if (r.signal != 0)
    return "<killed by signal " + std::to_string(r.signal) + ">\n";
  if (r.status != 0) {
    // Without a newline find() returns npos and substr() takes the whole text. With status 1 and
    // an empty standard error the result is `<exit status 1: >`.
    std::string line = r.err.substr(0, r.err.find('\n'));
    return "<exit status " + std::to_string(r.status) + ": " + line + ">\n";
  }
  return p.canonical(solver, input, r.out);
}

std::string save_input(const options &opt, const std::string &solver, int k,
                       const std::string &input) {
  std::filesystem::create_directories(opt.save_dir);
  std::string path = opt.save_dir + "/" + opt.problem + "-" + solver + "-seed" +
                     std::to_string(opt.seed) + "-case" + std::to_string(k) +
                     ".txt";
  std::ofstream(path) << input;
  return path;
}

std::string indent(const std::string &text) {
  std::string out = "      ";
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // The prefix is not added after a final newline, so a text of two lines becomes two indented
    // lines without a line of blanks behind them.
    if (text[i] == '\n' && i + 1 < text.size()) out += "      ";
  }
  if (out.back() != '\n') out += "\n";
  return out;
}

// Both maps are keyed by solver name. `timed_out` has an entry for each solver of the case,
// `canon` only for those that finished.
struct case_outcome {
  std::map<std::string, std::string> canon;
  std::map<std::string, bool> timed_out;
};

void judge(const options &opt, const stress::problem &p, int k,
           const std::string &input, const std::string &expected,
           const std::string &expected_from, case_outcome &runs,
           std::vector<solver_stats> &stats) {
  for (auto &s : stats) {
    // This must come before `canon` is read: a timed-out solver has no entry there, and operator[]
    // would insert an empty answer that would then be compared as if it were real.
    if (runs.timed_out[s.entry.name]) continue;
    const std::string &actual = runs.canon[s.entry.name];
    if (actual == expected) {
      ++s.agreed;
    } else if (p.documented(s.entry.role, expected, actual)) {
      ++s.documented;
      // An empty string means that no case is recorded yet. The strict comparison keeps the
      // earliest among inputs of equal length in bytes.
      if (s.smallest_documented.empty() ||
          input.size() < s.smallest_documented.size())
        s.smallest_documented = input;
    } else {
      ++s.disagreed;
      // Only the first disagreement of a solver is saved and described. Later ones just raise the
      // counter, which keeps the report and the save directory small.
      if (s.first_failure.empty())
        s.first_failure = "    case " + std::to_string(k) +
                          ", input saved to " +
                          save_input(opt, s.entry.name, k, input) + "\n" +
                          "    expected (" + expected_from + "):\n" +
                          indent(expected) + "    actual:\n" + indent(actual);
    }
  }
}

void run_case(const options &opt, const stress::problem &p, int k,
              support::rng &rng, std::vector<solver_stats> &stats) {
  std::string input = p.generate(rng, opt.size);
  case_outcome runs;
  for (auto &s : stats) {
    auto r = support::run_program(s.path, input, opt.timeout);
    s.slowest = std::max(s.slowest, r.seconds);
    runs.timed_out[s.entry.name] = r.timed_out;
    if (r.timed_out)
      ++s.timeouts;
    else
      runs.canon[s.entry.name] = canonical_of(p, s.entry.name, input, r);
  }
  std::optional<std::string> expected = p.brute(input);
  std::string from = "brute force";
  // Without a brute force the reference solver decides; when it timed out,
  // the first other solver that finished, the flawed revision excepted.
  for (const char *role : {"reference", "alternative", "slow"}) {
    if (expected) break;
    for (auto &s : stats)
      if (s.entry.role == role && !runs.timed_out[s.entry.name]) {
        expected = runs.canon[s.entry.name];
        from = s.entry.name;
        break;
      }
  }
  if (!expected) return; // nothing to compare with: only time-outs counted
  judge(opt, p, k, input, *expected, from, runs, stats);
}

// Returns the exit status of the tool. A disagreement gives 1, as does a time-out on small or
// medium cases; documented differences and time-outs on large cases are printed without changing
// the verdict.
int report(const options &opt, const std::vector<solver_stats> &stats) {
  std::printf("stress %s: %d cases, seed %llu, size %s, time limit %gs\n",
              opt.problem.c_str(), opt.cases,
              static_cast<unsigned long long>(opt.seed), size_names[opt.size],
              opt.timeout);
  std::printf("%-22s %-12s %7s %10s %10s %9s %9s\n", "solver", "role", "agreed",
              "disagreed", "documented", "time-outs", "slowest_s");
  bool failed = false;
  for (const auto &s : stats)
    std::printf("%-22s %-12s %7d %10d %10d %9d %9.3f\n", s.entry.name.c_str(),
                s.entry.role.c_str(), s.agreed, s.disagreed, s.documented,
                s.timeouts, s.slowest);
  for (const auto &s : stats) {
    if (s.disagreed > 0) {
      failed = true;
      std::printf("\n%s disagrees; first case:\n%s", s.entry.name.c_str(),
                  s.first_failure.c_str());
    }
    if (s.documented > 0)
      std::printf("\n%s (%s revision) differs as documented in %d cases; "
                  "smallest such input:\n%s",
                  s.entry.name.c_str(), s.entry.role.c_str(), s.documented,
                  indent(s.smallest_documented).c_str());
    if (s.timeouts > 0 && opt.size == 2)
      std::printf("\n%s is slow: %d runs exceeded %gs on large cases\n",
                  s.entry.name.c_str(), s.timeouts, opt.timeout);
    else if (s.timeouts > 0) {
      failed = true;
      std::printf("\n%s timed out in %d runs\n", s.entry.name.c_str(),
                  s.timeouts);
    }
  }
  std::printf("\n%s\n", failed
                            ? "FAILED: a solver disagrees"
                            : "OK: no difference beyond the documented ones");
  return failed ? 1 : 0;
}

} // namespace

int main(int argc, char **argv) {
  check_registry();
  if (argc == 2 && std::string(argv[1]) == "--list") return list_problems(), 0;
  if (argc == 2 && std::string(argv[1]) == "--readme-table")
    return readme_table(), 0;
  options opt = parse(argc, argv);
  const stress::problem *p = stress::find_problem(opt.problem);
  if (!p) usage_error("unknown problem " + opt.problem + " (see --list)");

  std::vector<solver_stats> stats;
  for (const auto &e : support::solvers_of(opt.problem)) {
    solver_stats s;
    s.entry = e;
    s.path = self_dir() + "/" + e.name;
    if (opt.replace.count(e.name)) s.path = opt.replace[e.name];
    // This is checked for all solvers before the first case, so an executable that is absent ends
    // the tool with status 2 and not as a failure in the middle of a run.
    if (access(s.path.c_str(), X_OK) != 0) {
      std::cerr << "stress: solver " << e.name << " is not built (" << s.path
                << ")\n";
      return 2;
    }
    stats.push_back(s);
  }
  // The counter is for a person watching: it is written only when standard error is a terminal,
  // and the carriage return redraws one line in place.
  bool progress = isatty(2);
  // One generator serves the whole run, so case k depends on the draws of the cases before it. To
  // meet case 7 again, use the same seed and size with at least 7 cases.
  support::rng rng(opt.seed);
  for (int k = 1; k <= opt.cases; ++k) {
    run_case(opt, *p, k, rng, stats);
    if (progress) std::fprintf(stderr, "\r%d / %d cases", k, opt.cases);
  }
  if (progress) std::fprintf(stderr, "\n");
  return report(opt, stats);
}
