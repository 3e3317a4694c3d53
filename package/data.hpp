// The tests of a package's data/: sample, then secret, each group's tests
// and subgroups in the lexicographic order of their names, as verifiers
// take them. A test is NAME.in with its NAME.ans; a .desc, .hint or image
// may stand beside them. Every other file, an .in without its .ans (or the
// other way round) and test group settings are faults.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace package {

struct package_test {
  std::string name;              // "secret/01-fixed/003"
  std::filesystem::path in, ans; // absolute
  std::string input, answer;     // their contents
};

// The tests of PACKAGE/data; every fault goes to `faults`.
std::vector<package_test> collect_tests(const std::filesystem::path &package,
                                        std::vector<std::string> &faults);

// The group of a test: its name up to the last '/' ("secret/01-fixed").
std::string group_of(const package_test &test);

// The tests per group, "sample 1, secret/01-small 2, ...".
std::string group_counts(const std::vector<package_test> &tests);

} // namespace package
