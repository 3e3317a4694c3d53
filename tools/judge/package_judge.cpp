/*
 * Judges one command on the tests of a problem package folder and turns the outcome into a report
 * and an exit status. The folder is read and checked first; then its checker and input validators
 * are built, the time limit is settled, the command runs on the chosen tests in parallel, and the
 * results are summarized and printed. The limit must come after validation, because it is measured
 * on the inputs that passed, and before the judged runs that use it. A refused input becomes a
 * judge error without running the command. Package errors during judging end as status 2, while
 * usage errors go on to the caller.
 */
#include "tools/judge/package_judge.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness/parallel.hpp"
#include "harness/process.hpp"
#include "package/build_cache.hpp"
#include "package/data.hpp"
#include "package/files.hpp"
#include "package/lines.hpp"
#include "package/output_validation.hpp"
#include "package/problem_yaml.hpp"
#include "package/programs.hpp"
#include "package/runs.hpp"
#include "tools/judge/report.hpp"

namespace judge {

namespace fs = std::filesystem;

namespace {

// What problem.yaml and data/ give, or a usage error naming the fault.
struct package_facts {
  // Absolute, for file access; messages show the path as it was typed instead.
  fs::path dir;
  std::string name; // the folder's name, for the report
  package::package_config config;
  // Refusal reasons are kept in a vector with the same indices as this one, so its order must not
  // change once validation has run.
  std::vector<package::package_test> tests;
};

void require(bool present, const std::string &what) {
  if (!present) throw usage_error("--package: " + what);
}

// The checks go from the folder inwards, so the message names the outermost piece that is missing.
// When several faults are found in problem.yaml or data/, the first one is reported.
package_facts read_package(const options &opt) {
  package_facts p;
  // With an error_code the filesystem calls report false instead of throwing, so a path that
  // cannot be examined gets the same usage error as one that is absent.
  std::error_code ec;
  p.dir = fs::absolute(opt.package_dir, ec);
  const std::string shown = opt.package_dir;
  require(fs::is_directory(p.dir, ec), shown + " is not a folder");
  require(fs::is_regular_file(p.dir / "problem.yaml", ec),
          shown + " has no problem.yaml");
  require(fs::is_directory(p.dir / "data", ec), shown + " has no data/");
  require(fs::is_directory(p.dir / "input_validators", ec),
          shown + " has no input_validators/");
  p.name = p.dir.filename().string();
  std::vector<std::string> faults;
  p.config = package::read_config(p.dir, faults);
  if (!faults.empty())
    throw usage_error("--package: " + shown +
                      "/problem.yaml: " + faults.front());
  // The fault list is still empty here, since a fault in problem.yaml has already thrown, so
  // whatever it holds afterwards belongs to data/.
  p.tests = package::collect_tests(p.dir, faults);
  if (!faults.empty())
    throw usage_error("--package: " + shown + "/data: " + faults.front());
  require(!p.tests.empty(), shown + "/data holds no test");
  return p;
}

// The package's tests in the judge's form: the group is the folder
// ("sample", "secret/01-fixed"), the description the .desc's first line.
std::vector<harness::judge_test> judge_tests_of(const package_facts &p,
                                                const std::string &only) {
  std::vector<harness::judge_test> tests;
  for (const auto &t : p.tests) {
    if (!only.empty() && t.name != only) continue;
    harness::judge_test j;
    j.group = package::group_of(t);
    j.name = t.name;
    // The description sits beside the input: sample/1.in is described by sample/1.desc. A missing
    // file and an empty first line both lead to the stock description below.
    fs::path desc = t.in;
    desc.replace_extension(".desc");
    auto text = cli::read_file(desc);
    j.description = text ? package::one_line(*text) : "";
    if (j.description.empty()) j.description = "a test of the package";
    j.input = t.input;
    tests.push_back(std::move(j));
  }
  // Reached with a name given by --only, since read_package has already refused a package without
  // tests.
  if (tests.empty()) throw usage_error("no test named " + only);
  return tests;
}

// Builds the programs of a folder in parallel and returns them in the order programs_in lists
// them. One failed build fails the whole folder, but only after the other builds have been tried.
std::vector<package::program> build_folder(const package_facts &p,
                                           const fs::path &dir, int jobs) {
  auto found = package::programs_in(dir);
  // One slot per program: a worker writes to its own index alone, so no lock is needed, and an
  // empty slot marks a failed build.
  std::vector<std::optional<package::program>> built(found.size());
  std::vector<std::string> errors(found.size());
  harness::in_parallel(found.size(), jobs, [&](std::size_t i) {
    try {
      built[i] = package::build_any(found[i], package::shared_build_folder(),
                                    package::package_name(p.dir, found[i]));
    } catch (const std::exception &e) {
      // The exception is turned into text inside the worker and thrown again by the caller's
      // thread below. That way the error reported is the first in folder order, not the first to
      // happen.
      errors[i] = package::one_line(e.what());
    }
  });
  std::vector<package::program> ready;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (!built[i]) throw package::package_error(errors[i]);
    ready.push_back(std::move(*built[i]));
  }
  return ready;
}

// Why the input validators refuse `input`; empty when all accept it.
std::string refusal(const std::vector<package::program> &validators,
                    const std::string &input,
                    const harness::run_limits &limits) {
  // Stops at the first validator that refuses. A crash or a run that is stopped counts as a
  // refusal too, because acceptance needs both a normal exit and status 42.
  for (const auto &v : validators) {
    auto r = package::run_unlimited_stack(v.command, {}, input, limits);
    if (r.end == harness::run_end::exited && r.status == 42) continue;
    return "the input validator " + v.name +
           " refuses it: " + harness::describe(r) +
           (r.err.empty() ? "" : ": " + package::one_line(r.err));
  }
  return "";
}

// The time limit as a verifier sets it: the multiplier (--time-limit Nx,
// else the package's) times the slowest CPU time of the accepted
// submissions, each run once under a generous cap.
limits time_limit_of(const options &opt, const package_facts &p,
                     const std::vector<package::package_test> &tests,
                     const package::answer_judge &checker, limits l) {
  // A plain number of seconds settles the limit at once, so the accepted submissions are neither
  // built nor run. The memory and output limits already in l pass through unchanged.
  if (opt.package_time_given && !opt.time_multiple) {
    l.time_seconds = opt.time_value;
    l.time_rule = "as given";
    return l;
  }
  // The same option value that was seconds above is a factor here, as time_multiple is set when
  // this point is reached with a time given.
  double multiplier =
      opt.package_time_given ? opt.time_value : p.config.limits.time_multiplier;
  // Looked up before building so that a folder without programs gives a message pointing to
  // --time-limit.
  auto found = package::programs_in(p.dir / "submissions" / "accepted");
  if (found.empty())
    throw usage_error("--package: " + opt.package_dir +
                      " has no submissions/accepted/ to take the time limit "
                      "from (give --time-limit)");
  std::vector<std::optional<package::program>> built;
  for (auto &ready :
       build_folder(p, p.dir / "submissions" / "accepted", opt.jobs))
    built.emplace_back(std::move(ready));
  package::run_table table(built, tests, checker, p.config.limits, opt.jobs);
  // There is no limit yet for these runs to be held to, so they go under a fixed cap.
  table.complete(std::vector<bool>(built.size(), true),
                 package::reference_cap_seconds);
  double slowest = 0;
  for (std::size_t who = 0; who < built.size(); ++who) {
    const auto &runs = table.runs(who);
    // A submission that fails a test says nothing about the time a right answer takes, so one such
    // run stops the judging with a package error.
    for (std::size_t t = 0; t < runs.size(); ++t)
      if (runs[t].result.what != verdict::AC)
        throw package::package_error(
            built[who]->name + " is not accepted on " + tests[t].name + ": " +
            name_of(runs[t].result.what) + ", " + runs[t].result.message);
    slowest = std::max(slowest, package::slowest_of(runs));
  }
  // For example, a slowest run of 0.25 s with a multiplier of 5 gives 1.25 s, which becomes a
  // limit of 2 s.
  l.time_seconds = package::time_limit_of(slowest, multiplier);
  l.time_rule = cli::number_text(multiplier) +
                "x the accepted submissions' slowest " + seconds_text(slowest) +
                ", rounded up";
  return l;
}

// Options count in MiB and the package's configuration in bytes, hence the factor on one side. The
// time is left for time_limit_of to fill in.
limits limits_of(const options &opt, const package_facts &p) {
  limits l;
  l.memory_bytes = opt.package_memory_given
                       ? static_cast<std::size_t>(opt.memory_mib) * mib
                       : p.config.limits.memory_bytes;
  l.output_bytes = opt.package_output_given
                       ? static_cast<std::size_t>(opt.output_mib) * mib
                       : p.config.limits.output_bytes;
  return l;
}

// One run of the judged program on one test.
void judge_one(test_result &t, const package::package_test &test,
               const std::vector<std::string> &command, const limits &l,
               const package::answer_judge &checker) {
  harness::run_limits run = run_limits_of(l);
  run.sandbox = program_sandbox;
  run.error_bytes = kept_error_bytes;
  auto r = harness::run_program(command, test.input, run);
  t.seconds = r.cpu_seconds;
  t.memory = r.peak_rss_bytes;
  // A fault of the run decides the verdict whatever was printed; the checker sees the output of
  // runs without one.
  if (auto fault = run_fault(r, l))
    t.result = *fault;
  else
    t.result = checker.check(test, r.out);
  if (r.end == harness::run_end::start_failed) t.start_error = r.start_error;
  if (t.result.what == verdict::RTE) t.error_tail = error_tail(r.err);
  // The output is moved out last, after the checker has read it. An accepted run's output is
  // dropped, as the saved files cover failing tests.
  if (t.result.what != verdict::AC) t.output = std::move(r.out);
}

// Passes the time limit as plain seconds even when it was computed, so the rerun takes the short
// way through time_limit_of and is held to the same limit without timing the accepted submissions
// again. Memory and output are repeated only if they were given, since otherwise the rerun reads
// them from the package.
std::string rerun_line(const options &opt, const judged &j,
                       const test_result &t) {
  std::vector<std::string> words = {opt.program,
                                    "--package",
                                    opt.package_dir,
                                    "--only",
                                    t.test->name,
                                    "--time-limit",
                                    cli::number_text(j.used.time_seconds)};
  if (opt.package_memory_given)
    words.insert(words.end(),
                 {"--memory-limit", std::to_string(opt.memory_mib)});
  if (opt.package_output_given)
    words.insert(words.end(),
                 {"--output-limit", std::to_string(opt.output_mib)});
  words.push_back("--");
  words.insert(words.end(), opt.command.begin(), opt.command.end());
  std::string line;
  for (const auto &w : words) line += (line.empty() ? "" : " ") + shell_word(w);
  return line;
}

// Takes memory and output from the limits in use, not from the options as print_text does, because
// here problem.yaml may have set them.
void print_package_text(const options &opt, const judged &j) {
  std::printf("judge --package %s: %zu test%s; time limit %s (%s), memory "
              "%s, output %s\n",
              j.problem.c_str(), j.results.size(),
              j.results.size() == 1 ? "" : "s",
              seconds_text(j.used.time_seconds).c_str(),
              j.used.time_rule.c_str(), mib_text(j.used.memory_bytes).c_str(),
              mib_text(j.used.output_bytes).c_str());
  for (const auto &g : j.groups) print_group(g);
  if (!opt.save_dir.empty() && j.total.what != verdict::AC)
    std::printf("\nfailing tests saved in %s\n", opt.save_dir.c_str());
  if (j.total.first) {
    std::printf("\nTo rerun this test alone: %s\n\n",
                rerun_line(opt, j, *j.total.first).c_str());
    std::printf("%s: %s on %s (%s)\n", j.problem.c_str(), name_of(j.total.what),
                j.total.first->test->name.c_str(),
                j.total.first->result.message.c_str());
  } else {
    std::printf("%s: AC, %zu test%s\n", j.problem.c_str(), j.total.total,
                j.total.total == 1 ? "" : "s");
  }
}

// The groups in the order of the tests.
std::vector<std::string> groups_of(const std::vector<harness::judge_test> &t) {
  // Keeps the first appearance of a name: tests in sample, secret/a, secret/a, secret/b give three
  // groups.
  std::vector<std::string> groups;
  for (const auto &test : t)
    if (std::find(groups.begin(), groups.end(), test.group) == groups.end())
      groups.push_back(test.group);
  return groups;
}

// save_failures makes one folder level; a package's groups may have two.
bool make_group_folders(const options &opt, const judged &j) {
  std::error_code ec;
  // Reads the summaries, so report must have filled them before. A group whose verdict is AC gets
  // no folder.
  for (const auto &g : j.groups)
    if (g.what != verdict::AC)
      fs::create_directories(opt.save_dir + "/" + g.name, ec);
  return !ec;
}

// Fills the summaries first, because saving, printing and JUnit all read them. A JUnit file that
// cannot be written gives status 2 even when every test passed, while a failed save is a warning
// that leaves the status alone.
int report(const options &opt, judged &j,
           const std::vector<std::string> &groups) {
  for (const auto &g : groups) j.groups.push_back(summarize(g, j.results));
  j.total = summarize("all", j.results);
  bool saved = opt.save_dir.empty() ||
               (make_group_folders(opt, j) && save_failures(opt.save_dir, j));
  // The empty problem is used by print_json for a counterexample alone, and package judging sets
  // none.
  if (opt.json)
    print_json(harness::problem{}, opt, j);
  else
    print_package_text(opt, j);
  // Flushed so that the report comes before the warnings when both streams go to the same place.
  std::fflush(stdout);
  if (!saved)
    std::fprintf(stderr, "judge: could not save every failing test in %s\n",
                 opt.save_dir.c_str());
  if (!opt.junit_file.empty() && !write_junit(opt.junit_file, j)) {
    std::fprintf(stderr, "judge: cannot write %s\n", opt.junit_file.c_str());
    return 2;
  }
  if (j.total.what == verdict::JE) return 2;
  return j.total.what == verdict::AC ? 0 : 1;
}

// Why the input validators refuse each test (empty: all accept it).
std::vector<std::string> refusals(const options &opt, const package_facts &p) {
  // Covers all tests of the package even under --only, because the time limit is taken from all
  // the valid ones.
  auto validators = build_folder(p, p.dir / "input_validators", opt.jobs);
  // Without this check an empty folder would let every input pass, since refusal would have no
  // validator to ask.
  if (validators.empty())
    throw usage_error("--package: " + opt.package_dir +
                      "/input_validators holds no program");
  auto limits = package::validation_limits(p.config);
  std::vector<std::string> why(p.tests.size());
  harness::in_parallel(p.tests.size(), opt.jobs, [&](std::size_t i) {
    why[i] = refusal(validators, p.tests[i].input, limits);
  });
  return why;
}

int judge_checked(const options &opt, package_facts &p) {
  package::scratch_folder scratch;
  // The checker is made with the scratch folder, which is declared before it and therefore
  // destroyed after it.
  auto checker = package::make_answer_judge(p.dir, p.config, scratch);
  // Comes before the validators are built, so a mistyped --only name fails without that wait.
  auto tests = judge_tests_of(p, opt.only);
  auto why = refusals(opt, p);
  // The time limit comes from the tests the validators accept.
  std::vector<package::package_test> valid;
  for (std::size_t i = 0; i < p.tests.size(); ++i)
    if (why[i].empty()) valid.push_back(p.tests[i]);
  judged j;
  j.problem = p.name;
  // No solver gives the truth here; this text fills the field that print_json prints.
  j.truth.entry.name = "the package's answers";
  j.used = time_limit_of(opt, p, valid, checker, limits_of(opt, p));
  // The result slots exist before the parallel part, so workers fill them without resizing the
  // vector. They point into tests, which must stay unchanged until the report is done.
  for (const auto &t : tests) {
    test_result r;
    r.test = &t;
    j.results.push_back(std::move(r));
  }
  harness::in_parallel(tests.size(), opt.jobs, [&](std::size_t i) {
    // With --only the two lists differ in length, so the index is looked up by name: if the third
    // test was picked, i is 0 and at becomes 2. The search ends because the names in tests were
    // copied from p.tests.
    std::size_t at = 0;
    while (p.tests[at].name != tests[i].name) ++at;
    test_result &t = j.results[i];
    if (!why[at].empty())
      t.result = {verdict::JE, why[at]};
    else
      judge_one(t, p.tests[at], opt.command, j.used, checker);
  });
  return report(opt, j, groups_of(tests));
}

} // namespace

int judge_package(const options &opt) {
  auto p = read_package(opt);
  try {
    return judge_checked(opt, p);
  } catch (const package::package_error &e) {
    // Pushes out what was already printed before the error appears on the other stream.
    std::fflush(stdout);
    std::fprintf(stderr, "judge: --package %s: %s\n", opt.package_dir.c_str(),
                 e.what());
    return 2;
  }
}

} // namespace judge
