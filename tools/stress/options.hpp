// The stress tool's command line. Every value is parsed whole and checked
// against its range; a bad command line is a usage_error (exit status 2).
#pragma once

#include <sched.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cli/numbers.hpp"
#include "harness/manifest.hpp"
#include "harness/run_end.hpp"

namespace stress {

// Thrown by parse and its helpers; the message names the option or argument at fault and what was
// wanted.
struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `run` is the default and also means that no action was given yet, which set_action relies on.
enum class action { run, list, readme_table, judge, help };

// The position of a name is the value of options::size, and parse_size walks exactly these three,
// so order and count matter.
inline const char *const size_names[] = {"small", "medium", "large"};

// The upper bounds are also written out in the usage text, and some again as strings in apply. A
// change here has to be made there too.
inline constexpr int max_cases = 1000000;
// 2^63-1, half the range of the type, so adding the number of cases to a seed cannot wrap around.
inline constexpr std::uint64_t max_seed = INT64_MAX;
inline constexpr int max_jobs = 256;
inline constexpr double max_timeout = 86400;
inline constexpr double max_minutes = 10080;

struct options {
  action what = action::run;
  std::vector<std::string> problems; // "all" stands for every problem
  int cases = 100;
  // Tells a typed --cases 100 from the default of 100; in a soak only a typed count is a bound.
  bool cases_given = false;
  std::uint64_t seed = 1;
  // An index into size_names, so 0 is small.
  int size = 0;
  double timeout = harness::default_time_limit;
  double minutes = 0; // > 0: soak mode
  // parse replaces this with the number of cores before it reads the options.
  int jobs = 1;
  std::string save_dir = "stress-failures";
  std::map<std::string, std::string> replace; // solver name -> executable
  bool tsv = false;                           // --list --format tsv
  // --judge SOLVER: how one run ended (exit status, or signal when > 0)
  // and the file holding its standard error.
  std::string judged;
  // -1 and 0 mean not given. Neither can be typed, since --status takes 0 to 255 and --signal 1 to
  // 64.
  int status = -1, signal = 0;
  std::string stderr_file;
  bool shrink = true;
  double shrink_seconds = 60;     // time budget of one input's shrinking
  std::string program = "stress"; // how this tool was started, for reruns
};

// The defaults the usage text gives.
static_assert(harness::default_time_limit == 10);

// Defaults and ranges are typed in by hand here. The assertion above ties the one default that
// comes from the harness, the time limit, to the "(10)" in this text; the others have to be kept
// in step by hand.
inline const char *usage_text =
    "usage: stress PROBLEM|all [OPTION...]\n"
    "       stress --list [PROBLEM|all] [--format text|tsv] | --readme-table\n"
    "       stress --judge SOLVER --status N|--signal N --stderr FILE\n"
    "Runs every solver of PROBLEM (or of every problem) on seeded random\n"
    "cases and checks each answer with a brute force or another solver.\n"
    "  --cases N           cases per problem, 1..1000000 (100)\n"
    "  --seed S            seed of the first case, 0..2^63-1 (1); case K\n"
    "                      uses seed S+K-1, so --seed S+K-1 --cases 1 reruns "
    "it\n"
    "  --size SIZE         small, medium or large (small)\n"
    "  --timeout SECONDS   time limit of one solver run, up to 86400 (10)\n"
    "  --jobs N            cases run at once, 1..256 (number of cores)\n"
    "  --minutes M         soak: draw new cases until M minutes have passed\n"
    "                      (per problem; at most N cases with --cases)\n"
    "  --save DIR          where the input of each solver's first\n"
    "                      disagreement is written, with its shrunk form\n"
    "                      as ...seedS.min.txt (stress-failures)\n"
    "  --shrink-seconds S  time budget for shrinking one failing input,\n"
    "                      up to 86400 (60)\n"
    "  --no-shrink         keep the failing inputs as drawn\n"
    "  --replace NAME=PATH run the executable PATH in place of solver NAME\n"
    "  --list              name the problems and their solvers; with\n"
    "                      --format tsv, one tab-separated line per solver\n"
    "                      after a header: problem, solver, role, family,\n"
    "                      folder, ends (as in the manifest) and truth\n"
    "                      (its answers' rank as the truth, 0 best, - never)\n"
    "  --judge SOLVER      judge one run of SOLVER that ended with exit\n"
    "                      status N (--status N) or by signal N (--signal N)\n"
    "                      and wrote FILE (--stderr FILE) on standard error:\n"
    "                      prints \"ok: ...\" and exits 0 when the run may "
    "end\n"
    "                      so, else prints \"fault: ...\" and exits 1\n"
    "  --readme-table      print the solver table of docs/index.md\n"
    "  --help              print this text\n"
    "A run may end with exit status 0 and nothing on standard error (or\n"
    "only the counter line), with exit status 1 and one line \"SOLVER: ...\"\n"
    "on standard error, or, for an assertion solver, by SIGABRT after its\n"
    "assertion report; any other end is a fault.\n"
    "Exit status: 0 when every answer was checked and differs at most as\n"
    "documented; 1 on a disagreement, a case not compared or a time-out of\n"
    "a solver that is not a slow revision; 2 on a usage error, a solver\n"
    "that is not built or cannot start, a worker thread that cannot start\n"
    "or a report that cannot be written (one line \"stress: ...\").\n";

// Number of cores this process may run on.
inline int core_count() {
  // The affinity mask counts the cores this process is allowed, so a process bound to 2 of 16
  // cores gets 2. If the call fails, the hardware count is used, and since that may be 0 when
  // unknown, the result is at least 1.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? static_cast<int>(n) : 1;
}

// A whole unsigned decimal number in lo..hi.
inline std::uint64_t parse_whole(const std::string &option,
                                 const std::string &text, std::uint64_t lo,
                                 std::uint64_t hi, const std::string &hi_text) {
  // `hi_text` is only for the message, so that a bound can read 2^63-1 instead of its digits. No
  // value comes back for text that is not a number or is out of range, and both cases get the same
  // message.
  auto value = cli::number_in(text, lo, hi);
  if (!value)
    throw usage_error(option + " wants a whole number from " +
                      std::to_string(lo) + " to " + hi_text + ", not \"" +
                      text + "\"");
  return *value;
}

// A decimal number of the form DIGITS[.DIGITS], above 0 and at most hi.
inline double parse_positive(const std::string &option, const std::string &text,
                             double hi, const std::string &hi_text) {
  // The form is checked first, so a spelling such as 1e3 is refused before its value is looked at.
  auto value =
      cli::plain_decimal(text) ? cli::positive_up_to(text, hi) : std::nullopt;
  if (!value)
    throw usage_error(option + " wants a number above 0 and at most " +
                      hi_text + ", not \"" + text + "\"");
  return *value;
}

inline int parse_size(const std::string &text) {
  // The match is exact, in lower case: "medium" gives 1, "Medium" throws.
  for (int i = 0; i < 3; ++i)
    if (text == size_names[i]) return i;
  throw usage_error("--size wants small, medium or large, not \"" + text +
                    "\"");
}

inline void add_replacement(options &opt, const std::string &text) {
  // Splits at the first '=', so the path may hold more of them: a=b=c replaces a by b=c. An empty
  // name or an empty path is refused.
  auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == text.size())
    throw usage_error("--replace wants NAME=PATH, not \"" + text + "\"");
  std::string name = text.substr(0, eq);
  // emplace keeps an existing entry and reports false, so a second path for one solver is an error
  // and does not silently win or lose. This is the only check on repeats for --replace, as parse
  // lets that option come again.
  if (!opt.replace.emplace(name, text.substr(eq + 1)).second)
    throw usage_error("--replace names " + name + " twice");
}

// Applies one option with its value.
inline void apply(options &opt, const std::string &name,
                  const std::string &value) {
  // The bound of max_cases keeps the value within int, so the cast loses nothing; the same holds
  // for the other casts below.
  if (name == "--cases") {
    opt.cases = static_cast<int>(
        parse_whole(name, value, 1, max_cases, std::to_string(max_cases)));
    opt.cases_given = true;
  } else if (name == "--seed")
    opt.seed = parse_whole(name, value, 0, max_seed, "2^63-1");
  else if (name == "--size")
    opt.size = parse_size(value);
  else if (name == "--timeout")
    opt.timeout = parse_positive(name, value, max_timeout, "86400");
  else if (name == "--minutes")
    opt.minutes = parse_positive(name, value, max_minutes, "10080");
  else if (name == "--jobs")
    opt.jobs = static_cast<int>(
        parse_whole(name, value, 1, max_jobs, std::to_string(max_jobs)));
  else if (name == "--shrink-seconds") {
    opt.shrink_seconds = parse_positive(name, value, max_timeout, "86400");
  } else if (name == "--save") {
    // An empty value can arrive through "--save=" or an empty argument.
    if (value.empty()) throw usage_error("--save wants a directory");
    opt.save_dir = value;
  } else if (name == "--format") {
    if (value != "text" && value != "tsv")
      throw usage_error("--format wants text or tsv, not \"" + value + "\"");
    // "text" sets the flag back to false, so the default format can also be asked for by name.
    opt.tsv = value == "tsv";
  } else if (name == "--status")
    opt.status = static_cast<int>(parse_whole(name, value, 0, 255, "255"));
  else if (name == "--signal")
    opt.signal = static_cast<int>(parse_whole(name, value, 1, 64, "64"));
  else if (name == "--stderr") {
    if (value.empty()) throw usage_error("--stderr wants a file");
    opt.stderr_file = value;
  } else
    add_replacement(opt, value);
}

inline bool takes_value(const std::string &name) {
  // Has to agree with the branches of apply: a name listed here without a branch there would fall
  // through to its last case and be read as a --replace value. --judge is not listed because parse
  // handles it itself.
  for (const char *o : {"--cases", "--seed", "--size", "--timeout", "--minutes",
                        "--jobs", "--save", "--replace", "--shrink-seconds",
                        "--format", "--status", "--signal", "--stderr"})
    if (name == o) return true;
  return false;
}

inline void set_action(options &opt, action what, const std::string &arg) {
  // The same action twice is accepted, as in "--list --list", but --list with --judge is refused,
  // in either order.
  if (opt.what != action::run && opt.what != what)
    throw usage_error(arg + " does not go with the other action given");
  opt.what = what;
}

// The solvers that --replace may name: those of the chosen problems.
// Whether each PATH can be run is for the run to find out (a solver that
// cannot start stops the run).
inline void check_replacements(const options &opt) {
  // Needs opt.problems to be filled in already; with an empty list each name would count as
  // unknown. A name is accepted if one of the chosen problems has it, so with "all" the solver may
  // belong to a single problem.
  for (const auto &[name, path] : opt.replace) {
    bool known = false;
    for (const auto &problem : opt.problems)
      for (const auto &e : harness::solvers_of(problem))
        known = known || e.name == name;
    if (!known)
      throw usage_error("--replace: " + name + " is not a solver of " +
                        (opt.problems.size() == 1
                             ? opt.problems[0]
                             : std::string("any problem")));
  }
}

// Every case's seed, S+K-1, must be one that --seed takes again, so that
// the rerun line of any case works.
inline void check_seed_range(const options &opt) {
  // In a soak without --cases, opt.cases still holds 100, which is not the number of cases drawn,
  // so there is no last seed to work out here.
  if (opt.minutes > 0 && !opt.cases_given) return; // the soak stops there
  // Seed 2^63-1 with 1 case ends on itself and passes; with 2 cases the last seed would be 2^63
  // and is refused. The sum is unsigned and at most about 2^63 plus a million, so it fits. Cases
  // are at least 1, so the subtraction does not go below 0.
  std::uint64_t last = opt.seed + static_cast<std::uint64_t>(opt.cases - 1);
  if (last > max_seed)
    throw usage_error("--seed " + std::to_string(opt.seed) + " with " +
                      std::to_string(opt.cases) +
                      " cases would draw seeds up to " + std::to_string(last) +
                      ", past the largest seed, 2^63-1");
}

// The options that belong to one action only.
inline void check_action_options(const options &opt,
                                 std::map<std::string, bool> &seen) {
  // Indexing the map adds a false entry for an option not given, which is why `seen` is not const.
  // These checks run after all arguments are read, so the order of the options on the command line
  // does not matter.
  if (seen["--no-shrink"] && seen["--shrink-seconds"])
    throw usage_error("--shrink-seconds does not go with --no-shrink");
  if (seen["--format"] && opt.what != action::list)
    throw usage_error("--format goes with --list only");
  bool judging = opt.what == action::judge;
  for (const char *o : {"--status", "--signal", "--stderr"})
    if (seen[o] && !judging)
      throw usage_error(std::string(o) + " goes with --judge only");
  // From here on the rules are about --judge itself: a known solver, one way of ending and a file.
  if (!judging) return;
  if (!harness::find_solver(opt.judged))
    throw usage_error("--judge: unknown solver " + opt.judged +
                      " (see --list)");
  // Equal means both were given or neither was; exactly one is wanted.
  if (seen["--status"] == seen["--signal"])
    throw usage_error("--judge wants one of --status N and --signal N");
  if (!seen["--stderr"]) throw usage_error("--judge wants --stderr FILE");
}

// Names the problems: one of the manifest, or "all" for every one.
inline void resolve_problems(options &opt, const std::string &named) {
  auto names = harness::problem_names();
  // No name means every problem for --list and --readme-table, but a run has to be told: "all"
  // must be typed.
  if (named.empty() || named == "all") {
    if (named.empty() && opt.what == action::run)
      throw usage_error("no problem named (see --list)");
    opt.problems = names;
    return;
  }
  // No match leaves the list empty, and that is how an unknown name is noticed below. The list
  // must therefore be empty on entry.
  for (const auto &n : names)
    if (n == named) opt.problems = {n};
  if (opt.problems.empty())
    throw usage_error("unknown problem " + named + " (see --list)");
}

// Reads the words in one pass, each as "--name=value" or as "--name" with the value in the next
// word, and then checks what only the whole line can show. Nothing is returned from a bad line, as
// each error is thrown.
inline options parse(const std::vector<std::string> &args) {
  options opt;
  // Set before the options are read, so that --jobs overrides it. The cap keeps the default within
  // the range that --jobs itself accepts on machines with more than 256 cores.
  opt.jobs = std::min(core_count(), max_jobs);
  std::string named;
  std::map<std::string, bool> seen;
  // A first pass of its own, so help is given wherever it stands, even after an unknown option
  // that would otherwise throw. The comma expression sets the action and then returns opt.
  for (const auto &a : args)
    if (a == "--help" || a == "-h") return opt.what = action::help, opt;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i], value;
    auto eq = a.find('=');
    // Only words that start with two dashes are split; a problem name or a short option that
    // contains '=' stays whole.
    bool inline_value = a.rfind("--", 0) == 0 && eq != std::string::npos;
    // The value has to be copied first, because `a` is then cut at the same '='.
    if (inline_value) value = a.substr(eq + 1), a = a.substr(0, eq);
    if (a == "--no-shrink") {
      if (inline_value) throw usage_error(a + " takes no value");
      if (seen[a]) throw usage_error(a + " is given twice");
      seen[a] = true;
      opt.shrink = false;
    } else if (a == "--judge") {
      if (!inline_value && i + 1 >= args.size())
        throw usage_error(a + " needs a solver");
      if (seen[a]) throw usage_error(a + " is given twice");
      seen[a] = true;
      set_action(opt, action::judge, a);
      // ++i takes the next word as the solver and keeps the loop from reading it again. The size
      // check above has to come first, or this would read past the end of args.
      opt.judged = inline_value ? value : args[++i];
    } else if (a == "--list" || a == "--readme-table") {
      if (inline_value) throw usage_error(a + " takes no value");
      set_action(opt, a == "--list" ? action::list : action::readme_table, a);
    } else if (takes_value(a)) {
      if (!inline_value && i + 1 >= args.size())
        throw usage_error(a + " needs a value");
      if (seen[a]) throw usage_error(a + " is given twice");
      // Stays false for --replace, which may be given once per solver; a second use of the other
      // options is caught by the test above.
      seen[a] = a != "--replace";
      // The next word is taken as the value even if it starts with a dash; apply then judges
      // whether it fits.
      apply(opt, a, inline_value ? value : args[++i]);
    } else if (!a.empty() && a[0] == '-')
      throw usage_error("unknown option " + args[i]);
    else if (named.empty())
      named = a;
    else
      throw usage_error("more than one problem named: " + named + ", " + a);
  }
  // Comes before the problems are resolved, so a misplaced option is reported ahead of a missing
  // or unknown problem.
  check_action_options(opt, seen);
  // Judging works on one solver, so opt.problems stays empty and the steps below, which are about
  // problems, are skipped.
  if (opt.what == action::judge) {
    if (!named.empty())
      throw usage_error("--judge takes no problem, not " + named);
    return opt;
  }
  // Fills opt.problems, which check_replacements reads, so the two cannot change places.
  resolve_problems(opt, named);
  check_replacements(opt);
  // Only a run draws cases, so the other actions accept a seed and a count that would go past the
  // largest seed together.
  if (opt.what == action::run) check_seed_range(opt);
  return opt;
}

} // namespace stress
