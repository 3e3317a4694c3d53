// Checking a package folder as a whole, as the format says and as its
// verifiers would (judge --check-package):
// - the folder name, the layout and its file names, text files in UTF-8
//   without a byte-order mark, the statement's \problemname (and no
//   sample input in it);
// - problem.yaml: known keys only, limits, license and rights_owner;
// - every .in accepted (exit 42) by every input validator, each mangled
//   copy of it (mangling.hpp) and two junk inputs refused by one at least;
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
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace package {

struct package_check {
  std::vector<std::string> faults; // one line each; empty when it passes
  std::vector<std::string> notes;  // what was checked, with counts
  bool passed() const { return faults.empty(); }
};

// Checks the package at `package_dir`, `jobs` programs at once.
package_check check_package(const std::filesystem::path &package_dir, int jobs);

} // namespace package
