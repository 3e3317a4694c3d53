// The parts of the package check (check.hpp), each adding its faults and
// notes: the input validators on every input and its mangled copies, the
// output validation on every answer and on wrong ones, the submissions
// against their folders' verdicts.
#pragma once

#include <filesystem>
#include <vector>

#include "package/check.hpp"
#include "package/data.hpp"
#include "package/output_validation.hpp"
#include "package/problem_yaml.hpp"

namespace package {

// Every .in accepted by every input validator, and mangled copies of each
// and two junk inputs refused by one at least.
void check_inputs(const std::filesystem::path &package,
                  const package_config &config,
                  const std::vector<package_test> &tests, int jobs,
                  package_check &check);

// The output validator (or the default comparison) accepts every .ans and
// refuses wrong and hostile outputs with a message.
void check_answers(const std::vector<package_test> &tests,
                   const answer_judge &judge, int jobs, package_check &check);

// Every submission earns its folder's verdict at the time limit the
// accepted ones give and at that limit times the safety margin.
void check_submissions(const std::filesystem::path &package,
                       const package_config &config,
                       const std::vector<package_test> &tests,
                       const answer_judge &judge, int jobs,
                       package_check &check);

} // namespace package
