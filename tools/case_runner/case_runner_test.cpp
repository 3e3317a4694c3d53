// The case-table runner must pass matching runs and catch every kind of
// mismatch; a runner that only prints its verdicts could pass while broken.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "harness/process.hpp"

namespace {

// status is the runner's own exit code: the tests expect 0 when no case failed, 1 when some case
// failed and 2 when the table or an option cannot be used.
struct outcome {
  int status;
  std::string report;
};

// Runs the case runner on `table`, with /bin as the solver folder.
outcome run_table(const std::string &table, const std::string &solver) {
  std::string path = ::testing::TempDir() + "case_runner_test.cases";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the runner opens it.
  std::ofstream(path) << table;
  auto r =
      harness::run_program(std::vector<std::string>{TOOL_BIN_DIR "/case_runner",
                                                    "/bin", path, solver},
                           "");
  return {r.status, r.out};
}

TEST(CaseRunner, MatchingRunsPass) {
  // cat copies its input, so a case passes just when its decoded input and its decoded expected
  // output are the same bytes. In the last case a\x41\\x decodes to the four characters aA\x,
  // which the unescaped stdout section spells out directly.
  auto r = run_table("=== echo\n--- input\na b \nc\n--- stdout\na b \nc\n"
                     "=== no newline\n--- input\n--- stdout noeol\n\n"
                     "=== input without newline\n--- input noeol\nab\n"
                     "--- stdout noeol\nab\n"
                     "=== escaped input\n--- input escaped noeol\n"
                     "a\\x41\\\\x\n--- stdout noeol\naA\\x\n",
                     "cat");
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_NE(r.report.find("4 passed, 0 failed"), std::string::npos);
}

TEST(CaseRunner, MismatchesFail) {
  struct row {
    const char *what, *table, *solver, *report_part;
  } rows[] = {
      {"output", "=== t\n--- input\nab\n--- stdout\nac\n", "cat", "line 1"},
      {"missing trailing space", "=== t\n--- input\nab \n--- stdout\nab\n",
       "cat", "trailing space"},
      {"final newline", "=== t\n--- input\nab\n--- stdout noeol\nab\n", "cat",
       "standard output differs"},
      {"exit status", "=== t\n--- stdout\n", "false",
       "exit status 0, got exit status 1"},
      {"expected failure", "=== t\n--- stdout\n--- status 1\n", "true",
       "exit status 1, got exit status 0"},
      {"signal", "=== t\n--- stdout\n--- signal 6\n", "true", "signal 6"},
      {"an end the harness's rule forbids, though the table expects it",
       "=== t\n--- stdout\n--- status 1\n", "false",
       "no solver may end so: exit 1 without one message line"},
  };
  // In the last row false does exit with 1 as its table asks, yet it prints no message, so a
  // matching status alone must not pass.
  for (const auto &row : rows) {
    auto r = run_table(row.table, row.solver);
    EXPECT_EQ(r.status, 1) << row.what;
    EXPECT_NE(r.report.find(row.report_part), std::string::npos)
        << row.what << ":\n"
        << r.report;
  }
}

TEST(CaseRunner, OnlyRestrictsTheSolvers) {
  // Had the case run, cat would have printed nothing where "never" is expected and failed; zero in
  // both counts shows that it was left out.
  auto r = run_table("=== skipped\n--- only other\n--- stdout\nnever\n", "cat");
  EXPECT_EQ(r.status, 0) << r.report;
  EXPECT_NE(r.report.find("0 passed, 0 failed"), std::string::npos);
}

// The fuzz corpus: every input section, of every kind, decoded exactly as
// the solver reads it; each distinct input once; no file for a case
// without an input section.
TEST(CaseRunner, WritesEveryDistinctInput) {
  const std::string table = ::testing::TempDir() + "case_runner_inputs.cases";
  const std::string dir = ::testing::TempDir() + "case_runner_inputs";
  // Files of an earlier run would otherwise stay behind, and a leftover 00005 would break the last
  // check.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  // Six cases give four files: the second has no input section and the fourth repeats the first.
  // The blank line after the first "1 2" is not part of the input, as 00001 shows, while the empty
  // section of the last case does count as an input.
  std::ofstream(table) << "=== plain\n--- input\n1 2\n\n--- stdout\n"
                          "=== no input section\n--- stdout\n"
                          "=== no final newline\n--- input noeol\n1 2\n"
                          "--- stdout\n"
                          "=== the plain one again\n--- input\n1 2\n"
                          "--- stdout\nx\n"
                          "=== escaped\n--- input escaped noeol\n"
                          "5\\x00\\\\\n--- stdout\n"
                          "=== empty\n--- input\n--- stdout\n";
  auto r =
      harness::run_program(std::vector<std::string>{TOOL_BIN_DIR "/case_runner",
                                                    "--inputs", dir, table},
                           "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "4 inputs\n");
  auto read = [&](const char *name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read("00001"), "1 2\n");
  EXPECT_EQ(read("00002"), "1 2");
  // The length is given because the text holds a zero byte, at which a plain literal would end
  // after the 5.
  EXPECT_EQ(read("00003"), std::string("5\0\\", 3));
  EXPECT_EQ(read("00004"), "");
  EXPECT_FALSE(std::filesystem::exists(dir + "/00005"));
}

// --timeout limits each run: a solver that sleeps past it fails its case
// at once, one within it passes; a bad value is a usage error.
TEST(CaseRunner, TimeoutLimitsEachRun) {
  const std::string dir = ::testing::TempDir() + "case_runner_timeout";
  std::filesystem::create_directories(dir);
  // The script sleeps for the number of seconds it reads from its input, so each case sets its own
  // run time.
  std::ofstream(dir + "/nap") << "#!/bin/sh\nsleep \"$(cat)\"\n";
  // A new file is not executable; without this the runner could not start the script.
  std::filesystem::permissions(dir + "/nap", std::filesystem::perms::owner_all);
  const std::string table = dir + "/naps.cases";
  std::ofstream(table) << "=== short\n--- input\n0.05\n--- stdout\n"
                          "=== long\n--- input\n30\n--- stdout\n";
  auto run = [&](std::vector<std::string> options) {
    std::vector<std::string> argv = {TOOL_BIN_DIR "/case_runner"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.insert(argv.end(), {dir, table, "nap"});
    return harness::run_program(argv, "", 60);
  };
  for (const auto &options : std::vector<std::vector<std::string>>{
           {"--timeout", "1"}, {"--timeout=1"}}) {
    auto r = run(options);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("FAIL nap: long"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("timed out after 1.0 s"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 passed, 1 failed"), std::string::npos) << r.out;
    // Ten seconds lies between the 1 s limit and the 30 s nap, so a runner that waits for the nap
    // to end fails here.
    EXPECT_LT(r.seconds, 10) << "the limit was not applied";
  }
  // Neither 1e3 nor 86401 passes although both are above 0: exponents are refused and there is an
  // upper bound.
  for (const char *bad : {"0", "-1", "1e3", "86401", "x"}) {
    auto r = run({"--timeout", bad});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("--timeout wants a number above 0"), std::string::npos)
        << r.err;
  }
}

TEST(CaseRunner, MalformedTableIsAnError) {
  // In turn: an input section with no stdout section, text before the first case header, and an
  // unknown escape.
  EXPECT_EQ(run_table("=== t\n--- input\n", "cat").status, 2);
  EXPECT_EQ(run_table("stray\n", "cat").status, 2);
  EXPECT_EQ(
      run_table("=== t\n--- input escaped\n\\q\n--- stdout\n", "cat").status,
      2);
}

} // namespace
