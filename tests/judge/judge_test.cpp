// The judge on small fixture programs (tests/judge/fixtures/), each of a
// kind it must tell apart: right answers written another way, wrong ones,
// crashes, loops, sleepers, memory hogs and floods, and a wrapper whose
// child would outlive it. Then its reports (JSON, JUnit XML, the saved
// failures, the rerun command), its cache and its usage errors.
#include <gtest/gtest.h>
#include <signal.h>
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

#include "harness/process.hpp"
#include "tests/support/proc_text.hpp"

namespace {

// `fixtures` holds programs that are run directly, `scripts` the shell scripts that are handed to
// `sh`, `bin` the judge and the solvers, and `work` whatever the tests write.
const std::string fixtures = JUDGE_FIXTURE_DIR;
const std::string scripts = JUDGE_FIXTURE_SOURCE_DIR;
const std::string bin = SOLVER_BIN_DIR;
const std::string work = JUDGE_WORK_DIR;

// The judge with `args`, its answers cached in the test's own folder.
harness::run_result judge(std::vector<std::string> args) {
  // The options go in front because everything after "--" in `args` belongs to the judged command;
  // appended, they would be passed to that program.
  args.insert(args.begin(), {bin + "/judge", "--cache", work + "/cache"});
  harness::run_limits limits;
  limits.wall_seconds = 300;
  return harness::run_program(args, "", limits);
}

// The last line of a report.
std::string closing_line(const std::string &out) {
  // For "a\nb\n" the last character that is no newline is at 2, so `text` is "a\nb" and the result
  // "b". With a single line `rfind` gives npos, and npos + 1 is 0, so the whole text is returned.
  // Empty output gives an empty line.
  std::string text = out.substr(0, out.find_last_not_of('\n') + 1);
  return text.substr(text.rfind('\n') + 1);
}

// A missing file reads as empty text. The process tests rely on this: they poll for a pid file
// that is not there yet, and `runs` takes an absent /proc entry as a process that has ended.
std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One judge run and what must come of it. An empty `also` asks for nothing, since an empty string
// is found in any report.
struct fixture_case {
  std::string label;                   // the test's name
  std::vector<std::string> judge_args; // before "--"
  std::vector<std::string> command;
  int status;
  std::string closing_start; // the closing line starts so
  std::string also;          // the report holds this too
};

// The scripts are arguments of `sh` in the rows below, so they need no execute permission.
std::string fixture(const std::string &name) { return fixtures + "/" + name; }
std::string script(const std::string &name) { return scripts + "/" + name; }

const std::vector<fixture_case> &fixture_cases() {
  static const std::vector<fixture_case> cases = {
      {"FenwickWalk",
       {"removal_walk", "--cases", "2"},
       {fixture("fenwick_walk")},
       0,
       "removal_walk: AC, ",
       ""},
      {"WithoutFinalNewline",
       {"removal_walk", "--cases", "1"},
       {fixture("fenwick_walk_no_newline")},
       0,
       "removal_walk: AC, ",
       ""},
      {"TotalIn32Bits",
       {"removal_walk", "--groups", "sample,limits"},
       {fixture("fenwick_walk_32")},
       1,
       "removal_walk: WA on limits/",
       "limits: WA"},
      {"Looping",
       {"removal_walk", "--groups", "sample", "--time-limit", "0.5"},
       {"sh", script("spin.sh")},
       1,
       "removal_walk: TLE on sample/",
       "CPU time"},
      {"Sleeping",
       {"removal_walk", "--groups", "sample", "--time-limit", "0.5"},
       {"sh", script("sleeper.sh")},
       1,
       "removal_walk: TLE on sample/",
       "wall time"},
      {"MemoryHog",
       {"removal_walk", "--groups", "sample", "--memory-limit", "64"},
       {fixture("memory_hog")},
       1,
       "removal_walk: MLE on sample/",
       ""},
      {"Reserving1GiB",
       {"removal_walk", "--groups", "sample,fixed", "--memory-limit", "64"},
       {fixture("fenwick_walk_reserving")},
       0,
       "removal_walk: AC, ",
       ""},
      {"Segfault",
       {"removal_walk", "--groups", "sample"},
       {fixture("segfault")},
       1,
       "removal_walk: RTE on sample/",
       "killed by SIGSEGV"},
      {"OutputFlood",
       {"removal_walk", "--groups", "sample", "--output-limit", "1"},
       {"sh", script("flood.sh")},
       1,
       "removal_walk: OLE on sample/",
       ""},
      {"ThrowsOutOfRange",
       {"removal_walk", "--groups", "sample"},
       {"sh", script("throws.sh")},
       1,
       "removal_walk: RTE on sample/",
       "      terminate called after throwing an instance of "
       "'std::out_of_range'\n"},
      {"FloodsStandardError",
       {"removal_walk", "--groups", "sample"},
       {"sh", script("error_flood.sh"), fixture("fenwick_walk")},
       0,
       "removal_walk: AC, ",
       ""},
      {"LeavesADetachedSpinner",
       {"removal_walk", "--groups", "sample", "--time-limit", "0.5"},
       {"sh", script("detached_spinner.sh"), fixture("fenwick_walk")},
       1,
       "removal_walk: TLE on sample/",
       "CPU time"},
      {"WritesStandardError",
       {"removal_walk", "--groups", "sample,fixed"},
       {"sh", script("noisy.sh"), fixture("fenwick_walk")},
       0,
       "removal_walk: AC, ",
       ""},
      {"AnotherShortestSuperstring",
       {"superstring", "--groups", "sample,fixed,random", "--cases", "2"},
       {"sh", script("mirror.sh"), bin + "/shortest_superstring",
        fixture("superstring_mirror")},
       0,
       "superstring: AC, ",
       ""},
      {"ChainsInAnotherOrder",
       {"segment_chains", "--groups", "sample,fixed,random", "--cases", "2"},
       {"sh", script("filter.sh"), bin + "/interval_chains",
        fixture("chains_edit"), "reverse"},
       0,
       "segment_chains: AC, ",
       ""},
      {"OneChainTooMany",
       {"segment_chains", "--groups", "sample"},
       {"sh", script("filter.sh"), bin + "/interval_chains",
        fixture("chains_edit"), "split"},
       1,
       "segment_chains: WA on sample/",
       "chain"},
      {"TreesInLowerCase",
       {"trees", "--groups", "sample,fixed"},
       {"sh", script("filter.sh"), bin + "/tree_contains", "tr", "A-Z", "a-z"},
       0,
       "trees: AC, ",
       ""},
      // Wrong programs that the random group alone rejects, and one that
      // needs two names sharing their first 8 bytes.
      {"NamesBy8Bytes",
       {"sink_groups"},
       {fixture("names_8"), bin + "/sink_groups"},
       1,
       "sink_groups: WA on ",
       ""},
      {"Rank32Bits",
       {"sequence_term", "--groups", "random"},
       {fixture("rank_32"), bin + "/sequence_term"},
       1,
       "sequence_term: WA on random/",
       ""},
      {"Weights32Bits",
       {"weighted_centre", "--groups", "random"},
       {fixture("weights_32"), bin + "/weighted_median_point"},
       1,
       "weighted_centre: WA on random/",
       ""},
      {"TreesInLowerCaseStrict",
       {"trees", "--groups", "sample", "--strict"},
       {"sh", script("filter.sh"), bin + "/tree_contains", "tr", "A-Z", "a-z"},
       1,
       "trees: WA on sample/",
       ""},
  };
  return cases;
}

class Fixture : public testing::TestWithParam<fixture_case> {};

// Nothing stops at the first mismatch, so a failing row shows its status, closing line and report
// together.
TEST_P(Fixture, EarnsItsVerdict) {
  const fixture_case &c = GetParam();
  auto args = c.judge_args;
  args.push_back("--");
  args.insert(args.end(), c.command.begin(), c.command.end());
  auto r = judge(args);
  std::string line = closing_line(r.out);
  EXPECT_EQ(r.status, c.status) << r.out << r.err;
  // `rfind` with position 0 can match at the start only, so this tests a prefix. The rest of the
  // line, such as the name of the failing test, is left open.
  EXPECT_EQ(line.rfind(c.closing_start, 0), 0u) << line << "\n" << r.out;
  EXPECT_NE(r.out.find(c.also), std::string::npos) << r.out;
}

// The label becomes part of the test's name, as in Judge/Fixture.EarnsItsVerdict/Looping, so it
// has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Judge, Fixture, testing::ValuesIn(fixture_cases()),
                         [](const auto &info) { return info.param.label; });

// judge --strength on a removal walk of one edit (--source): the edit is
// a real survivor of the sample group, separated by an input the search
// finds and shrinks; or it can change nothing and is possibly equivalent,
// out of the score. --min-score 0.5 sets the exit status by the score.
bool has_python();

struct strength_case {
  std::string label, source;
  int status;
  std::string check; // Python over the JSON report `d` and its mutant `m`
  std::string groups = "sample";
};

class Strength : public testing::TestWithParam<strength_case> {};

TEST_P(Strength, ReportsItsOneMutant) {
  const strength_case &c = GetParam();
  auto r = judge({"removal_walk", "--strength", "--source", script(c.source),
                  "--groups", c.groups, "--jobs", "2", "--format", "json",
                  "--min-score", "0.5"});
  EXPECT_EQ(r.status, c.status) << r.out << r.err;
  if (!has_python()) GTEST_SKIP() << "python3 is needed to parse the report";
  std::string check = "import json, sys\n"
                      "d = json.load(sys.stdin)\n"
                      "assert len(d['mutants']) == 1, d\n"
                      "m = d['mutants'][0]\n"
                      "assert m['kind'] == 'narrowing', m\n"
                      "assert [g['name'] for g in d['groups']] == '" +
                      c.groups + "'.split(',')\n"
                      "assert '--source' in d['rerun']\n" +
                      c.check + "\n";
  auto parsed = harness::run_program({"python3", "-c", check}, r.out, 60);
  EXPECT_EQ(parsed.status, 0) << parsed.err << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Judge, Strength,
    testing::Values(
        strength_case{
            "PlantedWeakness", "strength_walk_total.cpp", 1,
            "c = d['counts']\n"
            "assert (c['killed'], c['real_survivors']) == (0, 1), c\n"
            "assert d['score'] == 0 and m['state'] == 'real survivor'\n"
            "assert m['line'] == 10 and m['after'].endswith('= int;')\n"
            "n = int(m['input'].split()[0])\n"
            "assert n * n // 2 >= 2 ** 31 and m['verdict'] == 'WA', n\n"
            "assert int(m['got']) < 0 < int(m['expected']), m['message']"},
        strength_case{
            "PossiblyEquivalent", "strength_walk_cursor.cpp", 0,
            "c = d['counts']\n"
            "assert (c['possibly_equivalent'], c['real_survivors']) == "
            "(1, 0)\n"
            "assert d['score'] == 1 and m['state'] == 'possibly equivalent'\n"
            "assert 'input' not in m"},
        // The generated groups run the mutant on their inputs too: it
        // survives them as it survives the samples.
        strength_case{
            "PossiblyEquivalentOnGeneratedInputs", "strength_walk_cursor.cpp",
            0,
            "c = d['counts']\n"
            "assert (c['killed'], c['possibly_equivalent']) == (0, 1), c\n"
            "assert m['state'] == 'possibly equivalent'",
            "random,limits"}),
    [](const auto &info) { return info.param.label; });

// Wrong from n = 6 on: the random test that fails is shrunk to n = 6, and
// the rerun command fails again on that one test alone.
TEST(Judge, AFailingRandomTestShrinksToItsSmallestForm) {
  auto r = judge({"removal_walk", "--groups", "random", "--cases", "3",
                  "--jobs", "2", "--", fixture("fenwick_walk_late")});
  ASSERT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("counterexample: random/"), std::string::npos) << r.out;
  // The spaces around the number matter: without the one after it, a test shrunk only to n 60
  // would pass as well.
  EXPECT_NE(r.out.find(" to n 6 in "), std::string::npos) << r.out;
  auto rerun_at = r.out.find("To rerun this test alone: ");
  ASSERT_NE(rerun_at, std::string::npos) << r.out;
  // 26 is the length of "To rerun this test alone: " with its final space. It has to change
  // together with the text searched for above.
  std::string rerun = r.out.substr(rerun_at + 26);
  rerun = rerun.substr(0, rerun.find('\n'));
  EXPECT_NE(rerun.find(" --only random/"), std::string::npos) << rerun;
  // The line goes through a shell, just as a user would paste it, so its quoting is tested too.
  auto again = harness::run_program({"sh", "-c", rerun}, "", 300);
  EXPECT_EQ(again.status, 1) << rerun << "\n" << again.out << again.err;
  // The count shows that `--only` narrowed the run; the same failure within a full run would not
  // do.
  EXPECT_NE(again.out.find(", 1 test"), std::string::npos);
  EXPECT_NE(closing_line(again.out).find(": WA on random/"), std::string::npos)
      << again.out;
}

// Whether a living process (not a zombie) has `token` as a word of its
// command line: the judged programs run in PID namespaces of their own, so
// their pids mean nothing here.
bool token_runs(const std::string &token) {
  for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat = tests::proc_text(entry.path() / "stat");
    auto state_at = stat.rfind(") ");
    if (state_at == std::string::npos || stat[state_at + 2] == 'Z') continue;
    if (tests::proc_text(entry.path() / "cmdline").find(token + '\0') !=
        std::string::npos)
      return true;
  }
  return false;
}

// A killed process ends when it is next scheduled: on a loaded machine a
// moment after the judge has exited.
bool ends_soon(const std::string &token) {
  for (int i = 0; i < 100 && token_runs(token); ++i) usleep(20000);
  return !token_runs(token);
}

std::string fresh_token(const std::string &what) {
  return "judge-test-" + what + "-" + std::to_string(getpid());
}

// The wrapper's child would sleep on; the judge kills the whole run.
TEST(Judge, NoProcessOutlivesItsTest) {
  std::string token = fresh_token("outliving");
  auto r = judge({"removal_walk", "--groups", "sample", "--", "sh",
                  script("outliving.sh"), fixture("fenwick_walk"), token});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(ends_soon(token)) << "the wrapper's child still runs";
}

bool has_python();

// A detached child (double fork, setsid), holding standard output or not,
// is killed when the program ends, and the tests do not wait for it.
TEST(Judge, ADetachedChildEndsWithItsRun) {
  for (const char *held : {"held", "closed"}) {
    std::string token = fresh_token(std::string("escaper-") + held);
    auto r = judge({"removal_walk", "--groups", "sample,fixed", "--time-limit",
                    "10", "--", "sh", script("setsid_escaper.sh"),
                    fixture("fenwick_walk"), token, held});
    EXPECT_EQ(r.status, 0) << held << r.out << r.err;
    EXPECT_LT(r.seconds, 15) << held << ": the tests waited for the child";
    EXPECT_TRUE(ends_soon(token)) << held << ": the detached child still runs";
  }
}

// Where namespaces cannot be made (here: root without capabilities, as in
// a locked-down container), the judge says so once and still kills every
// process of a run; --require-sandbox makes that an error.
TEST(Judge, WithoutNamespacesItFallsBackOrRefuses) {
  if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0)
    GTEST_SKIP() << "needs root and setpriv to take the capabilities away";
  std::string token = fresh_token("fallback");
  std::vector<std::string> setpriv = {"/usr/bin/setpriv", "--bounding-set",
                                      "-all", "--inh-caps", "-all"};
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), bin + "/judge");
    args.insert(args.begin(), setpriv.begin(), setpriv.end());
    return harness::run_program(args, "", 300);
  };
  auto r = run({"removal_walk", "--groups", "sample,fixed", "--no-cache", "--",
                "sh", script("setsid_escaper.sh"), fixture("fenwick_walk"),
                token, "held"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  const std::string note = "judge: namespaces cannot be made here";
  auto at = r.err.find(note);
  EXPECT_NE(at, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(note, at + 1), std::string::npos) << r.err;
  EXPECT_TRUE(ends_soon(token)) << "the detached child still runs";
  auto refused = run({"removal_walk", "--groups", "sample", "--no-cache",
                      "--require-sandbox", "--", fixture("fenwick_walk")});
  EXPECT_EQ(refused.status, 2) << refused.out << refused.err;
  EXPECT_NE(refused.err.find("--require-sandbox"), std::string::npos);
}

// A program that rewrites the cache's entries cannot reach them: it stays
// WA on its second run, and the truth's answers stay right.
TEST(Judge, ACachePoisonerStaysWrong) {
  std::string cache = work + "/poisoned-cache";
  std::filesystem::remove_all(cache);
  auto run = [&](std::vector<std::string> command) {
    std::vector<std::string> args = {bin + "/judge", "removal_walk",
                                     "--groups",     "sample,fixed",
                                     "--cache",      cache,
                                     "--"};
    args.insert(args.end(), command.begin(), command.end());
    return harness::run_program(args, "", 300);
  };
  for (int i = 0; i < 2; ++i) {
    auto r = run({"sh", script("poisoner.sh"), cache});
    EXPECT_EQ(r.status, 1) << "run " << i << r.out << r.err;
    EXPECT_EQ(closing_line(r.out).rfind("removal_walk: WA on ", 0), 0u)
        << r.out;
  }
  auto right = run({fixture("fenwick_walk")});
  EXPECT_EQ(right.status, 0) << right.out << right.err;
}

// A program that cannot be started is a usage error with its reason, found
// at the first test.
TEST(Judge, AProgramThatCannotStartIsExitTwo) {
  auto r = judge({"removal_walk", "--", script("bad_interpreter")});
  EXPECT_EQ(r.status, 2) << r.out << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("could not start " + script("bad_interpreter") +
                       ": Exec format error"),
            std::string::npos)
      << r.err;
}

// A report, a JUnit file or a saved test that cannot be written is exit 2;
// an unusable --save or --junit target is found before the first test.
TEST(Judge, AFailedWriteIsExitTwo) {
  auto full = harness::run_program(
      {"sh", "-c", "exec \"$0\" \"$@\" >/dev/full", bin + "/judge",
       "removal_walk", "--groups", "sample", "--cache", work + "/cache", "--",
       fixture("fenwick_walk")},
      "", 300);
  EXPECT_EQ(full.status, 2) << full.err;
  EXPECT_NE(full.err.find("cannot write the report"), std::string::npos)
      << full.err;
  for (const char *option : {"--save", "--junit"}) {
    auto r = judge({"removal_walk", "--groups", "sample", option,
                    "/proc/no-such-folder/x", "--", fixture("fenwick_walk")});
    EXPECT_EQ(r.status, 2) << option << r.out << r.err;
    EXPECT_EQ(r.out, "") << option;
    EXPECT_NE(r.err.find(option), std::string::npos) << option << r.err;
  }
}

// U+FFFE in an answer leaves the JUnit file well-formed.
TEST(Judge, AnyAnswerGivesWellFormedJUnit) {
  std::string junit = work + "/noncharacter.xml";
  auto r = judge({"trees", "--groups", "sample", "--junit", junit, "--", "sh",
                  script("noncharacter.sh")});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  if (!has_python()) GTEST_SKIP() << "python3 is needed to parse the report";
  auto xml = harness::run_program(
      {"python3", "-c",
       "import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])", junit},
      "", 60);
  EXPECT_EQ(xml.status, 0) << xml.err << read_file(junit);
}

// Ctrl-C (SIGINT), Ctrl-\\ (SIGQUIT) and a hang-up stop the judge and the
// run it was waiting for.
void interrupt_with(int sig, const std::string &name) {
  std::string folder = work + "/interrupted-" + name;
  std::string started = folder + "/started";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string token = fresh_token("interrupted-" + name);
  std::vector<std::string> args = {bin + "/judge",
                                   "removal_walk",
                                   "--groups",
                                   "sample",
                                   "--no-cache",
                                   "--time-limit",
                                   "60",
                                   "--writable",
                                   folder,
                                   "--",
                                   "sh",
                                   script("pid_then_sleep.sh"),
                                   started,
                                   token};
  std::vector<char *> argv;
  for (auto &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t judge_pid = fork();
  if (judge_pid == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  ASSERT_GT(judge_pid, 0);
  std::string text;
  for (int i = 0; i < 500 && text.empty(); ++i) {
    usleep(20000);
    text = read_file(started);
  }
  ASSERT_FALSE(text.empty()) << "the judged program never started";
  usleep(50000); // the file is written before the exec: let it happen
  kill(judge_pid, sig);
  int status = 0;
  waitpid(judge_pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
  EXPECT_TRUE(ends_soon(token)) << "the judged program still runs";
}

TEST(Judge, AnInterruptLeavesNothingRunning) { interrupt_with(SIGINT, "int"); }
TEST(Judge, AQuitLeavesNothingRunning) { interrupt_with(SIGQUIT, "quit"); }
TEST(Judge, AHangUpLeavesNothingRunning) { interrupt_with(SIGHUP, "hup"); }

// Trying a tiny program tests more than the presence of the file: python3 must be found on the
// PATH and must start.
bool has_python() {
  return harness::run_program({"python3", "-c", "pass"}, "", 60).status == 0 &&
         access("/usr/bin/env", X_OK) == 0;
}

// A failing run's JSON and JUnit reports parse, count every test and name
// the failures; the saved files hold each failing test.
TEST(Judge, ReportsParseAndSavedFailuresAreWhole) {
  std::string junit = work + "/report.xml", saved = work + "/saved";
  // Cleared so that the files counted at the end come from this run.
  std::filesystem::remove_all(saved);
  // This program is right on the sample group and wrong on limits, as the TotalIn32Bits row
  // expects, so the reports hold passed and failed tests at once.
  auto r = judge({"removal_walk", "--groups", "sample,limits", "--format",
                  "json", "--junit", junit, "--save", saved, "--",
                  fixture("fenwick_walk_32")});
  ASSERT_EQ(r.status, 1) << r.out << r.err;
  // Skipping leaves the test at this point. The exit status has been checked by then, so that much
  // is tested on a machine without python3 too.
  if (!has_python()) GTEST_SKIP() << "python3 is needed to parse the reports";
  // The pieces join into one program, and each "\n" ends a Python line. A failed assert gives a
  // nonzero status, and the number of tests is printed for the comparison further down.
  std::string json_check =
      "import json, sys\n"
      "d = json.load(sys.stdin)\n"
      "tests = [t for g in d['groups'] for t in g['tests']]\n"
      "assert d['verdict'] == 'WA' and d['total'] == len(tests), d\n"
      "assert [g['name'] for g in d['groups']] == ['sample', 'limits']\n"
      "assert any(t['verdict'] == 'WA' and t['message'] for t in tests)\n"
      "assert all(set(t) >= {'group', 'name', 'description', 'verdict',\n"
      "  'time', 'memory', 'message'} for t in tests)\n"
      "print(len(tests))\n";
  // The report reaches the script on its standard input, straight from the judge's output, so any
  // stray text there would break the parsing.
  auto parsed = harness::run_program({"python3", "-c", json_check}, r.out, 60);
  EXPECT_EQ(parsed.status, 0) << parsed.err << r.out;
  std::string xml_check =
      "import sys, xml.etree.ElementTree as E\n"
      "root = E.parse(sys.argv[1]).getroot()\n"
      "cases = root.findall('./testsuite/testcase')\n"
      "assert root.tag == 'testsuites' and len(cases) == "
      "int(root.get('tests'))\n"
      "assert len(root.findall('./testsuite')) == 2\n"
      "fails = root.findall('./testsuite/testcase/failure')\n"
      "assert fails and all(f.get('type') == 'WA' for f in fails)\n"
      "print(len(cases))\n";
  auto xml = harness::run_program({"python3", "-c", xml_check, junit}, "", 60);
  EXPECT_EQ(xml.status, 0) << xml.err;
  // Both scripts print the number of tests they found, so this compares the JSON report with the
  // JUnit one.
  EXPECT_EQ(xml.out, parsed.out);
  int saved_tests = 0;
  for (const auto &entry :
       std::filesystem::directory_iterator(saved + "/limits"))
    if (entry.path().extension() == ".in") {
      ++saved_tests;
      // Drops only the last extension: a saved "x.in" leads to "x", and its neighbours must be
      // "x.ans" and "x.out".
      auto stem = entry.path().parent_path() / entry.path().stem();
      EXPECT_TRUE(std::filesystem::exists(stem.string() + ".ans"));
      EXPECT_TRUE(std::filesystem::exists(stem.string() + ".out"));
    }
  // Without this, a folder with no saved input would pass the loop unchecked.
  EXPECT_GT(saved_tests, 0);
}

// A second run takes the truth's answers from the cache, a folder of mode
// 0700; the answers are the same.
TEST(Judge, CachesTheTruthsAnswers) {
  // Not the cache that `judge` shares between tests: it may already be filled, and the first run
  // here has to start without one. For the same reason the command is put together by hand.
  std::string cache = work + "/fresh-cache";
  std::filesystem::remove_all(cache);
  auto run = [&] {
    return harness::run_program({bin + "/judge", "removal_walk", "--groups",
                                 "sample,fixed", "--cache", cache, "--",
                                 fixture("fenwick_walk")},
                                "", 300);
  };
  auto first = run();
  EXPECT_EQ(first.status, 0) << first.out << first.err;
  struct stat st {};
  ASSERT_EQ(stat(cache.c_str(), &st), 0);
  // The mask removes the file type from the mode and leaves the permission bits, so only the owner
  // may enter.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  auto entries = std::distance(std::filesystem::directory_iterator(cache),
                               std::filesystem::directory_iterator());
  EXPECT_GT(entries, 0);
  auto second = run();
  EXPECT_EQ(second.status, 0);
  // Compares the summary line alone; the rest of a report may differ from run to run.
  EXPECT_EQ(closing_line(second.out), closing_line(first.out));
}

// Without its truth solver beside it, every test is a judge error.
TEST(Judge, AMissingTruthIsAJudgeError) {
  std::string alone = work + "/alone";
  std::filesystem::create_directories(alone);
  for (const char *program : {"/judge", "/judge_sandbox"})
    std::filesystem::copy_file(
        bin + program, alone + program,
        std::filesystem::copy_options::overwrite_existing);
  auto r = harness::run_program({alone + "/judge", "removal_walk", "--groups",
                                 "sample", "--no-cache", "--",
                                 fixture("fenwick_walk")},
                                "", 60);
  EXPECT_EQ(r.status, 2) << r.out << r.err;
  EXPECT_EQ(closing_line(r.out).rfind("removal_walk: JE on sample/", 0), 0u)
      << r.out;
  EXPECT_NE(r.out.find("pick_walk is not built"), std::string::npos);
}

TEST(Judge, UsageErrorsExitWithTwo) {
  const std::string walk = fixture("fenwick_walk");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"no_such_problem", "--", walk}, "unknown problem"},
      {{"removal_walk"}, "no command"},
      {{"removal_walk", "--time-limit", "0", "--", walk}, "--time-limit"},
      {{"removal_walk", "--time-limit", "5y", "--", walk}, "--time-limit"},
      {{"removal_walk", "--cases", "0", "--", walk}, "--cases"},
      {{"removal_walk", "--groups", "sample,huge", "--", walk},
       "unknown group"},
      {{"removal_walk", "--as", "fleet_count", "--", walk}, "not a solver"},
      {{"removal_walk", "--only", "random/none", "--", walk}, "no test named"},
      {{"removal_walk", "--", work + "/no-such-program"}, "cannot run"},
      {{"removal_walk", "--strict=1", "--", walk}, "takes no value"},
      {{"removal_walk", "--bogus", "--", walk}, "unknown option --bogus"},
      {{"removal_walk", "--time-limit", "0x", "--", walk},
       "above 0 and at most 1000x, not '0x'"},
  };
  for (const auto &[args, message] : cases) {
    auto r = harness::run_program(
        [&] {
          std::vector<std::string> all = {bin + "/judge"};
          all.insert(all.end(), args.begin(), args.end());
          return all;
        }(),
        "", 60);
    EXPECT_EQ(r.status, 2) << args.front() << " " << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
}

// --list PROBLEM names every test with its description; an unknown word
// after --list is refused.
TEST(Judge, ListsTheTestsOfAProblem) {
  auto r = harness::run_program(
      {bin + "/judge", "--list", "removal_walk", "--groups", "sample,fixed"},
      "", 60);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("sample/1  ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nfixed/"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("random/"), std::string::npos) << r.out;
  auto extra = harness::run_program({bin + "/judge", "--list", "extra"}, "", 60);
  EXPECT_EQ(extra.status, 2);
  EXPECT_NE(extra.err.find("unknown problem 'extra'"), std::string::npos);
}

// --only reports the group of its test alone, not the others as passed.
TEST(Judge, OnlyReportsTheGroupItRan) {
  auto r = judge({"removal_walk", "--only", "sample/1", "--",
                  fixture("fenwick_walk")});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("sample: AC, passed 1 of 1"), std::string::npos);
  EXPECT_EQ(r.out.find("fixed:"), std::string::npos) << r.out;
}

// A sample of three problems and two groups is looked for, so a new problem needs no change here.
TEST(Judge, ListsEveryProblemWithItsGroups) {
  auto r = harness::run_program({bin + "/judge", "--list"}, "", 60);
  EXPECT_EQ(r.status, 0);
  for (const char *name :
       {"ships", "trees", "removal_walk", "sample", "limits"})
    EXPECT_NE(r.out.find(name), std::string::npos) << name;
  auto help = harness::run_program({bin + "/judge", "--help"}, "", 60);
  EXPECT_EQ(help.status, 0);
  // Help that was asked for goes to standard output with status 0, unlike the usage errors above.
  EXPECT_EQ(help.out.rfind("usage: judge PROBLEM", 0), 0u);
}

} // namespace

namespace {

std::string written(const std::string &name, const std::string &text) {
  const std::string path = work + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

} // namespace

// --input: both answers and the verdict on one input; exit 0 on AC, 1 on
// another verdict, 2 for a file that cannot be read.
TEST(Judge, InputJudgesOneFile) {
  const std::string six = written("six.in", "6\n5 4 2 3 1 6\n");
  auto ac = judge({"removal_walk", "--input", six, "--", bin + "/pick_walk"});
  EXPECT_EQ(ac.status, 0) << ac.out << ac.err;
  EXPECT_NE(ac.out.find("expected:\n"), std::string::npos) << ac.out;
  EXPECT_NE(ac.out.find("got:\n"), std::string::npos) << ac.out;
  EXPECT_NE(ac.out.find("\nAC; time "), std::string::npos) << ac.out;

  auto wa = judge({"removal_walk", "--input", six, "--",
                   fixture("fenwick_walk_late")});
  EXPECT_EQ(wa.status, 1) << wa.out << wa.err;
  EXPECT_NE(wa.out.find("WA: token 1: expected 8, got 9"), std::string::npos)
      << wa.out;
  const auto got = wa.out.find("got:\n");
  ASSERT_NE(got, std::string::npos) << wa.out;
  EXPECT_NE(wa.out.find("9", got), std::string::npos) << wa.out;
  EXPECT_LT(wa.out.find("8"), got) << wa.out;

  auto small = judge({"removal_walk", "--input", written("three.in", "3\n3 1 2\n"),
                      "--", fixture("fenwick_walk_late")});
  EXPECT_EQ(small.status, 0) << small.out << small.err;

  auto missing = judge({"removal_walk", "--input", work + "/no-such.in", "--",
                        bin + "/pick_walk"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

// --build runs before the tests: a failing build is exit 2 with its own
// output and no test run; a build that makes the program lets it be judged.
TEST(Judge, BuildRunsFirstAndItsFailureIsExitTwo) {
  auto failed = judge({"removal_walk", "--build",
                       "echo build-says-hello; echo to-err >&2; exit 3", "--",
                       bin + "/pick_walk"});
  EXPECT_EQ(failed.status, 2) << failed.out << failed.err;
  EXPECT_EQ(failed.out, "");
  EXPECT_NE(failed.err.find("build-says-hello"), std::string::npos)
      << failed.err;
  EXPECT_NE(failed.err.find("to-err"), std::string::npos) << failed.err;
  EXPECT_NE(failed.err.find("exit status 3"), std::string::npos) << failed.err;

  const std::string made = work + "/built_walk";
  std::remove(made.c_str());
  auto built = judge({"removal_walk", "--groups", "sample,fixed", "--build",
                      "cp '" + bin + "/pick_walk' '" + made + "'", "--", made});
  EXPECT_EQ(built.status, 0) << built.out << built.err;
  EXPECT_EQ(closing_line(built.out).rfind("removal_walk: AC", 0), 0)
      << built.out;
}

// --list counts each group's tests as --list PROBLEM lists them.
TEST(Judge, ListCountsTheTestsListed) {
  auto list = judge({"--list"});
  ASSERT_EQ(list.status, 0) << list.err;
  std::istringstream lines(list.out);
  std::string line;
  std::getline(lines, line); // the header
  int families = 0;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string problem, package, family, truth;
    std::size_t counts[4] = {};
    if (!(words >> problem >> package >> family >> truth >> counts[0] >>
          counts[1] >> counts[2] >> counts[3]))
      continue;
    ++families;
    const char *groups[] = {"sample", "fixed", "random", "limits"};
    for (int g = 0; g < 4; ++g) {
      auto tests = judge({"--list", problem, "--as", truth, "--groups",
                          groups[g]});
      ASSERT_EQ(tests.status, 0) << tests.err;
      EXPECT_EQ(static_cast<std::size_t>(
                    std::count(tests.out.begin(), tests.out.end(), '\n')),
                counts[g])
          << problem << " " << family << " " << groups[g];
    }
  }
  EXPECT_EQ(families, 13) << list.out;
}
