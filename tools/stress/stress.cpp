// stress PROBLEM|all [--cases N] [--seed S] [--size small|medium|large]
//     [--timeout SECONDS] [--jobs N] [--minutes M] [--save DIR]
//     [--replace SOLVER=PATH] [--shrink-seconds S | --no-shrink]
// stress --list [PROBLEM|all] [--format text|tsv] | --readme-table | --help
// stress --judge SOLVER --status N|--signal N --stderr FILE
//
// Generates seeded random cases of a problem, runs every solver of the
// problem (the real executables beside this tool) on each, and compares
// their outputs, in the problem's canonical form, with the brute force
// where it reaches and with another trusted solver otherwise. Differences
// that a solver's role documents (the flawed tree revision answering "No"
// for "Yes", a slow revision running out of time) are reported but do not
// fail the run; an answer that nothing could be compared with does.
// Each failing or documented example is then shrunk to an input that no
// reduction step of the problem makes smaller.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/problems.hpp"
#include "harness/process.hpp"
#include "harness/run_end.hpp"
#include "tools/stress/options.hpp"
#include "tools/stress/report.hpp"
#include "tools/stress/runner.hpp"
#include "tools/stress/shrink.hpp"

namespace {

// Every problem of the manifest needs an entry in the registry and back.
void check_registry() {
  auto names = harness::problem_names();
  for (const auto &p : harness::problems())
    if (std::find(names.begin(), names.end(), p.name) == names.end()) {
      std::cerr << "stress: problem " << p.name
                << " has no solver in the manifest\n";
      std::exit(2);
    }
  for (const auto &name : names)
    if (!harness::find_problem(name)) {
      std::cerr << "stress: manifest problem " << name << " has no generator\n";
      std::exit(2);
    }
}

// One line per solver after a header, for scripts: the tab-separated
// fields problem, solver, role, family, folder, ends (as the manifest
// writes them) and truth (the rank of the solver's answers as the truth
// for the others, 0 best, "-" for never).
void list_tsv(const stress::options &opt) {
  std::cout << "problem\tsolver\trole\tfamily\tfolder\tends\ttruth\n";
  for (const auto &name : opt.problems)
    for (const auto &e : harness::solvers_of(name)) {
      auto rank = harness::truth_rank(e.role);
      std::cout << e.problem << '\t' << e.name << '\t'
                << harness::name_of(e.role) << '\t' << e.family << '\t'
                << e.folder << '\t' << harness::name_of(e.ends) << '\t'
                << (rank ? std::to_string(*rank) : "-") << '\n';
    }
}

void list_problems(const stress::options &opt) {
  if (opt.tsv) return list_tsv(opt);
  for (const auto &name : opt.problems) {
    std::cout << name << ":";
    for (const auto &e : harness::solvers_of(name))
      std::cout << " " << e.name << " (" << harness::name_of(e.role) << ")";
    std::cout << "\n";
  }
}

void readme_table() {
  std::cout << "| problem | solver | role | folder | method |\n"
            << "|---|---|---|---|---|\n";
  for (const auto &e : harness::manifest())
    std::cout << "| " << e.problem << " | `" << e.name << "` | "
              << harness::name_of(e.role) << " | `" << e.folder << "/` | "
              << e.summary << " |\n";
}

// --judge: the verdict of the one rule on a run that ended as given.
int judge_run(const stress::options &opt) {
  std::string err;
  bool read = false;
  try {
    std::ifstream in(opt.stderr_file, std::ios::binary);
    err.assign(std::istreambuf_iterator<char>(in), {});
    read = in.is_open() && !in.bad();
  } catch (const std::ios_base::failure &) { // a directory, for one
  }
  if (!read) {
    std::cerr << "stress: --stderr: cannot read " << opt.stderr_file << "\n"
              << "run 'stress --help' for the usage\n";
    return 2;
  }
  auto v = harness::judge_end(opt.judged, opt.signal ? 0 : opt.status,
                              opt.signal, err);
  std::cout << (v.allowed() ? "ok: " : "fault: ") << v.what << "\n";
  return v.allowed() ? 0 : 1;
}

std::string self_dir() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

// Where a --replace PATH is looked for: the file itself, never a name
// looked up in PATH.
std::string replacement_path(const std::string &path) {
  return path.find('/') == std::string::npos ? "./" + path : path;
}

// Why `path` cannot be run (as exec would say it), or 0.
int unrunnable(const std::string &path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EACCES;
  return access(path.c_str(), X_OK) == 0 ? 0 : errno;
}

// The solvers of one problem with the executables to run. Exits with
// status 2 when one is not built or a replacement cannot be run, before
// any case runs.
stress::problem_run prepare(const stress::options &opt,
                            const std::string &problem) {
  stress::problem_run r;
  r.name = problem;
  r.solvers = harness::solvers_of(problem);
  for (const auto &e : r.solvers) {
    auto replaced = opt.replace.find(e.name);
    bool replacing = replaced != opt.replace.end();
    std::string path = replacing ? replacement_path(replaced->second)
                                 : self_dir() + "/" + e.name;
    if (int error = unrunnable(path)) {
      if (replacing)
        std::cerr << "stress: could not start " << path << ": "
                  << std::strerror(error) << "\n";
      else
        std::cerr << "stress: solver " << e.name << " is not built (" << path
                  << ")\n";
      std::exit(2);
    }
    r.paths.push_back(path);
  }
  r.tallies.resize(r.solvers.size());
  return r;
}

// The wall time and the slowest run of each solver, on standard error.
void print_timing(const stress::options &opt, const stress::problem_run &r) {
  std::fprintf(stderr,
               "stress %s: %lld cases in %.1f s with %d job%s; "
               "slowest runs:",
               r.name.c_str(), r.cases, r.seconds, opt.jobs,
               opt.jobs == 1 ? "" : "s");
  for (std::size_t i = 0; i < r.solvers.size(); ++i)
    std::fprintf(stderr, " %s %.3f s%s", r.solvers[i].name.c_str(),
                 r.tallies[i].slowest, i + 1 < r.solvers.size() ? "," : "\n");
}

// Standard output, flushed; false once any write to it has failed, with
// the first error kept in `error`.
bool flush_report(int &error) {
  if (std::fflush(stdout) != 0 && error == 0) error = errno;
  std::cout.flush();
  if (!std::cout && error == 0) error = EIO;
  if (std::ferror(stdout) && error == 0) error = EIO;
  return error == 0;
}

int run(const stress::options &opt, int &write_error) {
  harness::install_interrupt_cleanup();
  signal(SIGPIPE, SIG_IGN);
  std::vector<stress::problem_run> runs;
  for (const auto &name : opt.problems) runs.push_back(prepare(opt, name));
  bool passed = true;
  for (auto &r : runs) {
    if (&r != &runs.front()) std::printf("\n");
    const harness::problem &p = *harness::find_problem(r.name);
    stress::run_cases(p, opt, r);
    print_timing(opt, r);
    if (opt.shrink) stress::shrink_examples(p, opt, r);
    passed = stress::print_report(opt, p, r) && passed;
    flush_report(write_error);
  }
  if (runs.size() > 1) passed = stress::print_summary(runs);
  return passed ? 0 : 1;
}

int act(const stress::options &opt, int &write_error) {
  switch (opt.what) {
  case stress::action::help:
    std::cout << stress::usage_text;
    return 0;
  case stress::action::list:
    list_problems(opt);
    return 0;
  case stress::action::readme_table:
    readme_table();
    return 0;
  case stress::action::judge:
    return judge_run(opt);
  case stress::action::run:
    break;
  }
  try {
    return run(opt, write_error);
  } catch (const std::system_error &e) {
    std::fflush(stdout);
    std::cerr << "stress: cannot start a worker thread (" << e.what()
              << "); lower --jobs\n";
    return 2;
  }
}

} // namespace

int main(int argc, char **argv) {
  // Closed standard streams become /dev/null, so that no pipe of a solver
  // run lands on them.
  harness::ensure_standard_fds();
  check_registry();
  stress::options opt;
  try {
    opt = stress::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (argc > 0) opt.program = argv[0];
  } catch (const stress::usage_error &e) {
    std::cerr << "stress: " << e.what() << "\n"
              << "run 'stress --help' for the usage\n";
    return 2;
  }
  int write_error = 0;
  int status = act(opt, write_error);
  if (!flush_report(write_error)) {
    std::cerr << "stress: cannot write the report: "
              << std::strerror(write_error) << "\n";
    return 2;
  }
  return status;
}
