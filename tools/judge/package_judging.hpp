// Judging a problem package's programs the way a package verifier does:
// each program built alone with the judges' usual compile line, each
// submission run on every test of data/ under the package's limits (CPU
// time, address space, output), each answer held against the .ans by the
// output validator or the default comparison. The exporter uses it to file
// the submissions by the verdicts they earn; --check-package uses it to
// check a package folder as a whole.
//
// Programs run as verifiers run them: an unlimited stack, RLIMIT_AS of
// limits.memory MiB, a CPU-time limit, standard output capped at
// limits.output MiB. Builds are kept by the hash of their sources, file
// names and compile line (and the compilers' versions) in the judge's
// cache folder ($XDG_CACHE_HOME or ~/.cache, solvers-judge/package-builds,
// pruned of builds unused for two weeks), or in a private temporary
// folder when that is missing or not this user's alone. Package programs
// run as this user, as they do in any verifier: a package is trusted.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "harness/checkers.hpp"

namespace judge {

struct package_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The limits a package states in problem.yaml.
struct package_limits {
  int time_multiplier = 5;
  int time_safety_margin = 2;
  int memory_mib = 2048;
  int output_mib = 8;
};

// Compiles one single-file C++ program as the judges do (g++ -g -O2
// -std=gnu++23 -static -o BIN FILE -lrt -Wl,--whole-archive -lpthread
// -Wl,--no-whole-archive) into `work_dir`, once per content: a second call
// on the same text returns the same binary. Throws package_error with the
// compiler's first lines on failure.
std::filesystem::path build_program(const std::filesystem::path &source,
                                    const std::filesystem::path &work_dir);

enum class package_verdict {
  accepted,
  wrong_answer,
  time_limit_exceeded,
  run_time_error
};
// "accepted", "wrong_answer", "time_limit_exceeded", "run_time_error".
std::string folder_of(package_verdict verdict);

struct submission_candidate {
  std::string file_name; // "fleet_count.cpp"
  std::string source;    // one self-contained C++ file
  // A reference or an alternative: when it is accepted on every test, its
  // slowest run is one of those the time limit is taken from.
  bool sets_time_limit = false;
};

struct filed_submission {
  std::string file_name;
  std::optional<package_verdict> verdict; // nullopt: left out
  std::string reason; // one line: why it is filed there or left out
};

struct filing {
  int time_limit_seconds = 1;
  std::vector<filed_submission> submissions; // in the candidates' order
};

// Builds every candidate, runs it on every test of the package at
// `package_dir` (its problem.yaml, data/, output_validators/ must be
// written already; `limits` are those of its problem.yaml) and files it
// by the verdict it earns at the time limit and at the limit times the
// safety margin. Writes nothing into `package_dir`; `jobs` runs at once.
//
// The time limit: the slowest CPU time of the accepted candidates that
// set it, times the multiplier, rounded up to a whole second (at least
// 1 s). An accepted candidate that does not set it (a slow revision)
// counts as well, as a verifier takes every accepted submission: the limit
// is recomputed until the accepted set stays the same.
//
// A verdict that a factor of 3 in machine speed could change leaves the
// candidate out: a run under a third of the limit ends as it did here on
// any such machine, a run past 3 x the upper limit is too slow on any (runs
// are stopped there), and one in between may end either way. Judging stops
// at the first test (sample, then secret, in name order) that is not
// accepted, so the verdict is that of the first test that is not
// accepted. A wrong_answer candidate must also be fast and whole on every
// test, a time_limit_exceeded one must never crash. The reasons give
// measured times: they are for the export's report, not for the package.
//
// Throws package_error when problem.yaml or data/ has a fault, when the
// output validator does not build, and when no candidate that sets the
// limit is accepted on every test.
filing file_submissions(const std::filesystem::path &package_dir,
                        const std::vector<submission_candidate> &candidates,
                        const package_limits &limits, int jobs);

struct package_check {
  std::vector<std::string> faults; // one line each; empty when it passes
  std::vector<std::string> notes;  // what was checked, with counts
  bool passed() const { return faults.empty(); }
};

// Checks a package folder as a whole, as the format says:
// - the folder name, the layout and its file names, text files in UTF-8
//   without a byte-order mark, the statement's \problemname (and no
//   sample input in it);
// - problem.yaml: known keys only, limits, license and rights_owner;
// - every .in accepted (exit 42) by every input validator, each mangled
//   copy of it (mangled_inputs) and two junk inputs refused by one at
//   least;
// - the output validator (or the default comparison with
//   validator_flags) accepts every .ans and refuses, with a message, an
//   empty output, garbage, a huge number, a million tokens, and a changed
//   first token on some test at least (a changed token accepted on some
//   tests is a note: answers with several right values);
// - every submission, built as the format says, earns its folder's verdict
//   at the time limit the accepted ones give and at that limit times the
//   safety margin (each is run once, stopped at the upper limit, and judged
//   at both).
// The notes give the counts, the time limit, the CPU time the submissions
// take and how long the check took.
package_check check_package(const std::filesystem::path &package_dir, int jobs);

// The default output validator: token by token, any run of whitespace one
// separator, letters without case; `flags` (problem.yaml's
// validator_flags, split into words) may hold case_sensitive,
// space_change_sensitive, and float_tolerance E (or its
// float_absolute_tolerance / float_relative_tolerance forms), which
// compares tokens that are numbers in the answer as floating-point values.
// Throws package_error for any other flag.
harness::check_result compare_by_default(const std::string &answer,
                                         const std::string &output,
                                         const std::vector<std::string> &flags);

// Copies of a valid input that a strict input validator refuses, each with
// what was changed ("an extra token", "a missing final newline", "a blank
// line after the first line", "the first number past the 64-bit range",
// "every number made huge", stray whitespace, an empty file); copies equal
// to the input are left out.
std::vector<std::pair<std::string, std::string>>
mangled_inputs(const std::string &input);

} // namespace judge
