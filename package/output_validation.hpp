// How a package judges an answer: its output validator, run as verifiers
// run it (CHECKER input answer feedback_dir/ [flags] < output; 42 accepts,
// 43 rejects with judgemessage.txt, anything else is a judge error), or,
// under validation: default, the default comparison with the
// validator_flags. Validators run under the package's validation limits.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness/verdict.hpp"
#include "package/data.hpp"
#include "package/files.hpp"
#include "package/problem_yaml.hpp"
#include "package/programs.hpp"

namespace package {

using harness::outcome;
using harness::verdict;

// The run limits of a validator: the package's validation limits.
harness::run_limits validation_limits(const package_config &config);

class answer_judge {
public:
  // `checker` empty: the default comparison, whose flags are checked here
  // (package_error for an unknown one). The feedback folders go to
  // `scratch`.
  answer_judge(std::optional<program> checker, std::vector<std::string> flags,
               const package_config &config, scratch_folder &scratch);

  bool custom() const { return checker_.has_value(); }

  // AC, WA or JE, with the validator's message.
  outcome check(const package_test &test, const std::string &output) const;

private:
  std::optional<program> checker_;
  std::vector<std::string> flags_;
  harness::run_limits limits_;
  scratch_folder &scratch_;
};

// The package's output validator (when validation is custom) or the
// default comparison; throws package_error when it cannot be built.
answer_judge make_answer_judge(const std::filesystem::path &package,
                               const package_config &config,
                               scratch_folder &scratch);

} // namespace package
