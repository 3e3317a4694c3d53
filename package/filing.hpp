// Filing a package's submissions by the verdicts they earn, as the export
// does: each candidate built as the judges build it and run on every test
// of the package's data/ under its limits, then filed in accepted,
// wrong_answer, time_limit_exceeded or run_time_error, or left out (with
// the reason) where its verdict could depend on the machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "package/problem_yaml.hpp"

namespace package {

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

// A file name the format allows: [a-zA-Z0-9][a-zA-Z0-9_.-]*[a-zA-Z0-9].
bool allowed_name(const std::string &name);

} // namespace package
