// judge --package on the small hand-made package package/fixtures/sumtwo
// (a custom output validator, a time limit from its accepted submission):
// its own accepted program passes, its 32-bit sum is WA on the large
// tests and its spinning one TLE; a test its input validator refuses is
// JE; a package missing a part is a usage error naming the part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/process.hpp"

namespace {

namespace fs = std::filesystem;

const std::string bin = SOLVER_BIN_DIR;
const std::string fixtures = JUDGE_FIXTURE_DIR;
const fs::path sumtwo = SUMTWO_DIR;
// Every folder and file these tests write lies below this one, so their names cannot clash with
// what other tests put straight into JUDGE_WORK_DIR.
const fs::path work = fs::path(JUDGE_WORK_DIR) / "on-package";

// The arguments come by value, so the program's path can be put in front without touching the
// caller's list. The 300 seconds bound the whole judge run, not the program being judged. Nothing
// is asserted here: each test reads the status, where 0 means accepted, 1 a wrong or too slow
// program, and 2 a judge error or a usage error.
harness::run_result judge(std::vector<std::string> args) {
  args.insert(args.begin(), bin + "/judge");
  harness::run_limits limits;
  limits.wall_seconds = 300;
  return harness::run_program(args, "", limits);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string read_file(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates missing folders first, so a test can add a whole new group to a copied package. The
// stream is a temporary, closed at the end of its statement, so the text is on file before the
// judge starts.
void write_file(const fs::path &path, const std::string &text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A copy of sumtwo in a fresh folder named `name`.
fs::path copy_of_sumtwo(const std::string &name) {
  fs::path dir = work / name;
  // fs::copy fails on files that already exist, so what an earlier run left must go first.
  fs::remove_all(dir);
  // fs::copy creates the target folder itself but not its parents.
  fs::create_directories(work);
  fs::copy(sumtwo, dir, fs::copy_options::recursive);
  return dir;
}

TEST(OnPackage, ItsAcceptedProgramPasses) {
  auto r = judge(
      {"--package", sumtwo.string(), "--jobs", "2", "--", fixtures + "/sum"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("secret/02-large: AC, passed 2 of 2"), std::string::npos)
      << r.out;
  // No --time-limit is given, so the limit has to come from the accepted submissions, and the
  // report says so.
  EXPECT_NE(r.out.find("5x the accepted submissions' slowest"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("sumtwo: AC, 5 tests"), std::string::npos) << r.out;
}

TEST(OnPackage, A32BitSumIsWrongOnTheLargeTestsAndSaved) {
  fs::path saved = work / "saved";
  fs::remove_all(saved);
  fs::path junit = work / "sum_int.xml";
  auto r = judge({"--package", sumtwo.string(), "--save", saved.string(),
                  "--junit", junit.string(), "--", fixtures + "/sum_int"});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("secret/01-small: AC, passed 2 of 2"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("secret/02-large: WA, passed 0 of 2"), std::string::npos)
      << r.out;
  // The printed rerun command spells out --time-limit 1 although this run was given none: the
  // limit worked out here is carried over.
  EXPECT_NE(r.out.find("--package " + sumtwo.string() +
                       " --only secret/02-large/01 --time-limit 1 -- "),
            std::string::npos)
      << r.out;
  // The failing input is saved under the test's path without the leading data/, byte for byte.
  EXPECT_EQ(read_file(saved / "secret/02-large/01.in"),
            read_file(sumtwo / "data/secret/02-large/01.in"));
  EXPECT_NE(read_file(junit).find("type=\"WA\""), std::string::npos);
}

TEST(OnPackage, ASpinningProgramIsTLEAtAGivenLimit) {
  auto r = judge({"--package", sumtwo.string(), "--time-limit", "0.5",
                  "--format", "json", "--", fixtures + "/sum_spin"});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("\"time\": 0.5, \"time_rule\": \"as given\""),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\"verdict\": \"TLE\""), std::string::npos) << r.out;
}

TEST(OnPackage, ATestTheInputValidatorRefusesIsAJudgeError) {
  fs::path dir = copy_of_sumtwo("refused");
  // The second word is no number, so the input validator refuses the file; the answer file is
  // there so that the test is otherwise complete.
  write_file(dir / "data/secret/03-bad/01.in", "1 two\n");
  write_file(dir / "data/secret/03-bad/01.ans", "3\n");
  auto r = judge({"--package", dir.string(), "--", fixtures + "/sum"});
  EXPECT_EQ(r.status, 2) << r.out << r.err;
  EXPECT_NE(r.out.find("secret/03-bad: JE, passed 0 of 1; first JE on "
                       "secret/03-bad/01"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("the input validator input_validators/sum_validator "
                       "refuses it"),
            std::string::npos)
      << r.out;
  // The refused test does not stop the other groups from being judged, yet the exit status is
  // still 2.
  EXPECT_NE(r.out.find("secret/01-small: AC"), std::string::npos) << r.out;
}

TEST(OnPackage, AMissingPartIsAUsageErrorNamingIt) {
  const std::vector<std::pair<std::string, std::string>> parts = {
      {"problem.yaml", "has no problem.yaml"},
      {"data", "has no data/"},
      {"input_validators", "has no input_validators/"},
      {"output_validators", "output_validators"},
      {"submissions", "has no submissions/accepted/"}};
  for (const auto &[part, message] : parts) {
    fs::path dir = copy_of_sumtwo("without-" + part);
    fs::remove_all(dir / part);
    auto r = judge({"--package", dir.string(), "--", fixtures + "/sum"});
    // Checked along with the status, so that a judge that crashed or ran out of time does not
    // count as a usage error.
    EXPECT_EQ(r.end, harness::run_end::exited) << part;
    EXPECT_EQ(r.status, 2) << part << ": " << r.out << r.err;
    EXPECT_NE(r.err.find(message), std::string::npos) << part << ": " << r.err;
  }
  // With the limit given, no accepted submission is needed.
  fs::path dir = work / "without-submissions";
  // Uses the folder the last round of the loop left behind, so this must stay after the loop and
  // "submissions" among its parts.
  auto r = judge({"--package", dir.string(), "--time-limit", "2", "--",
                  fixtures + "/sum"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

TEST(OnPackage, AnUnreadableProblemYamlNamesItsFault) {
  fs::path dir = copy_of_sumtwo("bad-yaml");
  // Only the memory value is bad, and the message must name both the file and that key.
  write_file(dir / "problem.yaml", "name: Sum\nlimits:\n  memory: lots\n");
  auto r = judge({"--package", dir.string(), "--", fixtures + "/sum"});
  EXPECT_EQ(r.status, 2) << r.out << r.err;
  EXPECT_NE(r.err.find("problem.yaml"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("memory"), std::string::npos) << r.err;
}

TEST(OnPackage, OptionsOfAProblemDoNotGoWithIt) {
  // The form with "=" keeps each option and its value in one argument.
  for (const auto &extra : {"--groups=sample", "--as=sum", "--seed=3"}) {
    auto r =
        judge({"--package", sumtwo.string(), extra, "--", fixtures + "/sum"});
    EXPECT_EQ(r.status, 2) << extra;
    EXPECT_NE(r.err.find("does not go with --package"), std::string::npos)
        << r.err;
  }
  auto r = judge({"--package", sumtwo.string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no command to judge"), std::string::npos) << r.err;
}

} // namespace
