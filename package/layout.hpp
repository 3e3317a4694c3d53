// The layout of a package: its folder name (lower-case letters and
// digits), the names of its parts and files (the format's pattern), text
// files in UTF-8 without a byte-order mark, a .desc of one line, the
// statement with its \problemname and without the samples (the format
// shows them itself), and submissions/ with its verdict folders.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "harness/verdict.hpp"
#include "package/check.hpp"
#include "package/data.hpp"
#include "package/problem_yaml.hpp"

namespace package {

// Whether `name` is lower-case letters and digits only (and not empty).
bool lower_alnum(const std::string &name);

// Every name in the package's parts is one the format allows, and its
// text files are; what is not part of the format is left alone, with a
// note.
void check_names(const std::filesystem::path &package, package_check &check);

// The statement has its name and holds no sample input long enough to
// tell.
void check_statement(const std::filesystem::path &package,
                     const std::vector<package_test> &tests,
                     std::vector<std::string> &faults);

struct package_submission {
  std::string name; // "submissions/accepted/sum.cpp"
  std::filesystem::path path;
  harness::verdict expected; // its folder's
};

// The submissions in the verdict folders of submissions/, each within the
// code limit; an accepted one at least.
std::vector<package_submission>
collect_submissions(const std::filesystem::path &package,
                    const package_config &config,
                    std::vector<std::string> &faults);

} // namespace package
