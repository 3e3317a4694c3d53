// The package check on the fixture package: it passes as it is and with
// the default comparison or a scripted validator, also in the judge's
// sandbox, which a hostile submission does not leave, and each fault put
// into a copy of it is found.
#include "package/check.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "harness/sandbox.hpp"
#include "package/programs.hpp"
#include "package/test_fixtures.hpp"

namespace {

using namespace package_testing;

// Each entry ends in a newline, so a test can search all faults or notes at once and print them
// whole when it fails.
std::string joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const auto &l : lines) text += l + "\n";
  return text;
}

// Replaces the first occurrence of `from`, which may be part of a line or span several. When it is
// absent the ASSERT marks the test failed and leaves only this function: the file stays unchanged
// and the caller goes on.
void replace_line(const fs::path &file, const std::string &from,
                  const std::string &to) {
  std::string text = read(file);
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  write(file, text);
}

// The one test that keeps the slow submission, so the fixture's full count of 4 submissions shows
// here.
TEST(PackageCheck, PassesTheFixturePackage) {
  auto check = package::check_package(sumtwo, 4);
  EXPECT_TRUE(check.passed()) << joined(check.faults);
  std::string notes = joined(check.notes);
  // The limit comes from the measured time of the slowest accepted run, so the 1.00 s here and in
  // the fault cases below holds only while the fixture's accepted submissions stay quick.
  EXPECT_NE(notes.find("time limit 1.00 s"), std::string::npos) << notes;
  EXPECT_NE(notes.find("4 submissions judged on 5 tests"), std::string::npos)
      << notes;
  EXPECT_NE(notes.find("verification took"), std::string::npos) << notes;
}

// A copy without the slow submission, whose runs take seconds.
struct quick_copy : package_copy {
  // The base is constructed first, so dir() can be used in the body. Three submissions remain, and
  // a test that adds one is back at 4.
  explicit quick_copy(const std::string &name = "")
      : package_copy(sumtwo, name) {
    fs::remove_all(dir() / "submissions/time_limit_exceeded");
  }
};

TEST(PackageCheck, PassesWithTheDefaultComparison) {
  quick_copy copy;
  // The folder has to go along with the setting: a program left in output_validators/ under
  // default validation is itself a fault, as a case below shows.
  fs::remove_all(copy.dir() / "output_validators");
  replace_line(copy.dir() / "problem.yaml", "validation: custom",
               "validation: default");
  auto check = package::check_package(copy.dir(), 4);
  EXPECT_TRUE(check.passed()) << joined(check.faults);
  EXPECT_NE(joined(check.notes).find("the default comparison tried on"),
            std::string::npos);
}

// An input validator may be a folder whose build script leaves the
// program to run; a quoted value and comments are YAML as well.
TEST(PackageCheck, PassesAScriptedValidatorAndQuotedYaml) {
  quick_copy copy;
  // With the old validator left in place two would build, and the note would not say "1 input
  // validator".
  fs::remove_all(copy.dir() / "input_validators/sum_validator");
  fs::copy(programs / "scripted_validator",
           copy.dir() / "input_validators/scripted");
  // Puts a comment on a line of its own, quotes around the value and a comment after it into one
  // edit, so the reader of problem.yaml meets all three.
  replace_line(copy.dir() / "problem.yaml", "license: cc by-sa",
               "# who may use it\nlicense: 'cc by-sa'  # with the owner below");
  auto check = package::check_package(copy.dir(), 4);
  EXPECT_TRUE(check.passed()) << joined(check.faults);
  EXPECT_NE(joined(check.notes).find("5 inputs accepted by 1 input validator"),
            std::string::npos);
}

// One way to spoil a package: `change` edits a fresh copy in place, and `what` only labels the
// case when it fails.
struct fault_case {
  const char *what;
  std::function<void(const fs::path &)> change;
  const char *fault; // a part of the fault line the check must give
};

// Without overwrite_existing, copy_file reports an error when the target exists. A target that
// does not exist yet is simply created.
void copy_over(const fs::path &from, const fs::path &to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The cases do not build on each other, as each gets its own copy. A change should cause no second
// fault where it can, so that the fault looked for comes from the change named.
const fault_case fault_cases[] = {
    {"an unknown key",
     [](const fs::path &p) {
       write(p / "problem.yaml", read(p / "problem.yaml") + "difficulty: 3\n");
     },
     "problem.yaml: unknown key difficulty"},
    {"an unknown limit",
     [](const fs::path &p) {
       // The two spaces before stack put it under limits, hence the expected name limits.stack
       // rather than stack.
       replace_line(p / "problem.yaml", "  memory: 2048",
                    "  memory: 2048\n  stack: 512");
     },
     "unknown key limits.stack"},
    {"a tab in the indentation",
     [](const fs::path &p) {
       // The expected text holds a line number, so adding or removing a line above memory in the
       // fixture's problem.yaml means changing this case as well.
       replace_line(p / "problem.yaml", "  memory: 2048", "\tmemory: 2048");
     },
     "problem.yaml line 9: a tab in the indentation"},
    {"a limit that is not a number",
     [](const fs::path &p) {
       replace_line(p / "problem.yaml", "  memory: 2048", "  memory: lots");
     },
     "limits.memory is \"lots\", not a positive whole number"},
    {"a license without its owner",
     [](const fs::path &p) {
       // The newline is part of the text taken out, so the whole line goes and no blank one stays
       // behind.
       replace_line(p / "problem.yaml", "rights_owner: The solvers project\n",
                    "");
     },
     "license \"cc by-sa\" needs a rights_owner"},
    {"a validator that accepts mangled input",
     [](const fs::path &p) {
       // Only the source changes and the validator keeps its place. It is the fixture's only input
       // validator, so no other one can refuse the mangled copies in its stead.
       copy_over(programs / "lax_validator.cpp",
                 p / "input_validators/sum_validator/sum_validator.cpp");
     },
     "the input validators accept a copy with an extra token"},
    {"an input its validator refuses",
     [](const fs::path &p) {
       // The two spaces between the numbers are what the validator refuses. The .ans is needed
       // too: an .in without one is reported and dropped while the tests are collected, and the
       // validator would never see it.
       write(p / "data/secret/01-small/03.in", "1  2\n");
       write(p / "data/secret/01-small/03.ans", "3\n");
     },
     "data/secret/01-small/03.in is refused: input_validators/sum_validator"},
    {"two tests with one input",
     [](const fs::path &p) {
       copy_over(p / "data/secret/01-small/01.in",
                 p / "data/secret/02-large/02.in");
       // The answer goes with the input, so the second test stays correct and differs from the
       // first in name only.
       copy_over(p / "data/secret/01-small/01.ans",
                 p / "data/secret/02-large/02.ans");
     },
     "data/secret/02-large/02.in is identical to data/secret/01-small/01.in"},
    {"an answer without its final newline",
     [](const fs::path &p) {
       std::string ans = read(p / "data/secret/01-small/01.ans");
       write(p / "data/secret/01-small/01.ans", ans.substr(0, ans.size() - 1));
     },
     "data/secret/01-small/01.ans does not end in a newline"},
    {"a description naming a path",
     [](const fs::path &p) {
       write(p / "data/secret/01-small/01.desc", "from docs/sum.md line 4\n");
     },
     "data/secret/01-small/01.desc names docs/sum.md"},
    {"a description naming a submission",
     [](const fs::path &p) {
       // The submission is named by its file name without the extension: sum_int stands for
       // submissions/wrong_answer/sum_int.cpp.
       write(p / "data/secret/01-small/01.desc", "what sum_int gets wrong\n");
     },
     "data/secret/01-small/01.desc names sum_int"},
    {"a statement that does not build",
     [](const fs::path &p) {
       // The environment is opened and never closed, which LaTeX does not accept.
       const fs::path tex = p / "problem_statement/problem.en.tex";
       write(tex, read(tex) + "\\begin{itemize}\n");
     },
     "problem_statement/problem.en.tex: the statement does not build"},
    {"a statement past the margin",
     [](const fs::path &p) {
       // A single word of 120 letters in typewriter type gives LaTeX no place to break the line.
       const fs::path tex = p / "problem_statement/problem.en.tex";
       write(tex, read(tex) + "\n\\texttt{" + std::string(120, 'w') + "}\n");
     },
     "problem_statement/problem.en.tex: the statement runs past the margin"},
    {"an input without an answer",
     [](const fs::path &p) { fs::remove(p / "data/secret/01-small/02.ans"); },
     "data/secret/01-small/02.in has no .ans"},
    {"a wrong answer file",
     [](const fs::path &p) {
       // The right sum is 4000000000. With the .ans one too high, the fault falls on the accepted
       // submission that prints the right one.
       write(p / "data/secret/02-large/01.ans", "4000000001\n");
     },
     "submissions/accepted/sum.cpp: WA at the 1.00 s limit on "
     "secret/02-large/01: expected 4000000001, got 4000000000"},
    {"a wrong answer among the accepted",
     [](const fs::path &p) {
       // The verdict is that of the first test not accepted, so naming secret/02-large/01 also
       // says that the tests before it came out right.
       copy_over(p / "submissions/wrong_answer/sum_int.cpp",
                 p / "submissions/accepted/sum_int.cpp");
     },
     "submissions/accepted/sum_int.cpp: WA at the 1.00 s limit on "
     "secret/02-large/01"},
    {"a crashing one among the wrong answers",
     [](const fs::path &p) {
       // The program is unchanged and only its folder differs: it still ends in RTE, where
       // wrong_answer expects WA.
       fs::rename(p / "submissions/run_time_error/abort_negative.cpp",
                  p / "submissions/wrong_answer/abort_negative.cpp");
     },
     "submissions/wrong_answer/abort_negative.cpp: RTE"},
    {"a checker that accepts everything",
     [](const fs::path &p) {
       copy_over(programs / "lax_checker.cpp",
                 p / "output_validators/sum_checker/sum_checker.cpp");
     },
     "a changed first token is accepted on 5 of 5 tests"},
    {"a checker that fails on an empty output",
     [](const fs::path &p) {
       copy_over(programs / "crashing_checker.cpp",
                 p / "output_validators/sum_checker/sum_checker.cpp");
     },
     "judge error on an empty output"},
    {"a checker the validation does not use",
     [](const fs::path &p) {
       // The reverse of the default comparison test above: the setting changes and the folder
       // stays.
       replace_line(p / "problem.yaml", "validation: custom",
                    "validation: default");
     },
     "output_validators/ holds a program, but validation is default"},
    {"a name the format does not allow",
     [](const fs::path &p) {
       fs::rename(p / "submissions/accepted/sum.cpp",
                  p / "submissions/accepted/_sum.cpp");
     },
     "submissions/accepted/_sum.cpp: a name the format does not allow"},
    {"a statement without its name",
     [](const fs::path &p) {
       replace_line(p / "problem_statement/problem.en.tex",
                    "\\problemname{Sum of two numbers}", "");
     },
     "no \\problemname"},
    {"a statement that shows a sample",
     [](const fs::path &p) {
       // The new sample is correct, as 123456789 + 987654321 = 1111111110, so only the statement
       // is at fault. The text shown there has no final newline, unlike the .in file, and must be
       // found all the same.
       write(p / "data/sample/02.in", "123456789 987654321\n");
       write(p / "data/sample/02.ans", "1111111110\n");
       fs::path tex = p / "problem_statement/problem.en.tex";
       write(tex, read(tex) + "For example, \\texttt{123456789 987654321}.\n");
     },
     "problem.en.tex holds the input of data/sample/02"},
    {"a submission that does not compile",
     [](const fs::path &p) {
       // The broken source takes over an existing name, so the fault names abort_negative.cpp and
       // not broken.cpp.
       copy_over(programs / "broken.cpp",
                 p / "submissions/run_time_error/abort_negative.cpp");
     },
     "abort_negative.cpp does not compile"},
};

// Other faults beside the expected one are allowed. EXPECT lets the loop go on after a miss, so
// one run shows every case that fails.
TEST(PackageCheck, FindsEachFault) {
  for (const auto &c : fault_cases) {
    quick_copy copy;
    c.change(copy.dir());
    auto check = package::check_package(copy.dir(), 4);
    std::string faults = joined(check.faults);
    EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": got\n"
                                                       << faults;
  }
}

// Whether a living process has `name` as its first word.
bool name_runs(const std::string &name) {
  for (const auto &entry : fs::directory_iterator("/proc")) {
    std::string pid = entry.path().filename();
    // Processes are the entries of /proc whose names are all digits; the others are skipped.
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // The words in cmdline each end in a NUL byte. Searching for the name with that byte at
    // position 0 matches the whole first word, not a longer one that starts alike.
    if (read(entry.path() / "cmdline").rfind(name + '\0', 0) == 0) return true;
  }
  return false;
}

// In the judge's sandbox the package's programs build and run as ever (a
// scripted validator's build included), and a submission that tries to
// leave a file outside /tmp and a detached process behind leaves neither:
// it is accepted, as it answers right only then.
TEST(PackageCheck, ItsProgramsRunInTheSandbox) {
  if (!harness::namespaces_available())
    GTEST_SKIP() << "namespaces cannot be made here";
  const fs::path probe = "/var/tmp/escaping-sum-probe";
  std::error_code ec;
  // Without this folder the probe could not be written at all, and its absence would prove
  // nothing.
  if (!fs::is_directory("/var/tmp", ec)) GTEST_SKIP() << "no /var/tmp";
  // A probe left by an earlier run would fail the test below. The error code keeps a missing file
  // from throwing.
  fs::remove(probe, ec);
  quick_copy copy;
  fs::remove_all(copy.dir() / "input_validators/sum_validator");
  fs::copy(programs / "scripted_validator",
           copy.dir() / "input_validators/scripted");
  fs::copy_file(programs / "escaping_sum.cpp",
                copy.dir() / "submissions/accepted/escaping_sum.cpp");
  harness::sandbox_spec box;
  box.init = std::string(SOLVER_BIN_DIR) + "/judge_sandbox";
  // HOME is hidden only when it is set and an absolute path.
  if (const char *home = std::getenv("HOME"); home && home[0] == '/')
    box.hide = {home};
  package::sandbox_programs(&box);
  // The sandbox is no argument of the check: the call above turns it on and the one below turns it
  // off, so that later tests run without it.
  auto check = package::check_package(copy.dir(), 4);
  package::sandbox_programs(nullptr);
  EXPECT_TRUE(check.passed()) << joined(check.faults);
  // Three submissions of the quick copy and escaping_sum make 4.
  EXPECT_NE(joined(check.notes).find("4 submissions judged on 5 tests"),
            std::string::npos)
      << joined(check.notes);
  EXPECT_FALSE(fs::exists(probe));
  bool gone = false;
  // The detached process may take a moment to disappear, so it is looked for up to 100 times, 20
  // ms apart, about 2 seconds in all.
  for (int i = 0; i < 100 && !gone; ++i) {
    gone = !name_runs("escaping-sum-daemon");
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(gone) << "the detached process still runs";
}

TEST(PackageCheck, NeedsALowerCaseFolderName) {
  quick_copy copy("Sum_Two");
  auto check = package::check_package(copy.dir(), 4);
  // An ASSERT, as the next line reads faults[0]. The count of one also shows that the folder name
  // spoils nothing else.
  ASSERT_EQ(check.faults.size(), 1u) << joined(check.faults);
  EXPECT_NE(check.faults[0].find("folder name Sum_Two"), std::string::npos);
}

} // namespace
