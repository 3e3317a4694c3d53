// What a package verifier warns about in data/, checked as faults: two
// tests with the same input, an answer file whose last line has no
// newline, and a .desc that names a path or one of the package's
// submissions (a description is for the judges, not about whoever made
// the package).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "package/data.hpp"

namespace package {

void check_data_warnings(const std::filesystem::path &package,
                         const std::vector<package_test> &tests,
                         std::vector<std::string> &faults);

} // namespace package
