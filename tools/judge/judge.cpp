// judge PROBLEM [OPTION...] -- COMMAND [ARG...]
// judge --export DIR [--problems P,P...]
// judge --check-package DIR
// judge --package DIR [OPTION...] -- COMMAND [ARG...]
// judge --list | --help
//
// Judges a program of one's own on a problem's tests, as a contest judge
// would: the groups sample, fixed, random and limits, the right answers
// from the problem's truth solver (the executable beside this tool, its
// answers cached), each run limited in CPU time, resident memory and
// output, and each answer held against the truth by the problem's checker.
// Every test gets a verdict (AC, WA, RTE, TLE, MLE, OLE, JE), every group
// the first of JE, RTE, MLE, TLE, OLE, WA among its tests. All tests of a
// group are run, so that every failure is counted. A failing random test is
// shrunk to a small input that still fails the same way. Exit status 0 when
// every test is AC, 1 when one is not, 2 on a usage or judge error.
//
// --export writes every problem (or those --problems names) as a contest
// problem package (tools/judge/export.hpp); --check-package checks such a
// package, or each package in a folder of them (package/check.hpp): exit 0
// when all pass, 1 when one has a fault, 2 when one cannot be checked.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/files.hpp"
#include "harness/judge_tests.hpp"
#include "harness/manifest.hpp"
#include "harness/parallel.hpp"
#include "harness/problems.hpp"
#include "harness/process.hpp"
#include "package/check.hpp"
#include "package/files.hpp"
#include "package/programs.hpp"
#include "tools/judge/cache.hpp"
#include "tools/judge/counterexample.hpp"
#include "tools/judge/export.hpp"
#include "tools/judge/options.hpp"
#include "tools/judge/package_judge.hpp"
#include "tools/judge/report.hpp"
#include "tools/judge/run.hpp"
#include "tools/judge/strength.hpp"

namespace {

using judge::usage_error;

std::string self_dir() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

// The solver whose family's tests and truth are used: --as SOLVER, or the
// problem's reference.
harness::solver_entry judged_as(const judge::options &opt) {
  if (!harness::find_problem(opt.problem))
    throw usage_error("unknown problem '" + opt.problem + "'");
  if (!opt.as) return harness::reference_of(opt.problem);
  const harness::solver_entry *e = harness::find_solver(*opt.as);
  if (!e || e->problem != opt.problem)
    throw usage_error("--as " + *opt.as + " is not a solver of " + opt.problem);
  return *e;
}

judge::truth_solver truth_of(const harness::solver_entry &as) {
  auto family = harness::family_of(as.problem, as.family);
  auto best = harness::best_truth(family);
  judge::truth_solver truth;
  truth.entry = best ? family[*best] : harness::reference_of(as.problem);
  truth.path = self_dir() + "/" + truth.entry.name;
  truth.identity = judge::executable_identity(truth.path);
  return truth;
}

std::vector<harness::judge_test> collect_tests(const judge::options &opt,
                                               const std::string &family) {
  std::vector<harness::judge_test> tests;
  for (const auto &group : opt.groups) {
    auto part = harness::test_descriptors(opt.problem, family, group,
                                          opt.cases, opt.seed);
    for (auto &t : part)
      if (opt.only.empty() || t.name == opt.only) tests.push_back(std::move(t));
  }
  if (!opt.only.empty() && tests.empty())
    throw usage_error("no test named " + opt.only + " in the chosen groups");
  if (tests.empty())
    throw usage_error(opt.problem + " has no tests in the chosen groups");
  return tests;
}

// Whether COMMAND's program can be started: a path to an executable file,
// or a name found in PATH.
void check_command(const std::vector<std::string> &command) {
  const std::string &program = command.front();
  if (program.find('/') != std::string::npos) {
    if (access(program.c_str(), X_OK) != 0 ||
        std::filesystem::is_directory(program))
      throw usage_error("cannot run " + program + ": not an executable file");
    return;
  }
  // The runner's own search, so that what passes here also starts.
  std::string found;
  if (harness::detail::find_program(program, found) != 0)
    throw usage_error("cannot run " + program + ": not found in PATH");
}

judge::limits resolve_limits(const judge::options &opt,
                             const std::vector<judge::test_result> &results) {
  judge::limits l;
  l.memory_bytes = static_cast<std::size_t>(opt.memory_mib) * judge::mib;
  l.output_bytes = static_cast<std::size_t>(opt.output_mib) * judge::mib;
  if (!opt.time_multiple) {
    l.time_seconds = opt.time_value;
    l.time_rule = "as given";
    return l;
  }
  double slowest = 0;
  std::size_t answered = 0;
  for (const auto &t : results) {
    slowest = std::max(slowest, t.truth.cpu_seconds);
    answered += t.truth.answered;
  }
  l.time_seconds = std::max(1.0, std::ceil(opt.time_value * slowest));
  // A truth that did not answer gives no time: the rule says on what the
  // limit stands.
  if (answered == 0)
    l.time_rule = "at least 1 s: the truth answered no test";
  else
    l.time_rule = opt.time_text + " the truth's slowest " +
                  judge::seconds_text(slowest) + ", rounded up" +
                  (answered < results.size()
                       ? ", over the " + std::to_string(answered) + " of " +
                             std::to_string(results.size()) +
                             " tests it answered"
                       : "");
  return l;
}

// One line of --list: a problem's family, its truth and its tests per
// group (random ones at the default 10 per size), counted from the tests'
// descriptors: no random or limits input is built.
std::string list_line(const std::string &problem, const std::string &family) {
  auto members = harness::family_of(problem, family);
  auto best = harness::best_truth(members);
  auto count = [&](const char *group) {
    return harness::test_descriptors(problem, family, group, 10, 1).size();
  };
  char line[160];
  std::snprintf(line, sizeof line,
                "%-16s %-15s %-16s %-22s %6zu %6zu %7zu %7zu\n",
                problem.c_str(), judge::package_folder_name(problem).c_str(),
                family.c_str(), best ? members[*best].name.c_str() : "-",
                count("sample"), count("fixed"), count("random"),
                count("limits"));
  return line;
}

// Every problem's families and their tests.
void list_problems() {
  std::vector<std::pair<std::string, std::string>> families;
  for (const auto &e : harness::manifest())
    if (std::find(families.begin(), families.end(),
                  std::make_pair(e.problem, e.family)) == families.end())
      families.emplace_back(e.problem, e.family);
  std::printf("problem          package         family           truth  "
              "                sample  fixed  random  limits\n");
  for (const auto &[problem, family] : families)
    std::fputs(list_line(problem, family).c_str(), stdout);
  std::printf("(random: with the default --cases 10 per size)\n");
}

// The folder of every command word that names an existing path, so that
// the program, its script and its interpreter stay visible in the sandbox.
std::vector<std::string> command_folders(const std::vector<std::string> &cmd) {
  namespace fs = std::filesystem;
  std::vector<std::string> folders;
  for (const auto &word : cmd) {
    std::error_code ec;
    if (word.find('/') == std::string::npos || !fs::exists(word, ec)) continue;
    fs::path path = fs::absolute(word, ec).lexically_normal();
    folders.push_back(
        (fs::is_directory(path, ec) ? path : path.parent_path()).string());
  }
  return folders;
}

// The sandbox of the judged program's runs: the user's home and the cache
// hidden, the working folder and the command's folders shown again,
// --writable writable. Where namespaces cannot be made it says so once,
// and --require-sandbox makes that an error.
const harness::sandbox_spec &program_sandbox(const judge::options &opt,
                                             const std::string &cache_dir) {
  static harness::sandbox_spec box;
  box.init = self_dir() + "/judge_sandbox";
  if (access(box.init.c_str(), X_OK) != 0)
    throw usage_error("the sandbox's init " + box.init + " is not built");
  box.namespaces = harness::namespaces_available();
  if (!box.namespaces && opt.require_sandbox)
    throw usage_error("--require-sandbox: namespaces cannot be made here");
  if (!box.namespaces)
    std::fprintf(stderr, "judge: namespaces cannot be made here: the "
                         "programs run without the sandbox, their processes "
                         "killed with each run\n");
  if (const char *home = std::getenv("HOME"); home && home[0] == '/')
    box.hide.push_back(home);
  if (!cache_dir.empty())
    box.hide.push_back(std::filesystem::absolute(cache_dir).string());
  std::error_code ec;
  box.show = {std::filesystem::current_path(ec).string()};
  for (auto &dir : command_folders(opt.command)) box.show.push_back(dir);
  if (!opt.writable_dir.empty())
    box.writable = {std::filesystem::absolute(opt.writable_dir).string()};
  box.file_bytes = static_cast<std::size_t>(opt.output_mib) * judge::mib;
  return box;
}

// The report targets, checked before the first test: --save a folder that
// can be made and written, --junit a file that can be written.
void check_targets(const judge::options &opt) {
  if (!opt.save_dir.empty()) {
    mkdir(opt.save_dir.c_str(), 0777);
    if (!std::filesystem::is_directory(opt.save_dir) ||
        access(opt.save_dir.c_str(), W_OK | X_OK) != 0)
      throw usage_error("--save: cannot make or write the folder " +
                        opt.save_dir);
  }
  if (!opt.junit_file.empty()) {
    int fd = open(opt.junit_file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
      throw usage_error("--junit: cannot write " + opt.junit_file + ": " +
                        std::strerror(errno));
    close(fd);
  }
}

// --list PROBLEM: every test of the chosen groups by name, with its
// description.
int list_tests(const judge::options &opt) {
  auto as = judged_as(opt);
  for (const auto &t : collect_tests(opt, as.family))
    std::printf("%s  %s\n", t.name.c_str(), t.description.c_str());
  return 0;
}

// --build: the user's shell command, run once as the user typed it, with
// no limit and no sandbox; its output goes to standard error, so that the
// report stays apart. Whether it succeeded.
bool run_build(const std::string &command) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    std::fprintf(stderr, "judge: --build: cannot fork: %s\n",
                 std::strerror(errno));
    return false;
  }
  if (pid == 0) {
    int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, 0);
    dup2(2, 1);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (WIFSIGNALED(status))
    std::fprintf(stderr, "judge: --build '%s' was killed by signal %d\n",
                 command.c_str(), WTERMSIG(status));
  else
    std::fprintf(stderr, "judge: --build '%s' failed with exit status %d\n",
                 command.c_str(), WEXITSTATUS(status));
  return false;
}

// The cache of the truth's answers, and the sandbox of the program's runs.
judge::answer_cache open_cache(const judge::options &opt) {
  const std::string cache_dir =
      opt.cache_dir.empty() ? cli::judge_cache_dir() : opt.cache_dir;
  judge::program_sandbox = &program_sandbox(opt, cache_dir);
  judge::answer_cache cache(opt.no_cache ? "" : cache_dir);
  if (!cache.problem().empty())
    std::fprintf(stderr, "judge: %s; answers are not cached\n",
                 cache.problem().c_str());
  return cache;
}

// --input FILE: the program and the truth on one input, both answers and
// the verdict. Exit 0 on AC, 1 on another verdict, 2 on a judge error.
int judge_one_input(const judge::options &opt) {
  auto as = judged_as(opt);
  auto truth = truth_of(as);
  auto input = cli::read_file(opt.input_file);
  if (!input)
    throw usage_error("--input: cannot read " + opt.input_file);
  if (!opt.build_command.empty() && !run_build(opt.build_command)) return 2;
  check_command(opt.command);
  judge::answer_cache cache = open_cache(opt);
  judge::test_result t;
  if (truth.identity.empty())
    t.truth.error = "truth solver " + truth.entry.name + " is not built (" +
                    truth.path + ")";
  else
    t.truth = judge::cached_truth(truth, cache, *input);
  judge::limits used = resolve_limits(opt, {t});
  std::printf("judge %s: truth %s, input %s; time limit %s (%s)\n",
              opt.problem.c_str(), truth.entry.name.c_str(),
              opt.input_file.c_str(), judge::seconds_text(used.time_seconds).c_str(),
              used.time_rule.c_str());
  if (!t.truth.answered) {
    std::printf("JE: %s\n", t.truth.error.c_str());
    return 2;
  }
  judge::test_result run = judge::judge_input(
      opt.problem, opt.command, *input, t.truth.answer, used, opt.strict,
      true);
  if (!run.start_error.empty()) {
    std::fflush(stdout);
    std::fprintf(stderr, "judge: %s\n", run.start_error.c_str());
    return 2;
  }
  std::printf("expected:\n%s", judge::indented(t.truth.answer, "").c_str());
  std::printf("got:\n%s", judge::indented(run.output, "").c_str());
  std::printf("%s", judge::name_of(run.result.what));
  if (!run.result.message.empty())
    std::printf(": %s", run.result.message.c_str());
  std::printf("; time %s, memory %s\n",
              judge::seconds_text(run.seconds).c_str(),
              judge::mib_text(run.memory).c_str());
  if (!run.error_tail.empty())
    std::printf("standard error ends:\n%s",
                judge::indented(run.error_tail, "").c_str());
  if (std::fflush(stdout) != 0) return 2;
  return run.result.what == judge::verdict::AC ? 0 : 1;
}

int judge_program(const judge::options &opt) {
  if (!opt.input_file.empty()) return judge_one_input(opt);
  auto as = judged_as(opt); // checks the problem's name first
  const harness::problem &p = *harness::find_problem(opt.problem);
  auto truth = truth_of(as);
  auto tests = collect_tests(opt, as.family);
  check_targets(opt);
  if (!opt.build_command.empty() && !run_build(opt.build_command)) return 2;
  check_command(opt.command);
  judge::answer_cache cache = open_cache(opt);
  judge::judged j;
  j.problem = opt.problem;
  j.truth = truth;
  for (const auto &t : tests) {
    j.results.emplace_back();
    j.results.back().test = &t;
  }
  judge::progress shown(opt.problem);
  if (truth.identity.empty())
    for (auto &t : j.results)
      t.truth.error = "truth solver " + truth.entry.name + " is not built (" +
                      truth.path + ")";
  else
    judge::find_truths(j.results, truth, cache, opt.jobs, shown);
  j.used = resolve_limits(opt, j.results);
  judge::run_tests(j.results, truth, cache, opt.problem, opt.command, j.used,
                   opt.strict, opt.jobs, shown);
  for (const auto &t : j.results)
    if (!t.start_error.empty()) {
      shown.finish();
      std::fprintf(stderr, "judge: %s\n", t.start_error.c_str());
      return 2;
    }
  for (const auto &g : opt.groups)
    if (auto summary = judge::summarize(g, j.results);
        summary.total > 0 || opt.only.empty())
      j.groups.push_back(summary); // --only: the group of that test alone
  j.total = judge::summarize("all", j.results);
  if (const auto *failing = judge::first_random_failure(j.results);
      failing && opt.shrink) {
    shown.start("shrinking " + failing->test->name, 0);
    j.shrunk = judge::shrink_failure(p, truth, opt.command, j.used, opt.strict,
                                     *failing, opt.jobs, opt.shrink_seconds);
  }
  shown.finish();
  bool saved = opt.save_dir.empty() || judge::save_failures(opt.save_dir, j);
  if (opt.json)
    judge::print_json(p, opt, j);
  else
    judge::print_text(p, opt, j);
  int status = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "judge: cannot write the report: %s\n",
                 std::strerror(errno));
    status = 2;
  }
  if (!saved) {
    std::fprintf(stderr, "judge: could not save every failing test in %s\n",
                 opt.save_dir.c_str());
    status = 2;
  }
  if (!opt.junit_file.empty() && !judge::write_junit(opt.junit_file, j)) {
    std::fprintf(stderr, "judge: cannot write %s\n", opt.junit_file.c_str());
    status = 2;
  }
  if (status != 0) return status;
  if (j.total.what == judge::verdict::JE) return 2;
  return j.total.what == judge::verdict::AC ? 0 : 1;
}

// --strength: the solver's mutants on its family's tests (strength.hpp).
int strength_mode(const judge::options &opt) {
  auto solver = judge::strength_solver(opt);
  judge::options family = opt; // the tests and truth of the solver's family
  if (!family.as) family.as = solver.name;
  auto as = judged_as(family);
  const harness::problem &p = *harness::find_problem(opt.problem);
  auto tests = collect_tests(opt, as.family);
  return judge::run_strength(opt, p, solver, truth_of(as), tests,
                             [&](const std::vector<judge::test_result> &r) {
                               return resolve_limits(opt, r);
                             });
}

// Every solver of the chosen problems must be built beside the judge: the
// export runs them all.
void check_solvers_built(const std::vector<std::string> &problems,
                         const std::string &bin_dir) {
  for (const auto &problem : problems)
    for (const auto &s : harness::solvers_of(problem))
      if (access((bin_dir + "/" + s.name).c_str(), X_OK) != 0)
        throw usage_error("solver " + s.name + " is not built (" + bin_dir +
                          "/" + s.name + ")");
}

int export_mode(const judge::options &opt) {
  judge::export_request request;
  request.dir = opt.export_dir;
  request.problems =
      opt.problems.empty() ? harness::problem_names() : opt.problems;
  request.bin_dir = self_dir();
  request.jobs = opt.jobs;
  check_solvers_built(request.problems, request.bin_dir);
  try {
    judge::prepare_export_dir(request.dir);
    judge::export_packages(request, std::cout);
  } catch (const judge::export_error &e) {
    std::fflush(stdout);
    std::fprintf(stderr, "judge: --export: %s\n", e.what());
    return 2;
  }
  return 0;
}

// DIR itself when it holds problem.yaml, else its folders that do, sorted.
std::vector<std::filesystem::path>
packages_in(const std::filesystem::path &dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec))
    throw usage_error("--check-package: " + dir.string() + " is not a folder");
  if (fs::exists(dir / "problem.yaml", ec)) return {dir};
  std::vector<fs::path> found;
  for (const auto &entry : fs::directory_iterator(dir, ec))
    if (entry.is_directory() && fs::exists(entry.path() / "problem.yaml"))
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  if (found.empty())
    throw usage_error("--check-package: " + dir.string() +
                      " holds no problem.yaml, nor do its folders");
  return found;
}

int check_mode(const judge::options &opt) {
  // The package's programs run in the sandbox of a judged program.
  package::sandbox_programs(&program_sandbox(opt, cli::judge_cache_dir()));
  int status = 0;
  for (const auto &dir : packages_in(opt.check_package_dir)) {
    std::string name = dir.filename().string();
    try {
      auto checked = package::check_package(dir, opt.jobs);
      for (const auto &note : checked.notes)
        std::printf("%s: %s\n", name.c_str(), note.c_str());
      for (const auto &fault : checked.faults)
        std::printf("%s: fault: %s\n", name.c_str(), fault.c_str());
      std::printf("%s: %s\n", name.c_str(),
                  checked.passed()
                      ? "the package passes"
                      : (std::to_string(checked.faults.size()) +
                         (checked.faults.size() == 1 ? " fault" : " faults"))
                            .c_str());
      if (!checked.passed()) status = std::max(status, 1);
    } catch (const package::package_error &e) {
      std::printf("%s: cannot be checked: %s\n", name.c_str(), e.what());
      status = 2;
    }
    std::fflush(stdout);
  }
  return status;
}

} // namespace

int main(int argc, char **argv) {
  harness::ensure_standard_fds();
  harness::install_interrupt_cleanup();
  signal(SIGPIPE, SIG_IGN);
  judge::options opt;
  try {
    opt = judge::parse(std::vector<std::string>(argv + 1, argv + argc),
                       harness::problem_names());
    if (argc > 0) opt.program = argv[0];
    if (opt.help) {
      std::cout << judge::usage_text;
      return 0;
    }
    if (opt.list && !opt.problem.empty()) return list_tests(opt);
    if (opt.list) {
      list_problems();
      return 0;
    }
    if (!opt.export_dir.empty()) return export_mode(opt);
    if (!opt.check_package_dir.empty()) return check_mode(opt);
    if (opt.strength) return strength_mode(opt);
    if (!opt.package_dir.empty()) {
      check_command(opt.command);
      judge::program_sandbox = &program_sandbox(opt, "");
      package::sandbox_programs(judge::program_sandbox);
      return judge::judge_package(opt);
    }
    return judge_program(opt);
  } catch (const usage_error &e) {
    std::cerr << "judge: " << e.what() << "\n"
              << "run 'judge --help' for the usage\n";
    return 2;
  }
}
