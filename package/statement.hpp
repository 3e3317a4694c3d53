// The statement built as the format's tools build it: the body,
// problem_statement/problem.en.tex, inside a stand-in for the statement
// class (the article class with typical contest margins, \problemname
// defined as the class defines it), compiled by lualatex from PATH. A
// build that fails, or a line that runs more than 10 pt past the margin,
// is a fault.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace package {

// The whole document around `body`.
std::string statement_document(const std::string &body);

// The faults of building `body` in the private folder `work`: one line
// each, none when it builds within the margins.
std::vector<std::string> statement_build_faults(const std::string &body,
                                                const std::filesystem::path &work);

// How far past the margin a line may run.
inline constexpr double overfull_allowance_pt = 10;

} // namespace package
