// The format's default output validator: token by token, any run of
// whitespace one separator, letters without case. The flags
// (problem.yaml's validator_flags, split into words) may hold
// case_sensitive, space_change_sensitive, and float_tolerance E (or its
// float_absolute_tolerance / float_relative_tolerance forms), which
// compares the answer's tokens that are numbers as floating-point values.
#pragma once

#include <string>
#include <vector>

#include "base/check_result.hpp"

namespace package {

// Throws package_error for a flag the default comparison does not know
// (or a tolerance without its value).
void check_default_flags(const std::vector<std::string> &flags);

// The output against the answer; a rejection says where they differ.
// Throws as check_default_flags does.
harness::check_result compare_by_default(const std::string &answer,
                                         const std::string &output,
                                         const std::vector<std::string> &flags);

} // namespace package
