// The stress tool's verdict must say no more than it checked: it fails on
// a disagreement, on an answer nothing could be compared with and on a
// time-out of a solver that is not a slow revision, and names the cause.
// Its command line is strict, and one seed gives one report whatever the
// number of jobs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/process.hpp"
#include "tests/stress/stress_run.hpp"

namespace {

using tests::read_file;
using tests::stress;

// The names are fixed, so two tests that ask for the same name get the same file: plain.txt and
// hang.sh are each written by more than one test. Every user therefore writes its file afresh
// before relying on it.
std::string temp_path(const std::string &name) {
  return ::testing::TempDir() + "stress_test_" + name;
}

// A solver that never answers: it sleeps until the time limit kills it.
std::string hanging_solver() {
  // `exec` turns the shell into the sleep, so the process the tool started is the one that sleeps
  // and killing it leaves no child behind. The 60 seconds must stay well above the time limits the
  // tests pass, which run from 0.05 to 2.
  std::string path = temp_path("hang.sh");
  // The stream is a temporary, closed at the end of this statement. That matters: Linux refuses to
  // execute a file that is still open for writing.
  std::ofstream(path) << "#!/bin/sh\nexec sleep 60\n";
  chmod(path.c_str(), 0755);
  return path;
}

// Trailing newlines are skipped first, so a text that is empty or all newlines gives "". For
// "a\nb\n", `end` is 2 and `start` is 1, and the result is the one character from index 2, "b".
std::string last_line(const std::string &text) {
  auto end = text.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  auto start = text.rfind('\n', end);
  // With a single line there is no earlier newline and `start` is npos, so the line begins at 0:
  // for "OK\n", `end` is 1 and the length is 1 - 0 + 1 = 2.
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// The word after `marker` in a report line.
std::string after(const std::string &text, const std::string &marker) {
  // A space ends the word, so a saved path is read back whole only if the temporary directory has
  // no space in its name.
  return tests::text_after(text, marker, " ;,\n");
}

// One run of the tool and what its standard output must show. `what` only labels a failure;
// `status` is the tool's exit status.
struct verdict_case {
  const char *what;
  std::vector<std::string> args;
  int status;
  // Each text of `in_last_line` must be in the verdict line and each of `in_report` anywhere in
  // the output, while those of `nowhere` must be missing from all of it, verdict included.
  std::vector<std::string> in_last_line, in_report, nowhere;
};

// Each row swaps in a solver that is wrong, fails or hangs, or asks for cases beyond the brute
// force, then checks that the verdict names that cause and that no other cause is mentioned.
TEST(Stress, NamesEveryCauseOfFailure) {
  const std::string hang = hanging_solver(), broken = BROKEN_PATH;
  // The `nowhere` texts are chosen so that the expected verdict does not contain them: "pick_walk
  // disagrees" is not part of "pick_walk_2 disagrees", because "_2" stands between. Where a row
  // expects "in 3 runs", the number follows from its `--cases 3` with a replacement that hangs
  // every time, so the two change together.
  const std::vector<verdict_case> table = {
      {"disagreement",
       {"removal_walk", "--cases", "40", "--seed", "3", "--replace",
        "pick_walk_2=" + broken},
       1,
       {"FAILED: pick_walk_2 disagrees"},
       {"expected (brute force)"},
       {"pick_walk disagrees", "timed out", "not compared"}},
      {"a failed run is a disagreement",
       {"removal_walk", "--cases", "3", "--replace", "pick_walk_2=/bin/false"},
       1,
       {"FAILED: pick_walk_2 disagrees"},
       {"<exit status 1: >"},
       {"not compared"}},
      {"reference time-out on small cases",
       {"removal_walk", "--cases", "3", "--timeout", "0.2", "--replace",
        "pick_walk=" + hang},
       1,
       {"FAILED: pick_walk (reference) timed out"},
       {"pick_walk (reference) timed out in 3 runs"},
       {"disagrees", "not compared"}},
      {"reference time-out on large cases, the other answer unchecked",
       {"sink_groups", "--size", "large", "--cases", "2", "--timeout", "1",
        "--replace", "sink_groups=" + hang},
       1,
       {"FAILED: 2 cases not compared; sink_groups (reference) timed out"},
       {"sink_groups_2: 2 answers not compared"},
       {"disagrees"}},
      {"only a slow revision finished",
       {"ships", "--size", "large", "--cases", "2", "--timeout", "2",
        "--replace", "fleet_count=" + hang, "--replace", "ship_count=" + hang,
        "--replace", "ship_count_3=" + hang},
       1,
       {"FAILED: 2 cases not compared; fleet_count (reference) timed out; "
        "ship_count (alternative) timed out"},
       {"ship_count_2: 2 answers not compared"},
       {"disagrees"}},
      {"a solver that reads the field as the other family does",
       {"ships", "--cases", "100", "--seed", "5", "--replace",
        std::string("fleet_count=") + SOLVER_BIN_DIR + "/ship_count"},
       1,
       {"FAILED: fleet_count disagrees"},
       {"expected (brute force)"},
       {"ship_count disagrees", "not compared"}},
      {"a single solver beyond the brute force",
       {"move_direction", "--size", "large", "--cases", "2"},
       1,
       {"FAILED: 2 cases not compared"},
       {},
       {"disagrees", "timed out"}},
      {"a slow revision timing out is listed, not failed",
       {"weighted_centre", "--cases", "3", "--timeout", "0.2", "--replace",
        "meeting_point=" + hang},
       0,
       {"OK: every answer checked"},
       {"meeting_point (slow revision) is slow: out of time in 3 runs"},
       {"FAILED"}},
  };
  for (const auto &row : table) {
    auto args = row.args;
    // These options are added to every row, so a row must not bring its own `--jobs` or `--save`.
    args.insert(args.end(), {"--jobs", "4", "--save", temp_path("causes")});
    auto r = stress(args);
    SCOPED_TRACE(row.what);
    EXPECT_EQ(r.status, row.status) << r.out << r.err;
    std::string last = last_line(r.out);
    for (const auto &text : row.in_last_line)
      EXPECT_NE(last.find(text), std::string::npos) << last;
    for (const auto &text : row.in_report)
      EXPECT_NE(r.out.find(text), std::string::npos) << r.out;
    for (const auto &text : row.nowhere)
      EXPECT_EQ(r.out.find(text), std::string::npos) << r.out;
  }
}

// Uses the seed and case count of the first row above, which are known to make the replaced solver
// disagree, and checks that the file named in the report really holds a failing input.
TEST(Stress, SavesTheInputOfTheFirstDisagreement) {
  std::string dir = temp_path("broken");
  // Clears what an earlier run of the test may have left, so that a file found here was saved by
  // this run.
  std::filesystem::remove_all(dir);
  auto r = stress({"removal_walk", "--cases", "40", "--seed", "3", "--replace",
                   std::string("pick_walk_2=") + BROKEN_PATH, "--save", dir});
  EXPECT_EQ(r.status, 1) << r.out;
  std::string saved = after(r.out, "input saved to ");
  ASSERT_FALSE(saved.empty()) << r.out;
  std::ifstream file(saved);
  long long n = 0;
  // Only the first number of the input is read; it is enough to tell whether the case is one the
  // broken solver gets wrong.
  ASSERT_TRUE(file >> n) << saved;
  // An even `n` from 4 up is accepted: 4 and 10 pass, while 2 and 5 would mean that the saved
  // input is not the failing one.
  EXPECT_TRUE(n >= 4 && n % 2 == 0) << "the saved case is not one it miscounts";
}

// A bad command line must end with status 2, an empty standard output and a message on standard
// error that starts with "stress: " and contains the row's text.
TEST(Stress, RejectsBadCommandLines) {
  // A readable file for `--stderr`, so that the `--judge` rows fail for the reason they name and
  // not because the file cannot be read.
  const std::string plain_file = temp_path("plain.txt");
  std::ofstream(plain_file) << "not a program\n";
  chmod(plain_file.c_str(), 0644);
  // The seed rows sit at the edge of a signed 64-bit number, whose largest value is
  // 9223372036854775807. The last seed drawn is seed + cases - 1: starting there with 2 cases
  // would need ...808, and ...800 with the 100 cases used when `--cases` is absent would need
  // ...899. Both are refused before any case runs, though each seed by itself is in range.
  const std::vector<std::pair<std::vector<std::string>, std::string>> table = {
      {{}, "no problem named"},
      {{"no_such_problem"}, "unknown problem no_such_problem"},
      {{"trees", "ships"}, "more than one problem"},
      {{"trees", "--frobnicate"}, "unknown option --frobnicate"},
      {{"trees", "--cases"}, "--cases needs a value"},
      {{"trees", "--cases", "5x"}, "--cases wants a whole number"},
      {{"trees", "--cases", "0"}, "--cases wants a whole number"},
      {{"trees", "--cases", "-3"}, "--cases wants a whole number"},
      {{"trees", "--cases", "1000001"}, "--cases wants a whole number"},
      {{"trees", "--cases", "2", "--cases", "3"}, "--cases is given twice"},
      {{"trees", "--seed", "-1"}, "--seed wants a whole number"},
      {{"trees", "--seed", "9223372036854775808"}, "--seed wants"},
      {{"trees", "--seed", "99999999999999999999"}, "--seed wants"},
      {{"trees", "--seed", " 7"}, "--seed wants"},
      {{"trees", "--seed", "9223372036854775807", "--cases", "2"},
       "would draw seeds up to 9223372036854775808, past the largest seed"},
      {{"trees", "--seed", "9223372036854775800"},
       "with 100 cases would draw seeds up to 9223372036854775899"},
      {{"trees", "--timeout", "0"}, "--timeout wants a number above 0"},
      {{"trees", "--timeout", "1e3"}, "--timeout wants"},
      {{"trees", "--timeout", "nan"}, "--timeout wants"},
      {{"trees", "--timeout", "2."}, "--timeout wants"},
      {{"trees", "--timeout", "86401"}, "--timeout wants"},
      {{"trees", "--minutes", "0"}, "--minutes wants"},
      {{"trees", "--jobs", "0"}, "--jobs wants a whole number"},
      {{"trees", "--jobs", "2x"}, "--jobs wants a whole number"},
      {{"trees", "--size", "huge"}, "--size wants small, medium or large"},
      {{"trees", "--save", ""}, "--save wants a directory"},
      {{"trees", "--shrink-seconds", "0"}, "--shrink-seconds wants a number"},
      {{"trees", "--shrink-seconds", "1m"}, "--shrink-seconds wants"},
      {{"trees", "--no-shrink=yes"}, "--no-shrink takes no value"},
      {{"trees", "--no-shrink", "--no-shrink"}, "--no-shrink is given twice"},
      {{"trees", "--no-shrink", "--shrink-seconds", "5"},
       "--shrink-seconds does not go with --no-shrink"},
      {{"ships", "--replace", "nosuch=/bin/true"},
       "nosuch is not a solver of ships"},
      {{"ships", "--replace", "pick_walk=/bin/true"},
       "pick_walk is not a solver of ships"},
      {{"ships", "--replace", "fleet_count"}, "--replace wants NAME=PATH"},
      {{"ships", "--replace", "fleet_count=/bin/true", "--replace",
        "fleet_count=/bin/false"},
       "names fleet_count twice"},
      {{"--list", "--readme-table"}, "does not go with"},
      {{"--list", "--format", "csv"}, "--format wants text or tsv"},
      {{"trees", "--format", "tsv"}, "--format goes with --list only"},
      {{"--judge", "fleet_count"}, "one of --status N and --signal N"},
      {{"--judge", "fleet_count", "--status", "0"}, "--stderr FILE"},
      {{"--judge", "fleet_count", "--status", "0", "--signal", "6", "--stderr",
        plain_file},
       "one of --status N and --signal N"},
      {{"--judge", "ships", "--status", "0", "--stderr", plain_file},
       "unknown solver ships"},
      {{"--judge", "fleet_count", "--status", "256", "--stderr", plain_file},
       "--status wants a whole number from 0 to 255"},
      {{"--judge", "fleet_count", "--signal", "0", "--stderr", plain_file},
       "--signal wants a whole number from 1 to 64"},
      {{"--judge", "fleet_count", "--status", "0", "--stderr", "/no/such"},
       "cannot read /no/such"},
      {{"--judge", "fleet_count", "--status", "0", "--stderr", "/tmp"},
       "cannot read /tmp"},
      {{"--judge", "fleet_count", "ships", "--status", "0", "--stderr",
        plain_file},
       "--judge takes no problem"},
      {{"ships", "--status", "0"}, "--status goes with --judge only"},
      {{"--list", "--judge", "fleet_count"}, "does not go with"}};
  for (const auto &[args, message] : table) {
    auto r = stress(args);
    std::string shown;
    // The quotes make arguments such as "" and " 7" visible in a failure message.
    for (const auto &a : args) shown += " '" + a + "'";
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    // `rfind` with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The same test is used throughout this file.
    EXPECT_EQ(r.err.rfind("stress: ", 0), 0u) << shown << ": " << r.err;
    EXPECT_NE(r.err.find(message), std::string::npos) << shown << ": " << r.err;
  }
}

TEST(Stress, TakesOptionsInAnyOrder) {
  // `--help` wins even after a value that would be refused on its own: "5x" alone ends with status
  // 2, as the table above has it.
  auto help = stress({"trees", "--cases", "5x", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: stress", 0), 0u) << help.out;
  // This list is kept by hand; an option added to the tool is checked for in the help only once it
  // is added here.
  for (const char *option :
       {"--cases", "--seed", "--size", "--timeout", "--jobs", "--minutes",
        "--save", "--shrink-seconds", "--no-shrink", "--replace", "--list",
        "--format", "--judge", "--status", "--signal", "--stderr",
        "--readme-table"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;

  // A run option before `--list` is accepted, and with no problem named the list covers every
  // problem of the manifest.
  auto list = stress({"--seed", "3", "--list"});
  EXPECT_EQ(list.status, 0) << list.err;
  for (const std::string &problem : harness::problem_names())
    EXPECT_NE(list.out.find(problem + ":"), std::string::npos) << problem;
  // A problem named after `--list` narrows the list to that one, which is why "ships:" must be
  // missing.
  auto one = stress({"--list", "trees"});
  EXPECT_EQ(one.out.rfind("trees: tree_contains (reference)", 0), 0u)
      << one.out;
  EXPECT_EQ(one.out.find("ships:"), std::string::npos) << one.out;

  // Mixes the forms `--name=value` and `--name value` and puts the problem between options. Two
  // cases from seed 5 use seeds 5 and 6, hence "5..6".
  auto run = stress({"--cases=2", "--jobs", "2", "removal_walk", "--seed=5",
                     "--save", temp_path("order")});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out.rfind("stress removal_walk: 2 cases, seeds 5..6, ", 0), 0u)
      << run.out;
}

// The manifest as scripts read it: a header, then one line of seven
// tab-separated fields per solver, its allowed ends as the manifest writes
// them and its rank as the truth, in manifest order.
TEST(Stress, ListsTheSolversForScripts) {
  auto all = stress({"--list", "--format", "tsv"});
  ASSERT_EQ(all.status, 0) << all.err;
  std::istringstream lines(all.out);
  std::string line;
  // Takes the header off the stream, so that `rows` below holds solvers only and its indexes match
  // those of the manifest.
  std::getline(lines, line);
  EXPECT_EQ(line, "problem\tsolver\trole\tfamily\tfolder\tends\ttruth");
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  const auto &entries = harness::manifest();
  // This has to stop the test on a mismatch, since the loop below indexes `entries` by the
  // position in `rows`.
  ASSERT_EQ(rows.size(), entries.size()) << all.out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto &e = entries[i];
    // The rank may be absent, for a role that never serves as the truth; the field is then written
    // as "-".
    auto rank = harness::truth_rank(e.role);
    EXPECT_EQ(rows[i], e.problem + "\t" + e.name + "\t" +
                           std::string(harness::name_of(e.role)) + "\t" +
                           e.family + "\t" + e.folder + "\t" +
                           std::string(harness::name_of(e.ends)) + "\t" +
                           (rank ? std::to_string(*rank) : "-"));
  }
  // What the scripts rely on: the assertion solvers, the flawed revision
  // never the truth, and one best truth per problem, its reference.
  EXPECT_NE(all.out.find("\tpick_walk\t"), std::string::npos);
  for (const auto &row : rows) {
    // There is no tab after the name here, so pick_walk_2 is matched as well as pick_walk. The
    // test for tree_embed_2 below has the closing tab and matches that name alone.
    if (row.find("\tpick_walk") != std::string::npos) {
      EXPECT_NE(row.find("\tassertion\t"), std::string::npos) << row;
    }
    if (row.find("\ttree_embed_2\t") != std::string::npos) {
      // The truth is the last field, so a row ending in a tab and "-" has no rank.
      EXPECT_EQ(row.substr(row.size() - 2), "\t-") << row;
    }
  }
  for (const auto &problem : harness::problem_names()) {
    int best = 0;
    // Adds 1 for each row of this problem that ends in a tab and "0", the best rank. The tab after
    // the problem name keeps a longer name with the same beginning from being counted, and the tab
    // before the "0" does the same for a rank such as 10.
    for (const auto &row : rows)
      best += row.rfind(problem + "\t", 0) == 0 &&
              row.substr(row.size() - 2) == "\t0";
    EXPECT_EQ(best, 1) << problem;
  }
  auto one = stress({"--format=tsv", "--list", "removal_walk"});
  EXPECT_EQ(one.status, 0) << one.err;
  // Three line ends: the header and the two solvers of removal_walk.
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 3) << one.out;
  EXPECT_EQ(one.out.find("\nships\t"), std::string::npos) << one.out;
}

// One run's end judged by the harness's rule: the verdict line, and exit
// status 0 for an allowed end, 1 for a fault.
TEST(Stress, JudgesHowARunEnded) {
  // The report of a failed assertion without the program name that opens it. Rows put a name in
  // front, so the same text can be tried as the solver's own report or as one from another
  // program.
  const std::string report =
      ": pick_walk_2.cpp:22: int32_t find(const sequence&, int32_t): "
      "Assertion `false' failed.\n";
  // `end` and `number` form the option handed to `--judge`, and `err` is what the judged run left
  // on standard error. `status` is the exit status expected of the tool, not of the judged run.
  struct row {
    const char *solver, *end, *number;
    std::string err;
    int status;
    const char *line_start;
  };
  // Neighbouring rows differ in one point. "total edjes in kun = 17" is allowed for tree_embed but
  // not for tree_contains, and not with a second line or without its number; the odd spelling is
  // matched as it stands. Signal 6 is accepted for pick_walk_2 with its own report, but refused
  // for pick_walk with the report of pick_walk_2 and for fleet_count even with its own name. The
  // last literal is split because "\x01b" would be read as a single hex escape.
  const row table[] = {
      {"fleet_count", "--status", "0", "", 0, "ok: answered"},
      {"tree_embed", "--status", "0", "total edjes in kun = 17\n", 0,
       "ok: answered"},
      {"tree_contains", "--status", "0", "total edjes in kun = 17\n", 1,
       "fault: exit 0 with standard error: total edjes"},
      {"tree_embed", "--status", "0", "total edjes in kun = 17\nmore\n", 1,
       "fault: exit 0 with standard error"},
      {"tree_embed", "--status", "0", "total edjes in kun = \n", 1,
       "fault: exit 0 with standard error"},
      {"fleet_count", "--status", "1", "fleet_count: field height 9 is bad\n",
       0, "ok: rejected: fleet_count: field height 9"},
      {"fleet_count", "--status", "1", "ship_count: field height 9 is bad\n", 1,
       "fault: exit 1 without one message line: ship_count"},
      {"fleet_count", "--status", "1", "fleet_count: a\nfleet_count: b\n", 1,
       "fault: exit 1 without one message line"},
      {"fleet_count", "--status", "1", "fleet_count: no newline", 1,
       "fault: exit 1 without one message line"},
      {"fleet_count", "--status", "1", "", 1,
       "fault: exit 1 without one message line: (nothing)"},
      {"fleet_count", "--status", "2", "fleet_count: usage\n", 1,
       "fault: exit status 2"},
      {"pick_walk_2", "--signal", "6", "pick_walk_2" + report, 0,
       "ok: failed assertion: pick_walk_2: pick_walk_2.cpp:22:"},
      {"pick_walk", "--signal", "6", "pick_walk_2" + report, 1,
       "fault: killed by signal 6 without its assertion report"},
      {"fleet_count", "--signal", "6", "fleet_count" + report, 1,
       "fault: killed by signal 6"},
      {"pick_walk_2", "--signal", "11", "", 1, "fault: killed by signal 11"},
      {"pick_walk_2", "--status", "1",
       "==1==ERROR: AddressSanitizer: heap-buffer-overflow\n", 1,
       "fault: sanitizer report: ==1==ERROR: AddressSanitizer"},
      {"fleet_count", "--status", "0",
       "a\x01"
       "b\n",
       1, "fault: exit 0 with standard error: a\\x01b"},
  };
  const std::string err_file = temp_path("judged_stderr");
  for (const auto &r : table) {
    // Each row overwrites the file, and the temporary stream closes it before the tool reads it.
    std::ofstream(err_file, std::ios::binary) << r.err;
    auto run =
        stress({"--judge", r.solver, r.end, r.number, "--stderr", err_file});
    SCOPED_TRACE(std::string(r.solver) + " " + r.end + " " + r.number +
                 ", standard error: " + r.err);
    EXPECT_EQ(run.status, r.status) << run.out << run.err;
    EXPECT_EQ(run.out.rfind(r.line_start, 0), 0u) << run.out;
    // The verdict stays on one line even when the judged standard error has several.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    // A fault is a verdict and not an error of the tool, so it goes to standard output and nothing
    // is written here.
    EXPECT_EQ(run.err, "");
  }
}

// The runs below put the tool itself under limits of the platform; under
// AddressSanitizer, which reserves terabytes of address space and must be
// loaded first, they cannot run.
bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  // Settled when this file is compiled, so it tells how the test itself was built.
  return true;
#else
  return false;
#endif
}

// An executable file that writes `script` as a shell script.
std::string script(const std::string &name, const std::string &body) {
  std::string path = temp_path(name);
  // The temporary stream is closed here, before the file is made executable and run.
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  chmod(path.c_str(), 0755);
  return path;
}

// A solver that cannot start stops the tool with exit status 2 and the one
// line "stress: could not start PATH: REASON", before it compares or
// reports anything: whether found so before the run (a missing file, one
// that may not be run) or by the run itself (exec or fork failing).
TEST(Stress, StopsWhenASolverCannotStart) {
  // Two ways to be unfit: `plain` lacks the execute permission, while `garbage` has it but is in
  // no format the system can execute, so it passes a check of permissions and fails only in exec.
  const std::string plain = temp_path("plain.txt"), garbage = temp_path("junk");
  std::ofstream(plain) << "not a program\n";
  chmod(plain.c_str(), 0644);
  std::ofstream(garbage) << std::string("\x7f\x01\x02junk", 7);
  chmod(garbage.c_str(), 0755);
  // The tool's own pick_walk, expected in the message of the row that replaces nothing.
  const std::string pick_walk = std::string(SOLVER_BIN_DIR) + "/pick_walk";
  // `replacement` goes to `--replace`, and an empty one leaves the tool's own solver in place.
  // `path` and `reason` make up the expected message.
  struct row {
    std::vector<std::string> before; // what starts the tool
    std::string replacement, path, reason;
  };
  // The last row starts the tool through env, so that the preloaded library acts on the tool and
  // not on this test. The ASAN_OPTIONS setting lets a tool built with AddressSanitizer start
  // although another library is loaded ahead of its runtime.
  const std::vector<row> table = {
      {{}, "/no/such/file", "/no/such/file", "No such file or directory"},
      {{}, plain, plain, "Permission denied"},
      {{}, "/tmp", "/tmp", "Permission denied"},
      {{}, garbage, garbage, "Exec format error"},
      {{"/usr/bin/env", "LD_PRELOAD=" FORK_FAILS_PATH,
        "ASAN_OPTIONS=verify_asan_link_order=0"},
       "",
       pick_walk,
       "Resource temporarily unavailable"},
  };
  for (const auto &r : table) {
    SCOPED_TRACE(r.path);
    std::vector<std::string> argv = r.before;
    // The tool comes after whatever starts it, so the command is built here and handed to
    // `run_program`; `stress` would put the tool first.
    argv.insert(argv.end(), {STRESS_PATH, "removal_walk", "--cases", "5",
                             "--jobs", "2", "--save", temp_path("start")});
    if (!r.replacement.empty())
      argv.insert(argv.end(), {"--replace", "pick_walk=" + r.replacement});
    auto run = harness::run_program(argv, "", 60);
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_EQ(run.out, "");
    // The whole of standard error is compared, so two jobs that meet the same failure must still
    // give one message.
    EXPECT_EQ(run.err,
              "stress: could not start " + r.path + ": " + r.reason + "\n");
  }
}

// A solver that floods a stream ends its run at the output limit; the tool
// reports it as that solver's failed run, naming the limit, without
// holding the flood in memory.
TEST(Stress, AFloodIsAFailedRunAtTheOutputLimit) {
  if (sanitized()) GTEST_SKIP() << "an address-space cap";
  // The endless zeros go to standard error, and `exec` makes cat the very process that the tool
  // has to stop.
  auto flood = script("flood.sh", "exec cat /dev/zero >&2");
  // The cap is 4 GiB of address space (4294967296 bytes), ample for two jobs held to 64 MiB a
  // stream, but not for a tool that kept all of an endless flood. Such a tool would run out of
  // memory, which the check for "bad_alloc" at the end looks for.
  auto run = harness::run_program(
      std::vector<std::string>{"prlimit", "--as=4294967296", STRESS_PATH,
                               "removal_walk", "--cases", "2", "--jobs", "2",
                               "--replace", "pick_walk=" + flood, "--save",
                               temp_path("flood")},
      "", 120);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("pick_walk disagrees in 2 cases"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("      <output limit of 64 MiB passed on standard "
                         "error>\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(last_line(run.out), "FAILED: pick_walk disagrees");
  EXPECT_EQ(run.err.find("bad_alloc"), std::string::npos) << run.err;
}

// What the platform gives the tool: closed standard streams, a report
// that cannot be written, few descriptors, too little address space for
// its threads. Each ends as a user would expect, in one line.
TEST(Stress, HoldsUpUnderWhatThePlatformGives) {
  // The quotes are for the shell that runs these commands.
  const std::string args = std::string("'") + STRESS_PATH +
                           "' removal_walk --save '" + temp_path("platform") +
                           "'";
  auto shell = [](const std::string &command) {
    return harness::run_program(
        std::vector<std::string>{"/bin/sh", "-c", command}, "", 120);
  };
  const std::string four = args + " --cases 4 --jobs 2";
  // The ordinary run, whose report is the measure for the one below with standard input closed.
  auto plain = shell(four + " </dev/null");
  ASSERT_EQ(plain.status, 0) << plain.err;
  // With descriptor 0 closed, the next file or pipe the tool opens may be given that number. The
  // report must come out the same all the same.
  auto no_input = shell(four + " <&-");
  EXPECT_EQ(no_input.status, 0) << no_input.err;
  EXPECT_EQ(no_input.out, plain.out);
  // A closed standard output counts as a wish for no report, so the run succeeds without a
  // complaint. /dev/full below is different: it accepts the open and fails each write, which has
  // to be reported.
  auto no_output = shell(four + " >&-");
  EXPECT_EQ(no_output.status, 0) << no_output.err;
  EXPECT_EQ(no_output.err.find("stress: "), std::string::npos) << no_output.err;
  for (const std::string &command :
       {four + " >/dev/full",
        std::string(STRESS_PATH) + " --list >/dev/full"}) {
    auto full = shell(command);
    EXPECT_EQ(full.status, 2) << command;
    // Only the last line is compared, since progress may come before it on standard error.
    EXPECT_EQ(last_line(full.err),
              "stress: cannot write the report: No space left on device")
        << full.err;
  }
  // Every run's descriptors are closed again, time-outs included.
  auto hang = hanging_solver();
  // Forty cases run one after another under a limit of 40 open descriptors. Losing even one per
  // run would use up the limit before the end, as the standard streams already take three.
  auto few =
      shell("prlimit --nofile=40 " + args +
            " --cases 40 --jobs 1 --timeout 0.05 --replace pick_walk=" + hang);
  EXPECT_EQ(few.status, 1) << few.err;
  EXPECT_EQ(
      last_line(few.out).rfind("FAILED: pick_walk (reference) timed out", 0),
      0u)
      << few.out << few.err;
  for (const char *fault : {"could not start", "Too many open files"})
    EXPECT_EQ((few.out + few.err).find(fault), std::string::npos) << few.err;
  // A plain return and not a skip, because the checks above have already run and hold for a
  // sanitized build too.
  if (sanitized()) return;
  // The cap is 300 million bytes. A hundred threads with the usual 8 MiB of stack each would
  // reserve about 800 MiB, so starting them fails part of the way through.
  auto threads =
      shell("prlimit --as=300000000 " + args + " --cases 200 --jobs 100");
  EXPECT_EQ(threads.status, 2) << threads.err;
  EXPECT_EQ(threads.out, "");
  EXPECT_EQ(threads.err, "stress: cannot start a worker thread (Resource "
                         "temporarily unavailable); lower --jobs\n");
}

// A failing case at the last seed the tool takes reruns from the command
// its report ends with.
TEST(Stress, TheLastSeedsRerun) {
  // Two cases from ...806 end at ...807, the largest signed 64-bit number, so stepping to a seed
  // after the last one would overflow. The hanging reference makes both cases fail, and the first
  // failure is at ...806.
  auto run =
      stress({"removal_walk", "--seed", "9223372036854775806", "--cases", "2",
              "--timeout", "0.2", "--replace", "pick_walk=" + hanging_solver(),
              "--save", temp_path("last_seeds")});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("seeds 9223372036854775806..9223372036854775807"),
            std::string::npos)
      << run.out;
  std::string rerun = tests::text_after(run.out, "alone: ");
  ASSERT_NE(rerun.find("--seed 9223372036854775806 --cases 1"),
            std::string::npos)
      << run.out;
  // The command is taken from the report as printed and run by a shell, as a user would paste it,
  // with only the directory for saved inputs added.
  auto again = harness::run_program(
      std::vector<std::string>{
          "/bin/sh", "-c", rerun + " --save '" + temp_path("last_seeds") + "'"},
      "", 60);
  // Status 1 means that the failure was found again; a command line the tool refuses would give 2.
  EXPECT_EQ(again.status, 1) << again.err;
}

// An interrupt ends the tool and every solver it was running: the solvers
// lead process groups of their own, which a Ctrl-C does not reach.
TEST(Stress, AnInterruptLeavesNoSolverRunning) {
  const std::string pids = temp_path("interrupt.pids");
  // The script appends to this file, so lines left from an earlier run would count as solvers
  // already started.
  std::remove(pids.c_str());
  // `$$` is the shell's process id, and `exec` keeps it for the sleep, so the number written is
  // that of the process to look for later.
  auto hang =
      script("interrupt.sh", "echo $$ >> '" + pids + "'\nexec sleep 60");
  std::vector<std::string> args = {STRESS_PATH, "removal_walk",
                                   "--cases",   "4",
                                   "--jobs",    "2",
                                   "--replace", "pick_walk=" + hang,
                                   "--save",    temp_path("interrupt")};
  // These pointers lead into the strings of `args`, which must stay unchanged until the tool has
  // been spawned. The null pointer added last marks the end of the list.
  std::vector<char *> argv;
  for (auto &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The tool is spawned directly because the test needs its process id while it is still running,
  // to send it the signal.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t tool = 0;
  ASSERT_EQ(
      posix_spawn(&tool, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // Counts finished lines, so a solver counts as started only when its process id has been written
  // out in full.
  auto started = [&] {
    std::string text = read_file(pids);
    return std::count(text.begin(), text.end(), '\n');
  };
  // Waits for up to 500 times 10 ms, about 5 seconds. Two solvers are expected because there are
  // two jobs and neither solver ends by itself in that time.
  for (int i = 0; i < 500 && started() < 2; ++i) usleep(10000);
  ASSERT_EQ(started(), 2) << "the solvers did not start";
  // The signal goes to the tool's process alone, so it is left to the tool to end the solvers.
  kill(tool, SIGINT);
  int status = 0;
  waitpid(tool, &status, 0);
  // The tool has to die of the signal itself and not exit with a status of its own, so that
  // whoever started it can see that it was interrupted.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  // Gone, or a zombie waiting for its new parent to reap it.
  auto running = [](pid_t pid) {
    // The line reads like "123 (sleep) S 1 ...", with the state letter two characters after the
    // closing bracket begins: here 'S', so still running. If the file cannot be read, the process
    // is gone.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    auto state = line.find(") ");
    return state != std::string::npos && line[state + 2] != 'Z';
  };
  std::istringstream lines(read_file(pids));
  for (pid_t pid; lines >> pid;) {
    bool ended = false;
    // Looks for up to 200 times 10 ms, about 2 seconds for each solver, as a killed process may
    // take a moment to disappear.
    for (int i = 0; i < 200 && !ended; ++i, usleep(10000))
      ended = !running(pid);
    EXPECT_TRUE(ended) << "solver " << pid << " still runs";
    // Ends a solver that was left over, so that a failed test does not leave it sleeping.
    if (!ended) kill(pid, SIGKILL);
  }
}

// Cases are drawn from per-case seeds and merged independently of the
// order in which they finish: the report and the saved input do not
// depend on the number of jobs. (The trees run leaves the shrinking of
// its documented difference to shrink_test, which compares its reports
// for two numbers of jobs; here it would cost most of the time.)
TEST(Stress, OneSeedGivesOneReportForAnyNumberOfJobs) {
  // Both runs save to the same directory, so a path printed in the report cannot make the two
  // texts differ.
  auto trees = [](const char *jobs) {
    return stress({"trees", "--seed", "1", "--cases", "200", "--jobs", jobs,
                   "--save", temp_path("jobs"), "--no-shrink"});
  };
  auto one = trees("1"), eight = trees("8");
  // A flawed revision that differs as documented is reported but does not fail the run.
  EXPECT_EQ(one.status, 0) << one.out;
  EXPECT_NE(one.out.find("tree_embed_2 (flawed revision) differs as "
                         "documented"),
            std::string::npos)
      << one.out;
  EXPECT_NE(one.out.find("smallest such input (seed "), std::string::npos);
  EXPECT_EQ(one.out, eight.out);

  auto broken = [](const char *jobs) {
    std::string dir = temp_path("jobs_broken");
    // Both calls use one directory, to keep the reports comparable, and it is emptied each time so
    // that the second cannot find the input saved by the first.
    std::filesystem::remove_all(dir);
    auto r = stress({"removal_walk", "--cases", "60", "--seed", "11", "--jobs",
                     jobs, "--replace",
                     std::string("pick_walk_2=") + BROKEN_PATH, "--save", dir});
    // The file has to be read here, since the next call deletes it.
    return std::make_pair(r.out, read_file(after(r.out, "input saved to ")));
  };
  auto serial = broken("1"), parallel = broken("8");
  // `read_file` gives "" for a file it cannot open, so without this check two runs that saved
  // nothing would pass as equal.
  EXPECT_NE(serial.second, "") << serial.first;
  EXPECT_EQ(serial, parallel);
}

// A soak run reports its cases and seeds; the seed of its first failure
// reruns that very case alone.
TEST(Stress, SoakModeReportsSeedsThatReproduce) {
  std::string dir = temp_path("soak");
  std::filesystem::remove_all(dir);
  std::string replace = std::string("pick_walk_2=") + BROKEN_PATH;
  // 0.02 minutes is 1.2 seconds. How many cases fit in depends on the machine, so the test reads
  // the number from the report and asks only for more than 10.
  auto soak = stress({"removal_walk", "--minutes", "0.02", "--jobs", "2",
                      "--replace", replace, "--save", dir});
  EXPECT_EQ(soak.status, 1) << soak.out;
  long long cases = std::stoll(after(soak.out, "stress removal_walk: "));
  EXPECT_GT(cases, 10);
  // A soak counts its seeds from 1, so the last seed equals the number of cases.
  EXPECT_NE(soak.out.find(" cases in a 0.02-minute soak, seeds 1.." +
                          std::to_string(cases) + ", "),
            std::string::npos)
      << soak.out;
  std::string seed = after(soak.out, "first at seed ");
  std::string saved = read_file(after(soak.out, "input saved to "));
  ASSERT_NE(saved, "") << soak.out;

  // Saves to another directory, which keeps the first input from being overwritten; the check for
  // "_again/" shows that the file compared is the new one.
  auto again = stress({"removal_walk", "--seed", seed, "--cases", "1",
                       "--replace", replace, "--save", dir + "_again"});
  EXPECT_EQ(again.status, 1) << again.out;
  std::string saved_again = after(again.out, "input saved to ");
  EXPECT_NE(saved_again.find("_again/"), std::string::npos) << again.out;
  EXPECT_EQ(read_file(saved_again), saved);
}

TEST(Stress, ShowsProgressOffATerminal) {
  auto r = stress({"removal_walk", "--cases", "40", "--jobs", "3", "--save",
                   temp_path("progress")});
  EXPECT_EQ(r.status, 0) << r.out;
  std::istringstream lines(r.err);
  std::vector<std::string> progress;
  // Keeps only the progress lines, whatever else is on standard error.
  for (std::string line; std::getline(lines, line);)
    if (line.find(" / 40 cases") != std::string::npos) progress.push_back(line);
  // Forty cases give ten lines, one for every 4 cases, so the first says 4 and the tenth 40. The
  // count must be right before `progress[0]` and `progress[9]` are read.
  ASSERT_EQ(progress.size(), 10u) << r.err;
  EXPECT_EQ(
      progress[0].rfind("stress removal_walk: 4 / 40 cases, 0 disagreed", 0),
      0u)
      << progress[0];
  EXPECT_NE(progress[9].find("40 / 40 cases"), std::string::npos);
}

// Only removal_walk is given a broken solver, so its row alone must end in FAILED, and the verdict
// puts the problem's name before the cause.
TEST(Stress, AllRunsEveryProblemAndSumsUp) {
  auto r = stress({"all", "--cases", "10", "--jobs", "4", "--replace",
                   std::string("pick_walk_2=") + BROKEN_PATH, "--save",
                   temp_path("all")});
  EXPECT_EQ(r.status, 1) << r.out;
  // The newline before "summary:" is kept, so every row of the summary, the first included, has a
  // line end in front of it to search for.
  auto summary = r.out.substr(r.out.find("\nsummary:\n"));
  for (const std::string &problem : harness::problem_names()) {
    // The line end before the name and the space after it make this match a whole name at the
    // start of a row, not part of a longer one.
    auto row = summary.find("\n" + problem + " ");
    ASSERT_NE(row, std::string::npos) << problem << summary;
    std::string line =
        summary.substr(row + 1, summary.find('\n', row + 1) - row - 1);
    bool broken = problem == "removal_walk";
    // Compares the end of the row with a word of known length: 6 characters for "FAILED", 2 for
    // "OK".
    EXPECT_EQ(line.substr(line.size() - (broken ? 6 : 2)),
              broken ? "FAILED" : "OK")
        << line;
  }
  EXPECT_EQ(last_line(r.out), "FAILED: removal_walk: pick_walk_2 disagrees");
}

} // namespace
