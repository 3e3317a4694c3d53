/*
 * Puts the judge's building, filing, package checking, default comparison and input mangling
 * through their paces on small fixture packages. The global environment sets the build cache
 * before the first test runs, so the programs are compiled into one folder that the tests share.
 * Tests that need a changed package work on a temporary copy, change it, hand it to check_package
 * and search the joined fault or note lines. Expectations look for parts of messages, so the
 * wording of faults, notes and reasons is under test too, and so are counts taken from the
 * fixtures, such as 5 tests and 4 submissions.
 */
#include "tools/judge/package_judging.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// These three are initialised in the order they are written, and the two below are built from this
// one, so it must stay first.
const fs::path fixtures = PACKAGE_FIXTURE_DIR;
const fs::path sumtwo = fixtures / "sumtwo";
const fs::path programs = fixtures / "programs";

// Reads the bytes as they are, with no newline translation. A file that can't be opened gives an
// empty string and no error, so a mistyped fixture path shows up only in a later expectation.
std::string read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole file. The temporary stream is closed at the end of the statement, so the text
// is on disk before a following check reads it. The parent folder must exist.
void write(const fs::path &path, const std::string &text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The builds are kept in the test folder's own cache, shared by every
// test and every run of the suite.
class environment : public ::testing::Environment {
public:
  // Runs before the first test, so the variable is in place when a test asks for a build.
  void SetUp() override {
    fs::path cache = fs::current_path() / "package-judging-cache";
    fs::create_directories(cache);
    // The judge uses its cache folder only when it belongs to this user alone. Replacing the mode
    // drops the group and other bits that the umask may have left; with them, builds would go to a
    // private temporary folder and not be kept.
    fs::permissions(cache, fs::perms::owner_all, fs::perm_options::replace);
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  }
};
// Registration has to happen before the tests are started, which the initialisation of this
// namespace-scope variable ensures. The framework takes ownership of the object and deletes it.
const auto *const registered =
    ::testing::AddGlobalTestEnvironment(new environment);

// A copy of a fixture package in a fresh folder, to change one thing in.
class package_copy {
public:
  // The process id and the counter keep copies apart, both between test processes running at once
  // and within one process. The package sits one level below root_, so its folder keeps a proper
  // name such as sumtwo: the folder name is itself checked.
  explicit package_copy(const fs::path &from, const std::string &name = "")
      : root_(fs::temp_directory_path() /
              ("package-judging-test-" + std::to_string(getpid()) + "-" +
               std::to_string(counter_++))) {
    // A process that ended early may have left a folder under the same id and number; its files
    // would mix with the new copy.
    fs::remove_all(root_);
    fs::create_directories(root_);
    dir_ = root_ / (name.empty() ? from.filename().string() : name);
    fs::copy(from, dir_, fs::copy_options::recursive);
  }
  ~package_copy() { fs::remove_all(root_); }
  const fs::path &dir() const { return dir_; }

private:
  // Shared by all copies in the process and raised by each, so two copies alive at once get
  // different folders.
  static inline int counter_ = 0;
  fs::path root_, dir_;
};

// Passes on the bare file name and the text, not the folder the source came from, so
// file_submissions has to find the verdict by running the program.
judge::submission_candidate candidate(const fs::path &source,
                                      bool sets_time_limit = false) {
  return {source.filename().string(), read(source), sets_time_limit};
}

// A candidate without a verdict gets a text that no verdict folder bears, so filed and left out
// candidates can be compared in one table.
std::string folder(const judge::filed_submission &f) {
  return f.verdict ? judge::folder_of(*f.verdict) : "(left out)";
}

TEST(PackageBuild, CompilesOnceAndNamesTheCompilersComplaint) {
  fs::path work = fs::current_path() / "package-judging-cache" / "direct";
  // The work folder outlives the run, so this call may already find a binary from an earlier one;
  // the test holds either way.
  fs::path binary =
      judge::build_program(sumtwo / "submissions/accepted/sum.cpp", work);
  EXPECT_TRUE(fs::exists(binary));
  EXPECT_EQ(judge::build_program(sumtwo / "submissions/accepted/sum.cpp", work),
            binary);
  // Caught by hand because the message matters as well as the type: it must carry the compiler's
  // own words, here the name it could not find.
  try {
    judge::build_program(programs / "broken.cpp", work);
    FAIL() << "a program that does not compile was built";
  } catch (const judge::package_error &e) {
    EXPECT_NE(std::string(e.what()).find("undeclared_name"), std::string::npos)
        << e.what();
  }
}

// Each kind of submission, filed by what it earns at the 1 s limit the
// accepted one gives: the slow one spins past 3 x 2 x 1 s on one test.
TEST(PackageFiling, FilesEachKindInItsFolder) {
  // Only the first candidate sets the limit. The empty limits stand for the defaults, multiplier 5
  // and margin 2, so a slowest run of up to 0.2 s gives the 1 s minimum. The escape.cpp candidate
  // has the same source as the accepted one, which leaves its name, with a path in it, as the
  // ground for leaving it out.
  auto filing = judge::file_submissions(
      sumtwo,
      {candidate(sumtwo / "submissions/accepted/sum.cpp", true),
       candidate(sumtwo / "submissions/wrong_answer/sum_int.cpp"),
       candidate(sumtwo / "submissions/time_limit_exceeded/spin.cpp"),
       candidate(sumtwo / "submissions/run_time_error/abort_negative.cpp"),
       candidate(programs / "broken.cpp"),
       {"../escape.cpp", read(sumtwo / "submissions/accepted/sum.cpp"), false},
       candidate(programs / "wrong_and_crashing.cpp"),
       candidate(programs / "slow_and_crashing.cpp")},
      {}, 4);
  EXPECT_EQ(filing.time_limit_seconds, 1);
  // Fatal on a mismatch, since the lines below index the list up to 7.
  ASSERT_EQ(filing.submissions.size(), 8u);
  // In the candidates' order, which the filing keeps; a candidate added above needs its entry here
  // at the same place.
  const char *want[] = {"accepted",       "wrong_answer", "time_limit_exceeded",
                        "run_time_error", "(left out)",   "(left out)",
                        "(left out)",     "(left out)"};
  for (std::size_t i = 0; i < 8; ++i) {
    const auto &f = filing.submissions[i];
    EXPECT_EQ(folder(f), want[i]) << f.file_name << ": " << f.reason;
    EXPECT_FALSE(f.reason.empty()) << f.file_name;
    EXPECT_EQ(f.reason.find('\n'), std::string::npos) << f.reason;
  }
  EXPECT_NE(filing.submissions[1].reason.find("secret/02-large/01"),
            std::string::npos)
      << filing.submissions[1].reason;
  EXPECT_NE(filing.submissions[4].reason.find("undeclared_name"),
            std::string::npos)
      << filing.submissions[4].reason;
  // A wrong answer alone would file this one, but a crash on another test leaves it out; the
  // reason must name that test and the signal. The next expectation is the same rule for a program
  // that is too slow and also crashes.
  EXPECT_NE(filing.submissions[6].reason.find("but secret/01-small/01: killed "
                                              "by SIGABRT"),
            std::string::npos)
      << filing.submissions[6].reason;
  EXPECT_NE(filing.submissions[7].reason.find("but crashes on "
                                              "secret/02-large/01"),
            std::string::npos)
      << filing.submissions[7].reason;
}

// An accepted slow revision counts for the limit (5 x 0.25 s gives 2 s);
// one within a factor of 3 of the limit is left out.
TEST(PackageFiling, SlowAcceptedRaisesTheLimitAndNearLimitIsLeftOut) {
  // With multiplier 5, a 0.25 s run gives 1.25 s, rounded up to 2 s. The second candidate does not
  // set the limit, so a result of 2 rather than 1 shows that it was counted. At 2 s the undecided
  // band runs from 2/3 s to 3 x 2 x 2 = 12 s, and the third candidate falls into it.
  auto filing = judge::file_submissions(
      sumtwo,
      {candidate(sumtwo / "submissions/accepted/sum.cpp", true),
       candidate(programs / "spin_quarter.cpp"),
       candidate(programs / "spin_near_limit.cpp")},
      {}, 4);
  EXPECT_EQ(filing.time_limit_seconds, 2);
  ASSERT_EQ(filing.submissions.size(), 3u);
  EXPECT_EQ(folder(filing.submissions[1]), "accepted")
      << filing.submissions[1].reason;
  EXPECT_EQ(folder(filing.submissions[2]), "(left out)")
      << filing.submissions[2].reason;
  EXPECT_NE(filing.submissions[2].reason.find("machine's speed"),
            std::string::npos)
      << filing.submissions[2].reason;
}

TEST(PackageFiling, NeedsAnAcceptedCandidateThatSetsTheLimit) {
  try {
    // The candidate is marked as setting the limit but answers wrongly, so no time is left to
    // derive a limit from. The error must say which candidate failed, on which test and how.
    judge::file_submissions(
        sumtwo,
        {candidate(sumtwo / "submissions/wrong_answer/sum_int.cpp", true)}, {},
        2);
    FAIL() << "filed without an accepted candidate";
  } catch (const judge::package_error &e) {
    EXPECT_NE(std::string(e.what()).find(
                  "sum_int.cpp: secret/02-large/01: WA, expected 4000000000"),
              std::string::npos)
        << e.what();
  }
}

// -------------------------------------------------------------- checking

std::string joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const auto &l : lines) text += l + "\n";
  return text;
}

// Replaces the first occurrence only; `from` may be part of a line or reach over a newline. When
// it is missing, the assertion records a failure and leaves this function with the file unchanged,
// but the calling test goes on.
void replace_line(const fs::path &file, const std::string &from,
                  const std::string &to) {
  std::string text = read(file);
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  write(file, text);
}

TEST(PackageCheck, PassesTheFixturePackage) {
  auto check = judge::check_package(sumtwo, 4);
  EXPECT_TRUE(check.passed()) << joined(check.faults);
  std::string notes = joined(check.notes);
  EXPECT_NE(notes.find("time limit 1.00 s"), std::string::npos) << notes;
  // One submission in each of the four verdict folders, on the sample and secret tests together.
  // Adding a test or a submission to the fixture changes this text and the counts of 5 further
  // down.
  EXPECT_NE(notes.find("4 submissions judged on 5 tests"), std::string::npos)
      << notes;
  EXPECT_NE(notes.find("verification took"), std::string::npos) << notes;
}

// A copy without the slow submission, whose runs take seconds.
struct quick_copy : package_copy {
  explicit quick_copy(const std::string &name = "")
      : package_copy(sumtwo, name) {
    fs::remove_all(dir() / "submissions/time_limit_exceeded");
  }
};

TEST(PackageCheck, PassesWithTheDefaultComparison) {
  quick_copy copy;
  // Both steps are needed: with the program still there, validation set to default is a fault of
  // its own, as one of the cases below shows.
  fs::remove_all(copy.dir() / "output_validators");
  replace_line(copy.dir() / "problem.yaml", "validation: custom",
               "validation: default");
  auto check = judge::check_package(copy.dir(), 4);
  EXPECT_TRUE(check.passed()) << joined(check.faults);
  EXPECT_NE(joined(check.notes).find("the default comparison tried on"),
            std::string::npos);
}

// An input validator may be a folder whose build script leaves the
// program to run; a quoted value and comments are YAML as well.
TEST(PackageCheck, PassesAScriptedValidatorAndQuotedYaml) {
  quick_copy copy;
  // The scripted validator must be the only one left, or the note would not count 1 input
  // validator.
  fs::remove_all(copy.dir() / "input_validators/sum_validator");
  fs::copy(programs / "scripted_validator",
           copy.dir() / "input_validators/scripted");
  replace_line(copy.dir() / "problem.yaml", "license: cc by-sa",
               "# who may use it\nlicense: 'cc by-sa'  # with the owner below");
  auto check = judge::check_package(copy.dir(), 4);
  EXPECT_TRUE(check.passed()) << joined(check.faults);
  EXPECT_NE(joined(check.notes).find("5 inputs accepted by 1 input validator"),
            std::string::npos);
}

// One way to break a package: `change` receives the folder of a fresh copy and edits it in place,
// and `what` names the case when the expected fault is missing.
struct fault_case {
  const char *what;
  std::function<void(const fs::path &)> change;
  const char *fault; // a part of the fault line the check must give
};

void copy_over(const fs::path &from, const fs::path &to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

const fault_case fault_cases[] = {
    {"an unknown key",
     [](const fs::path &p) {
       // The old text is read in full before write truncates the file. The file must end in a
       // newline, or the new key would join its last line.
       write(p / "problem.yaml", read(p / "problem.yaml") + "difficulty: 3\n");
     },
     "problem.yaml: unknown key difficulty"},
    {"an unknown limit",
     [](const fs::path &p) {
       // The two-space indentation puts the new key under limits, hence the name limits.stack in
       // the fault.
       replace_line(p / "problem.yaml", "  memory: 2048",
                    "  memory: 2048\n  stack: 512");
     },
     "unknown key limits.stack"},
    {"a tab in the indentation",
     [](const fs::path &p) {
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
       // The newline is part of the match, so the entry goes without leaving a blank line.
       replace_line(p / "problem.yaml", "rights_owner: The solvers project\n",
                    "");
     },
     "license \"cc by-sa\" needs a rights_owner"},
    {"a validator that accepts mangled input",
     [](const fs::path &p) {
       copy_over(programs / "lax_validator.cpp",
                 p / "input_validators/sum_validator/sum_validator.cpp");
     },
     "the input validators accept a copy with an extra token"},
    {"an input its validator refuses",
     [](const fs::path &p) {
       // Two spaces between the numbers make the input malformed, while the answer 3 is right, so
       // the fault lies in the input alone.
       write(p / "data/secret/01-small/03.in", "1  2\n");
       write(p / "data/secret/01-small/03.ans", "3\n");
     },
     "data/secret/01-small/03.in is refused: input_validators/sum_validator"},
    {"an input without an answer",
     [](const fs::path &p) { fs::remove(p / "data/secret/01-small/02.ans"); },
     "data/secret/01-small/02.in has no .ans"},
    {"a wrong answer file",
     [](const fs::path &p) {
       // One more than the true sum of 4000000000. The accepted submission brings it to light by
       // disagreeing with the file.
       write(p / "data/secret/02-large/01.ans", "4000000001\n");
     },
     "submissions/accepted/sum.cpp: WA at the 1.00 s limit on "
     "secret/02-large/01: expected 4000000001, got 4000000000"},
    {"a wrong answer among the accepted",
     [](const fs::path &p) {
       // A copy, not a move: the original still earns its verdict in wrong_answer, and only the
       // one among the accepted is misplaced.
       copy_over(p / "submissions/wrong_answer/sum_int.cpp",
                 p / "submissions/accepted/sum_int.cpp");
     },
     "submissions/accepted/sum_int.cpp: WA at the 1.00 s limit on "
     "secret/02-large/01"},
    {"a crashing one among the wrong answers",
     [](const fs::path &p) {
       // The program does fail, but by crashing, and a folder accepts only its own kind of
       // failure.
       fs::rename(p / "submissions/run_time_error/abort_negative.cpp",
                  p / "submissions/wrong_answer/abort_negative.cpp");
     },
     "submissions/wrong_answer/abort_negative.cpp: RTE"},
    {"a checker that accepts everything",
     [](const fs::path &p) {
       // Acceptance on some tests would be no more than a note, since a problem may have several
       // right answers; acceptance on all 5 means the checker never tells a wrong token from a
       // right one.
       copy_over(programs / "lax_checker.cpp",
                 p / "output_validators/sum_checker/sum_checker.cpp");
     },
     "a changed first token is accepted on 5 of 5 tests"},
    {"a checker that fails on an empty output",
     [](const fs::path &p) {
       // A checker that breaks down has not refused the output, so this is reported as a judge
       // error and not taken for a rejection.
       copy_over(programs / "crashing_checker.cpp",
                 p / "output_validators/sum_checker/sum_checker.cpp");
     },
     "judge error on an empty output"},
    {"a checker the validation does not use",
     [](const fs::path &p) {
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
       // The sample is a valid one, as 123456789 + 987654321 = 1111111110, so only the statement
       // is at fault. The .in file ends in a newline but the statement has a brace there, so the
       // match must not depend on the final newline.
       write(p / "data/sample/02.in", "123456789 987654321\n");
       write(p / "data/sample/02.ans", "1111111110\n");
       fs::path tex = p / "problem_statement/problem.en.tex";
       write(tex, read(tex) + "For example, \\texttt{123456789 987654321}.\n");
     },
     "problem.en.tex holds the input of data/sample/02"},
    {"a submission that does not compile",
     [](const fs::path &p) {
       // A program that can't be built earns no verdict, so it does not pass as a run-time error
       // either.
       copy_over(programs / "broken.cpp",
                 p / "submissions/run_time_error/abort_negative.cpp");
     },
     "abort_negative.cpp does not compile"},
};

// Every case starts from a fresh copy, so changes don't add up. The expected text has to be among
// the faults, not alone, since one change may cause several, and a failed case does not stop the
// rest.
TEST(PackageCheck, FindsEachFault) {
  for (const auto &c : fault_cases) {
    quick_copy copy;
    c.change(copy.dir());
    auto check = judge::check_package(copy.dir(), 4);
    std::string faults = joined(check.faults);
    EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": got\n"
                                                       << faults;
  }
}

TEST(PackageCheck, NeedsALowerCaseFolderName) {
  quick_copy copy("Sum_Two");
  auto check = judge::check_package(copy.dir(), 4);
  // Exactly one fault: apart from its name the copy is a good package. Being fatal, the assertion
  // also guards the access to faults[0].
  ASSERT_EQ(check.faults.size(), 1u) << joined(check.faults);
  EXPECT_NE(check.faults[0].find("folder name Sum_Two"), std::string::npos);
}

// ------------------------------------------------------------ comparison

TEST(PackageComparison, DefaultAndItsFlags) {
  struct row {
    const char *answer, *output;
    std::vector<std::string> flags;
    bool accepted;
  };
  // The flags are independent: space_change_sensitive alone still takes yes for Yes. With a
  // relative tolerance of 0.01, 100.5 for 100 is off by 0.5 / 100 = 0.005 and passes, while 102 is
  // off by 0.02 and fails. An output of 1.05 for 1 is off by 0.05, inside an absolute tolerance of
  // 0.1 but outside a relative one of 0.01. Tokens that are not numbers in the answer are still
  // compared as words, as in the last row.
  const row rows[] = {
      {"3\n", "3", {}, true},
      {"YES\n", "yes\n", {}, true},
      {"1 2\n", "1\n\n2  ", {}, true},
      {"1 2\n", "1 2 3\n", {}, false},
      {"1\n", "", {}, false},
      {"YES\n", "yes\n", {"case_sensitive"}, false},
      {"YES\n", "YES\n", {"case_sensitive"}, true},
      {"1 2\n", "1  2\n", {"space_change_sensitive"}, false},
      {"1 2\n", "1 2", {"space_change_sensitive"}, false},
      {"1 2\n", "1 2\n", {"space_change_sensitive"}, true},
      {"1 2\n", "1 2 3\n", {"space_change_sensitive"}, false},
      {" 1\n", "1\n", {"space_change_sensitive"}, false},
      {"Yes\n", "yes\n", {"space_change_sensitive"}, true},
      {"0.5\n", "0.5000001\n", {"float_tolerance", "1e-6"}, true},
      {"0.5\n", "0.51\n", {"float_tolerance", "1e-6"}, false},
      {"0.5\n", "half\n", {"float_tolerance", "1e-6"}, false},
      {"100\n", "100.5\n", {"float_relative_tolerance", "0.01"}, true},
      {"100\n", "102\n", {"float_relative_tolerance", "0.01"}, false},
      {"1\n", "1.05\n", {"float_absolute_tolerance", "0.1"}, true},
      {"1\n", "1.05\n", {"float_relative_tolerance", "0.01"}, false},
      {"abc 1\n", "ABC 1.0000001\n", {"float_tolerance", "1e-6"}, true},
  };
  for (const auto &r : rows) {
    auto result = judge::compare_by_default(r.answer, r.output, r.flags);
    EXPECT_EQ(result.accepted, r.accepted)
        << "answer \"" << r.answer << "\", output \"" << r.output << "\"";
    // A refusal must say why, while an accepted output need not carry a message.
    if (!result.accepted) {
      EXPECT_FALSE(result.message.empty());
    }
  }
  // A tolerance flag without its number is an error, just like an unknown flag, and not a silent
  // default.
  EXPECT_THROW(judge::compare_by_default("1", "1", {"float_tolerance"}),
               judge::package_error);
  EXPECT_THROW(judge::compare_by_default("1", "1", {"ignore_case"}),
               judge::package_error);
}

TEST(PackageMangling, CopiesDifferAndReachPastLimits) {
  const std::string input = "-5 8\n";
  auto copies = judge::mangled_inputs(input);
  std::map<std::string, std::string> by_what(copies.begin(), copies.end());
  // The map would merge copies with the same description, so equal sizes show that the
  // descriptions are distinct.
  EXPECT_EQ(by_what.size(), copies.size());
  for (const auto &[what, text] : copies) EXPECT_NE(text, input) << what;
  // Looking up a missing description yields an empty string, so a renamed copy fails the
  // comparison here instead of throwing.
  EXPECT_EQ(by_what["an extra token"], "-5 8\n1\n");
  EXPECT_EQ(by_what["a missing final newline"], "-5 8");
  // The input has a single line, so the blank line after the first one comes at the very end.
  EXPECT_EQ(by_what["a blank line after the first line"], "-5 8\n\n");
  // The minus sign is kept and the value falls below -2^63, about -9.2e18, so a reader using
  // 64-bit integers can't hold it.
  EXPECT_EQ(by_what["the first number past the 64-bit range"],
            "-10000000000000000005 8\n");
  EXPECT_EQ(by_what["every number made huge"],
            "-1" + std::string(30, '0') + " 1" + std::string(30, '0') + "\n");
  // Only the copies that change something: no newline to drop here.
  auto bare = judge::mangled_inputs("7");
  for (const auto &[what, text] : bare) EXPECT_NE(text, "7") << what;
  EXPECT_EQ(std::count_if(bare.begin(), bare.end(),
                          [](const auto &c) {
                            return c.first == "a missing final newline";
                          }),
            0);
}

} // namespace
