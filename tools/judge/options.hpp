// The judge's command line: judge PROBLEM [OPTION...] -- COMMAND [ARG...],
// judge --export DIR [--problems P,P...] and judge --check-package DIR.
// Every value is parsed whole and checked against its range; a bad command
// line is a usage_error (exit status 2).
#pragma once

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cli/numbers.hpp"
#include "harness/verdict.hpp"

namespace judge {

// Turns the words of a command line into one options value, or throws usage_error with a message
// that names the option at fault. parse walks the words up to "--", hands each option to set_flag
// or, through valued_option, to set_valued, and keeps its name in `seen`. The values are checked
// as they are read; which options go together is checked after the last word, by one function for
// each mode. Those functions need `seen`, because an options value alone does not tell a given
// option from a default.
struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The order here is the order in which group_list returns the groups, whatever order the user
// wrote. The usage text and group_list's error message spell the same names out by hand, so a new
// group has to be added there too.
inline const std::vector<std::string> all_groups = {"sample", "fixed", "random",
                                                    "limits"};

// Each field starts with what a run gets when its option is absent. In the text fields that start
// empty, empty means "not given"; set_valued refuses empty values so that this stays true.
struct options {
  bool help = false, list = false;
  std::string problem;
  std::optional<std::string> as; // --as SOLVER: that solver's family
  std::vector<std::string> groups = all_groups;
  int cases = 10; // random cases per size
  // parse takes seeds only up to INT64_MAX, since whole_number works in long long; the upper half
  // of this type's range cannot come from the command line.
  std::uint64_t seed = 1;
  // The time limit: `time_value` seconds, or `time_value` times the truth's
  // slowest CPU time when `time_multiple`.
  bool time_multiple = true;
  double time_value = harness::default_time_multiplier;
  // As given, for the report.
  std::string time_text =
      std::to_string(harness::default_time_multiplier) + "x";
  // The largest values taken are 1 << 20 MiB for memory and 1 << 16 MiB for output. As bytes these
  // are 2^40 and 2^36, more than a 32-bit integer holds, so a conversion to bytes has to stay in
  // 64 bits.
  long long memory_mib = harness::default_memory_mib,
            output_mib = harness::default_output_mib;
  bool strict = false;
  std::string cache_dir; // empty: the user's cache folder
  bool no_cache = false;
  bool json = false;
  std::string junit_file, save_dir, only;
  std::string input_file;    // --input: judge on this one input alone
  std::string build_command; // --build: a shell command run before the tests
  std::string writable_dir;     // --writable: a folder the program may write
  bool require_sandbox = false; // no run outside the namespaces
  // parse replaces this with default_jobs() before it reads the first word, so 1 stays only in an
  // options value built without parse.
  int jobs = 1;
  bool shrink = true;
  double shrink_seconds = 60;
  std::vector<std::string> command;
  std::string program = "judge"; // how the judge was started, for reruns
  // --export DIR: write packages (of `problems`, empty: every problem);
  // --check-package DIR: check a package, or a folder of packages.
  std::string export_dir, check_package_dir;
  std::vector<std::string> problems;
  // --strength: the strength of the tests by mutation (strength.hpp).
  bool strength = false;
  std::optional<std::string> solver; // --solver: the solver mutated
  std::string source_file;           // --source: a C++ file mutated instead
  int mutants = 100;
  std::optional<double> min_score; // --min-score: exit 1 below it
  // --package DIR: judge on a package's tests; which of its limits the
  // command line gives.
  std::string package_dir;
  // Set by check_package_judging alone: in the other modes they stay false even when the limit was
  // given. They are needed because time_value, memory_mib and output_mib hold a default when the
  // option is absent.
  bool package_time_given = false, package_memory_given = false,
       package_output_given = false;
};

// The defaults the usage text gives.
static_assert(harness::default_time_multiplier == 5 &&
              harness::default_memory_mib == 2048 &&
              harness::default_output_mib == 64);

// The ranges and defaults are written out by hand. The assertion above guards only the three
// harness defaults; the others, such as 10 cases, seed 1 and 60 shrink seconds, have to be changed
// here together with the fields of options and the bounds in set_valued.
inline const char *usage_text =
    "usage: judge PROBLEM [OPTION...] -- COMMAND [ARG...]\n"
    "       judge --export DIR [--problems P,P...] [--jobs N]\n"
    "       judge --check-package DIR [--jobs N]\n"
    "       judge --package DIR [OPTION...] -- COMMAND [ARG...]\n"
    "       judge --list [PROBLEM [--groups G,G...]] | --help\n"
    "Runs COMMAND (one input on standard input, the answer on standard\n"
    "output) on the tests of PROBLEM and judges every answer against the\n"
    "problem's truth solver.\n"
    "  --groups G,G...     of sample, fixed, random, limits (default all)\n"
    "  --cases N           random cases per size, 1..1000 (default 10)\n"
    "  --seed S            seed of the first random case (default 1)\n"
    "  --only NAME         run only the test NAME (\"random/small-3\")\n"
    "  --input FILE        run COMMAND and the truth on FILE alone, print\n"
    "                      both answers and the verdict\n"
    "  --build 'COMMAND'   a shell command run once before the tests,\n"
    "                      outside the limits; its failure is exit 2\n"
    "  --as SOLVER         judge as that solver: its family's tests, output\n"
    "                      literals and truth\n"
    "  --time-limit T      CPU seconds (2, 0.5) or a multiple of the truth's\n"
    "                      slowest CPU time (5x), rounded up to a whole\n"
    "                      second, at least 1 (default 5x)\n"
    "  --memory-limit MiB  peak resident memory (default 2048)\n"
    "  --output-limit MiB  standard output size (default 64)\n"
    "  --strict            compare the output byte for byte\n"
    "  --jobs N            tests run at once, 1..256 (default half the cores)\n"
    "  --format text|json  the report's form (default text)\n"
    "  --junit FILE        also write the results as JUnit XML\n"
    "  --save DIR          keep each failing test as DIR/GROUP/NAME.in, .ans\n"
    "                      and .out\n"
    "  --shrink-seconds S  time budget for shrinking a failing random test\n"
    "                      (default 60)\n"
    "  --no-shrink         report a failing random test as drawn\n"
    "  --cache DIR         where the truth's answers are kept (default\n"
    "                      $XDG_CACHE_HOME/solvers-judge or\n"
    "                      ~/.cache/solvers-judge)\n"
    "  --no-cache          compute every answer afresh, keep none\n"
    "  --writable DIR      a folder the judged program may write (the file\n"
    "                      system is otherwise read-only but for /tmp)\n"
    "  --require-sandbox   refuse to judge where the sandbox cannot be made\n"
    "  --list              the problems, their groups and test counts;\n"
    "                      with PROBLEM, every test's name and description\n"
    "  --export DIR        write each problem as a contest problem package\n"
    "                      into DIR (new or empty)\n"
    "  --problems P,P...   the problems --export writes (default all)\n"
    "  --check-package DIR check a package, or a folder of packages\n"
    "  --strength          measure the tests by mutation: judge PROBLEM\n"
    "                      --strength [--solver S | --source FILE.cpp]\n"
    "                      [--mutants N] [--seed S] [--groups G]\n"
    "                      [--min-score X]\n"
    "  --package DIR       judge COMMAND on a package's tests, by its\n"
    "                      validators and limits (with --only, --time-limit,\n"
    "                      --memory-limit, --output-limit, --jobs, --format,\n"
    "                      --junit, --save, --writable, --require-sandbox)\n"
    "Exit status: 0 every test accepted, 1 some test not, 2 usage error or\n"
    "judge error.\n";

// Half the cores this process may run on, at least 1.
inline int default_jobs() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The affinity mask counts only the cores this process may use: pinned to 6 of 64 cores it gets
  // 3 jobs. If the call fails, hardware_concurrency stands in; it may return 0 when the count is
  // unknown, and that, like a single core, halves to 0 and is raised to 1.
  int cores = sched_getaffinity(0, sizeof set, &set) == 0
                  ? CPU_COUNT(&set)
                  : static_cast<int>(std::thread::hardware_concurrency());
  return std::max(cores / 2, 1);
}

// Both bounds are included and are quoted in the message: 1001 for --cases gives "--cases takes a
// whole number from 1 to 1000, not '1001'". Callers that cast the result to int rely on `high`
// being small enough to fit.
inline long long whole_number(const std::string &name, const std::string &text,
                              long long low, long long high) {
  auto value = cli::number_in(text, low, high);
  if (!value)
    throw usage_error(name + " takes a whole number from " +
                      std::to_string(low) + " to " + std::to_string(high) +
                      ", not '" + text + "'");
  return *value;
}

// `shown` is the value as the user typed it when `text` is only its number part; it must begin
// with `text`, as what follows is taken to be the unit. For "2000x", `text` is "2000" and the rest
// is "x", so the message reads "at most 1000x, not '2000x'". `high` is printed without decimals,
// so it should be a whole number.
inline double positive_number(const std::string &name, const std::string &text,
                              double high, const std::string &shown = "") {
  auto value = cli::positive_up_to(text, high);
  if (!value)
    throw usage_error(name + " takes a number above 0 and at most " +
                      std::to_string(static_cast<long long>(high)) +
                      (shown.empty() ? "" : shown.substr(text.size())) +
                      ", not '" + (shown.empty() ? text : shown) + "'");
  return *value;
}

// Both 0 and 1 are accepted, unlike in positive_number, which refuses 0.
inline double fraction(const std::string &name, const std::string &text) {
  double value = 0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "0.5x" is caught only by comparing
  // `end` with the end of the text. The range test is written as a negation because from_chars
  // also reads "nan", for which both comparisons are false.
  if (error != std::errc() || end != text.data() + text.size() ||
      !(value >= 0 && value <= 1))
    throw usage_error(name + " takes a number from 0 to 1, not '" + text + "'");
  return value;
}

// The result follows all_groups and holds each group once: "limits,sample,limits" gives sample,
// limits. An unknown name throws, so the result is never a silent subset of what was asked.
inline std::vector<std::string> group_list(const std::string &text) {
  std::vector<std::string> named;
  // The bound is <= so that an empty last item is read as well: "sample," yields "sample" and "",
  // and the "" is then refused as an unknown group. When no comma is left, `comma` becomes the
  // text's size and `start` goes one past it, which ends the loop. An empty text yields one empty
  // name.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t comma = std::min(text.find(',', start), text.size());
    named.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  std::vector<std::string> chosen;
  // Walking all_groups on the outside gives the fixed order; the break keeps a group named twice
  // from being added twice.
  for (const auto &g : all_groups)
    for (const auto &n : named)
      if (n == g) {
        chosen.push_back(g);
        break;
      }
  for (const auto &n : named)
    if (std::find(all_groups.begin(), all_groups.end(), n) == all_groups.end())
      throw usage_error("unknown group '" + n +
                        "' (groups: sample, fixed, random, limits)");
  return chosen;
}

// A final "x" chooses the multiple: "3x" sets time_multiple and time_value 3, at most 1000, while
// "0.5" means half a second, at most 86400. A bare "x" leaves an empty number, which
// positive_number refuses. The whole text is passed along so that an error quotes what was typed.
inline void set_time_limit(options &opt, const std::string &text) {
  opt.time_text = text;
  opt.time_multiple = !text.empty() && text.back() == 'x';
  std::string number =
      opt.time_multiple ? text.substr(0, text.size() - 1) : text;
  opt.time_value = positive_number(
      "--time-limit", number, opt.time_multiple ? 1000 : 86400, text);
}

// The problems named in a comma-separated list, in manifest order
// (`known`), each once.
inline std::vector<std::string>
problem_list(const std::string &text, const std::vector<std::string> &known) {
  // Split as in group_list, so an empty text or a doubled comma gives an empty name, which is
  // refused below unless `known` holds one. An empty options::problems can thus keep its meaning
  // of every problem.
  std::vector<std::string> named;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t comma = std::min(text.find(',', start), text.size());
    named.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  for (const auto &n : named)
    if (std::find(known.begin(), known.end(), n) == known.end())
      throw usage_error("--problems: unknown problem '" + n + "'");
  std::vector<std::string> chosen;
  // The walk over `known` sets the order and drops repeats: with ships, trees, removal_walk known,
  // "removal_walk,ships,ships" gives ships, removal_walk.
  for (const auto &k : known)
    if (std::find(named.begin(), named.end(), k) != named.end())
      chosen.push_back(k);
  return chosen;
}

// Sets the option `name`, which takes a value, to `value`.
inline void set_valued(options &opt, const std::string &name,
                       const std::string &value,
                       const std::vector<std::string> &known_problems) {
  // Each name here also needs an entry in valued_option: parse asks that table first, so a branch
  // without an entry is never reached, and an entry without a branch ends in the "unknown option"
  // error below. The casts to int are exact because whole_number has already held the value to the
  // bounds given.
  if (name == "--groups")
    opt.groups = group_list(value);
  else if (name == "--cases")
    opt.cases = static_cast<int>(whole_number(name, value, 1, 1000));
  else if (name == "--seed")
    opt.seed =
        static_cast<std::uint64_t>(whole_number(name, value, 0, INT64_MAX));
  else if (name == "--only")
    opt.only = value;
  else if (name == "--input")
    opt.input_file = value;
  else if (name == "--build")
    opt.build_command = value;
  else if (name == "--as")
    opt.as = value;
  else if (name == "--time-limit")
    set_time_limit(opt, value);
  else if (name == "--memory-limit")
    opt.memory_mib = whole_number(name, value, 1, 1 << 20);
  else if (name == "--output-limit")
    opt.output_mib = whole_number(name, value, 1, 1 << 16);
  else if (name == "--jobs")
    opt.jobs = static_cast<int>(whole_number(name, value, 1, 256));
  else if (name == "--format") {
    if (value != "text" && value != "json")
      throw usage_error("--format takes text or json, not '" + value + "'");
    opt.json = value == "json";
  } else if (name == "--junit")
    opt.junit_file = value;
  else if (name == "--save")
    opt.save_dir = value;
  else if (name == "--cache")
    opt.cache_dir = value;
  else if (name == "--writable")
    opt.writable_dir = value;
  else if (name == "--export")
    opt.export_dir = value;
  else if (name == "--check-package")
    opt.check_package_dir = value;
  else if (name == "--package")
    opt.package_dir = value;
  else if (name == "--problems")
    opt.problems = problem_list(value, known_problems);
  else if (name == "--solver")
    opt.solver = value;
  else if (name == "--source")
    opt.source_file = value;
  else if (name == "--mutants")
    opt.mutants = static_cast<int>(whole_number(name, value, 1, 100000));
  else if (name == "--min-score")
    opt.min_score = fraction(name, value);
  else if (name == "--shrink-seconds")
    opt.shrink_seconds = positive_number(name, value, 86400);
  else
    throw usage_error("unknown option " + name);
  // Reached with an empty value by the options that store their text as it is, such as "--only="
  // or "--export="; the number and list options have thrown by then. Without it "--export=" would
  // look as if --export had not been given. The field is already set here, but the exception ends
  // parse, so the caller gets no options value.
  if (value.empty()) throw usage_error(name + " takes a value");
}

// The options that take a value.
inline bool valued_option(const std::string &name) {
  // parse asks this before it looks for a value, so an unknown option at the end of the line is
  // reported as unknown, not as lacking its value.
  static const char *const names[] = {
      "--groups", "--cases", "--seed", "--only", "--as", "--time-limit",
      "--memory-limit", "--output-limit", "--jobs", "--format", "--junit",
      "--save", "--cache", "--writable", "--export", "--check-package",
      "--problems", "--shrink-seconds", "--package", "--input", "--build",
      // --strength's
      "--solver", "--source", "--mutants", "--min-score"};
  for (const char *known : names)
    if (name == known) return true;
  return false;
}

// Returns false and leaves `opt` as it was for any other name, which tells parse to try the
// options with a value. `name` must come without "=...": parse cuts that off and refuses it
// itself, as in "--no-cache=yes".
inline bool set_flag(options &opt, const std::string &name) {
  if (name == "--strict")
    opt.strict = true;
  else if (name == "--no-cache")
    opt.no_cache = true;
  else if (name == "--no-shrink")
    opt.shrink = false;
  else if (name == "--help")
    opt.help = true;
  else if (name == "--list")
    opt.list = true;
  else if (name == "--strength")
    opt.strength = true;
  else if (name == "--require-sandbox")
    opt.require_sandbox = true;
  else
    return false;
  return true;
}

// The package modes take none of the judging options but --jobs.
inline void check_package_mode(const options &opt,
                               const std::vector<std::string> &seen) {
  // Used only to name the mode in the messages. The caller makes sure that at least one of the two
  // folders is set.
  const char *mode = opt.export_dir.empty() ? "--check-package" : "--export";
  if (!opt.export_dir.empty() && !opt.check_package_dir.empty())
    throw usage_error("--export and --check-package are separate runs");
  if (!opt.problem.empty() || !opt.command.empty())
    throw usage_error(std::string(mode) +
                      " takes no problem and no command (--problems "
                      "chooses the problems to export)");
  // This lists what is allowed, so a newly added option is refused in the package modes until it
  // is named here. --problems passes only with --export, where it chooses what is written.
  for (const auto &name : seen)
    if (name != "--export" && name != "--check-package" && name != "--jobs" &&
        !(name == "--problems" && !opt.export_dir.empty()))
      throw usage_error(name + " does not go with " + mode);
}

// --strength takes no command; --solver, --source, --mutants and
// --min-score go
// with it alone, and so do none of the options for one judged run.
inline void check_strength_mode(const options &opt,
                                const std::vector<std::string> &seen) {
  // One loop serves both directions. With --strength, the options of a single judged run are
  // refused; without it, the strength options are, so "ships --mutants 5 -- a" fails with
  // "--mutants goes with --strength". Names in neither list, such as --groups and --seed, pass
  // both ways, and so does a new option until it is added.
  for (const auto &name : seen) {
    bool strength_only = name == "--solver" || name == "--mutants" ||
                         name == "--min-score" || name == "--source";
    // The mutants run as the project's solvers do, outside the sandbox of
    // a judged command, so its options are refused rather than ignored.
    if (opt.strength ? (name == "--only" || name == "--save" ||
                        name == "--junit" || name == "--strict" ||
                        name == "--no-shrink" || name == "--shrink-seconds" ||
                        name == "--require-sandbox" || name == "--writable")
                     : strength_only)
      throw usage_error(name + (opt.strength ? " does not go with --strength"
                                             : " goes with --strength"));
  }
  if (opt.strength && !opt.command.empty())
    throw usage_error("--strength takes no command: it judges the mutants "
                      "of a solver");
}

// --package takes a command and the options that apply to any package.
inline void check_package_judging(options &opt,
                                  const std::vector<std::string> &seen) {
  // Options outside this list are refused, among them --groups, --cases and --strict, and also
  // --export, since parse comes here before it looks at the other package modes.
  const std::vector<std::string> allowed = {
      "--package",      "--only",   "--time-limit", "--memory-limit",
      "--output-limit", "--jobs",   "--format",     "--junit",
      "--save",         "--writable", "--require-sandbox"};
  for (const auto &name : seen)
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
      throw usage_error(name + " does not go with --package");
  if (!opt.problem.empty())
    throw usage_error("--package takes no problem name");
  if (opt.command.empty())
    throw usage_error("no command to judge (give it after --)");
  // Looks in `seen` and not at the values, because "--time-limit 5x" leaves the same time_value as
  // no option at all.
  auto given = [&](const char *name) {
    return std::find(seen.begin(), seen.end(), name) != seen.end();
  };
  opt.package_time_given = given("--time-limit");
  opt.package_memory_given = given("--memory-limit");
  opt.package_output_given = given("--output-limit");
}

// The words after the program's name; `known_problems` are the problems
// --problems may name.
inline options parse(const std::vector<std::string> &args,
                     const std::vector<std::string> &known_problems = {}) {
  // With the default, empty `known_problems` every --problems list is refused, since even an empty
  // text names one problem. Callers that support --export have to pass the names.
  options opt;
  opt.jobs = default_jobs();
  std::vector<std::string> seen;
  std::size_t i = 0;
  // Stops at the first "--" and leaves `i` on it, so that the command can be copied from the next
  // word on. Later words are not examined, even when they look like options of the judge.
  for (; i < args.size() && args[i] != "--"; ++i) {
    const std::string &word = args[i];
    if (word.rfind("--", 0) != 0) {
      if (!opt.problem.empty())
        throw usage_error("unexpected word '" + word +
                          "' (the command goes after --)");
      opt.problem = word;
      continue;
    }
    // Only the first "=" splits the word, so a value may contain more of them. Without one, `name`
    // is the whole word, and comparing the two later tells "--cases=3" from "--cases 3". Since
    // `seen` keeps the bare name, mixing both forms still counts as giving the option twice.
    std::string name = word.substr(0, word.find('=')), value;
    if (std::find(seen.begin(), seen.end(), name) != seen.end())
      throw usage_error(name + " is given twice");
    seen.push_back(name);
    if (set_flag(opt, name)) {
      if (name != word) throw usage_error(name + " takes no value");
      continue;
    }
    if (!valued_option(name)) throw usage_error("unknown option " + name);
    // A value in the next word is taken even if it starts with a dash, so "--seed -1" gets as far
    // as the range check. The "--" before the command is never taken as a value: "--cases -- a" is
    // refused here.
    if (name != word)
      value = word.substr(name.size() + 1);
    else if (i + 1 < args.size() && args[i + 1] != "--")
      value = args[++i];
    else
      throw usage_error(name + " takes a value");
    set_valued(opt, name, value, known_problems);
  }
  // A "--" at the very end gives an empty command, which the checks below treat like no "--" at
  // all.
  if (i < args.size()) opt.command.assign(args.begin() + i + 1, args.end());
  if (opt.list && !opt.command.empty())
    throw usage_error("--list takes no command");
  if (opt.list && (!opt.input_file.empty() || !opt.build_command.empty()))
    throw usage_error("--input and --build do not go with --list");
  // Help and list return before a problem or a command is required. They do not excuse errors
  // found earlier: an unknown option throws even next to --help.
  if (opt.help || opt.list) return opt;
  if (!opt.package_dir.empty()) {
    check_package_judging(opt, seen);
    return opt;
  }
  if (!opt.export_dir.empty() || !opt.check_package_dir.empty()) {
    check_package_mode(opt, seen);
    return opt;
  }
  // Needed here because this option belongs to no strength or judging list: the run would
  // otherwise go on and ignore it.
  if (std::find(seen.begin(), seen.end(), "--problems") != seen.end())
    throw usage_error("--problems goes with --export");
  if (opt.problem.empty()) throw usage_error("no problem named");
  // Comes before the test for a missing command, as it has to refuse the strength options in an
  // ordinary run and a command in a strength run.
  check_strength_mode(opt, seen);
  if (opt.strength) {
    if (opt.groups.empty()) throw usage_error("--groups names no group");
    return opt;
  }
  if (opt.command.empty())
    throw usage_error("no command to judge (give it after --)");
  if (opt.groups.empty()) throw usage_error("--groups names no group");
  return opt;
}

} // namespace judge
