// Judging a problem package's programs the way a package verifier does:
// each program built alone with the judges' usual compile line, each
// submission run on every test of data/ under the package's limits (CPU
// time, address space, output), each answer held against the .ans by the
// output validator or the default comparison. The exporter uses it to file
// the submissions by the verdicts they earn; --check-package uses it to
// check a package folder as a whole.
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

// Compiles one single-file C++ program as the judges do (g++ -O2
// -std=gnu++23 -static ...) into `work_dir`; returns the binary. Throws
// package_error with the compiler's first lines on failure.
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
// written already) and files it by the verdict it earns at the time limit
// and at the limit times the safety margin. A verdict that a factor of 3
// in machine speed could change leaves the candidate out. Writes nothing
// into `package_dir`.
filing file_submissions(const std::filesystem::path &package_dir,
                        const std::vector<submission_candidate> &candidates,
                        const package_limits &limits, int jobs);

struct package_check {
  std::vector<std::string> faults; // one line each; empty when it passes
  std::vector<std::string> notes;  // what was checked, with counts
  bool passed() const { return faults.empty(); }
};

// Checks a package folder as a whole: its layout and problem.yaml keys,
// every .in accepted by every input validator and mangled copies refused,
// the output validator's 42 on every accepted answer and 43 (with a
// message) on a wrong one, and every submission earning its folder's
// verdict.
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
