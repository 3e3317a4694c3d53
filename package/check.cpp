/*
 * Runs the stages of a package check in order, each adding to one package_check, whose faults
 * decide whether it passes. The folder itself is looked at first, then its contents, and the
 * programs come last, as they need the collected tests. A fault does not stop the later stages; a
 * missing folder, an empty test list or an exception does.
 */
#include "package/check.hpp"

#include <algorithm>
#include <chrono>
#include <exception>

#include "cli/text.hpp"
#include "package/check_parts.hpp"
#include "package/warnings.hpp"
#include "package/files.hpp"
#include "package/layout.hpp"
#include "package/lines.hpp"
#include "package/programs.hpp"

namespace package {

namespace fs = std::filesystem;

namespace {

// The output validation on the answers, then the submissions judged by it.
void check_programs(const fs::path &package, const package_config &config,
                    const std::vector<package_test> &tests, int jobs,
                    package_check &check) {
  if (!config.custom && !programs_in(package / "output_validators").empty())
    check.faults.push_back(
        "output_validators/ holds a program, but validation is default");
  // Declared before the judge made with it, so it is destroyed after it.
  scratch_folder scratch;
  answer_judge judge = make_answer_judge(package, config, scratch);
  check_answers(tests, judge, jobs, check);
  check_submissions(package, config, tests, judge, jobs, check);
}

// Everything but the folder's name, which check_package checks first.
void check_contents(const fs::path &dir, int jobs, package_check &check) {
  // An alias of check.faults: stages handed the list and stages handed the whole check add to the
  // same one.
  auto &faults = check.faults;
  package_config config = read_config(dir, faults);
  check_names(dir, check);
  auto tests = collect_tests(dir, faults);
  check_statement(dir, tests, faults);
  check_data_warnings(dir, tests, faults);
  if (config.uuid.empty())
    check.notes.push_back("problem.yaml has no uuid (verifiers warn)");
  if (tests.empty()) return;
  check.notes.push_back(std::to_string(tests.size()) +
                        " tests: " + group_counts(tests));
  check_inputs(dir, config, tests, jobs, check);
  check_programs(dir, config, tests, jobs, check);
}

} // namespace

package_check check_package(const fs::path &package_dir, int jobs) {
  const auto start = std::chrono::steady_clock::now();
  package_check check;
  if (!fs::is_directory(package_dir)) {
    check.faults.push_back(package_dir.string() + " is not a folder");
    return check;
  }
  fs::path dir = fs::absolute(package_dir).lexically_normal();
  // A path given as "pkg/" keeps its trailing slash when normalized and so has an empty filename;
  // its parent path is the same folder without the slash.
  if (dir.filename().empty()) dir = dir.parent_path();
  if (!lower_alnum(dir.filename().string()))
    check.faults.push_back("the folder name " + dir.filename().string() +
                           " is not lower-case letters and digits only");
  try {
    check_contents(dir, jobs, check);
  } catch (const std::exception &e) {
    // An exception ends the remaining stages but becomes a fault; what was gathered before it
    // stays, and the time is still noted.
    check.faults.push_back(one_line(e.what()));
  }
  double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  check.notes.push_back("verification took " + cli::seconds_text(took) +
                        " on " + std::to_string(std::max(jobs, 1)) +
                        " workers");
  return check;
}

} // namespace package
