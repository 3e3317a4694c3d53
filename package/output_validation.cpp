/*
 * Judges an output in one of two ways, settled when the answer_judge is built: by running a
 * checker program, or by a comparison in this process when there is none. make_answer_judge
 * chooses from the config and builds the checker first, so a judge in use has its program ready.
 * Each checker run gets a feedback folder from the scratch folder, which is held by reference and
 * must outlive the judge.
 */
#include "package/output_validation.hpp"

#include <utility>

#include "package/build_cache.hpp"
#include "package/default_comparison.hpp"
#include "package/files.hpp"
#include "package/lines.hpp"

namespace package {

namespace fs = std::filesystem;

harness::run_limits validation_limits(const package_config &config) {
  harness::limits l;
  l.time_seconds = config.validation_seconds;
  l.memory = harness::memory_rule::address_space;
  l.memory_bytes = config.validation_memory;
  l.output_bytes = config.validation_output;
  l.wall_extra_seconds = 10;
  return harness::run_limits_of(l);
}

answer_judge::answer_judge(std::optional<program> checker,
                           std::vector<std::string> flags,
                           const package_config &config,
                           scratch_folder &scratch)
    : checker_(std::move(checker)), flags_(std::move(flags)),
      limits_(validation_limits(config)), scratch_(scratch) {
  // Reads the member, as the parameter has been moved from. A checker gets its flags as plain
  // arguments, so they are looked at here only when there is none.
  if (!checker_) check_default_flags(flags_);
}

outcome answer_judge::check(const package_test &test,
                            const std::string &output) const {
  if (!checker_) {
    auto r = compare_by_default(test.answer, output, flags_);
    if (r.accepted) return {};
    return {verdict::WA, r.message};
  }
  fs::path feedback = scratch_.fresh("feedback");
  // The closing slash lets a checker append a file name straight to this argument.
  std::vector<std::string> args = {test.in.string(), test.ans.string(),
                                   feedback.string() + "/"};
  args.insert(args.end(), flags_.begin(), flags_.end());
  auto r = run_unlimited_stack(checker_->command, args, output, limits_,
                               {feedback.string()});
  std::string message;
  // Must come before the folder is removed. A missing file is no error at this point, since the
  // message is used only for status 43.
  if (fs::exists(feedback / "judgemessage.txt"))
    message = one_line(read_package_file(feedback / "judgemessage.txt"));
  std::error_code ignored;
  // The error code keeps a failed removal from throwing and losing the verdict.
  fs::remove_all(feedback, ignored);
  bool exited = r.end == harness::run_end::exited;
  // The status counts only if the checker ended by itself; a run stopped at a limit, or one that
  // exits with 0 or 1, falls through to JE.
  if (exited && r.status == 42) return {};
  if (exited && r.status == 43)
    return {verdict::WA, message.empty() ? "(no judgemessage.txt)" : message};
  return {verdict::JE, checker_->name + ": " + harness::describe(r) +
                           (r.err.empty() ? "" : ": " + one_line(r.err))};
}

answer_judge make_answer_judge(const fs::path &package,
                               const package_config &config,
                               scratch_folder &scratch) {
  if (!config.custom)
    return answer_judge(std::nullopt, config.validator_flags, config, scratch);
  auto found = programs_in(package / "output_validators");
  // None and several are both refused, because nothing here could choose between two checkers.
  if (found.size() != 1)
    throw package_error("validation is custom, but output_validators/ holds " +
                        std::to_string(found.size()) + " programs, not one");
  program checker = build_any(found[0], shared_build_folder(),
                              package_name(package, found[0]));
  return answer_judge(std::move(checker), config.validator_flags, config,
                      scratch);
}

} // namespace package
