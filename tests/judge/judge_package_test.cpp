// judge --export and --check-package run from this build: a package
// exported twice is the same byte for byte, its file names are the
// format's, and it passes the package check; an export folder in use is
// refused and left alone. AllPackages does the same for every problem
// (the CTest label "packages", outside the default test preset).
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/process.hpp"

namespace {

namespace fs = std::filesystem;

const std::string bin = SOLVER_BIN_DIR;
// The export folders stay here after a run and can be looked at; each test clears its own before
// it starts.
const fs::path work = JUDGE_WORK_DIR;

// `seconds` limits the wall time of the whole judge run: 60 for calls that should be refused at
// once, 600 for one problem, 3600 for all of them.
harness::run_result judge(std::vector<std::string> args, double seconds) {
  args.insert(args.begin(), bin + "/judge");
  harness::run_limits limits;
  limits.wall_seconds = seconds;
  return harness::run_program(args, "", limits);
}

// Binary mode keeps every byte for the comparison of two exports. A file that cannot be opened
// reads as empty text.
std::string read_file(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below `dir` by its relative path, with its bytes.
std::map<std::string, std::string> files_in(const fs::path &dir) {
  // Ordered by path, so comparing two maps compares both the file names and the bytes. Folders are
  // not entered, so an empty one goes unnoticed.
  std::map<std::string, std::string> files;
  for (const auto &entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), dir).string()] = read_file(entry.path());
  return files;
}

// Removes the folder but does not create it: the export gets a path that does not exist yet, and a
// test that wants a folder there has to make it.
fs::path fresh(const std::string &name) {
  fs::path dir = work / name;
  fs::remove_all(dir);
  return dir;
}

// The format's rules for names and the parts every package holds.
void expect_package_form(const std::map<std::string, std::string> &files,
                         const std::string &package) {
  // The first and last characters are matched separately, so a name needs at least two characters
  // and cannot begin or end with a dot, dash or underscore.
  static const std::regex file_name("[a-zA-Z0-9][a-zA-Z0-9_.-]*[a-zA-Z0-9]");
  static const std::regex folder_name("[a-z0-9]+");
  EXPECT_TRUE(std::regex_match(package, folder_name)) << package;
  for (const char *part : {"problem.yaml", "problem_statement/problem.en.tex"})
    EXPECT_TRUE(files.count(package + "/" + part)) << package << "/" << part;
  int accepted = 0, inputs = 0;
  for (const auto &[path, text] : files) {
    // `files` may hold many packages. The slash keeps a package from claiming the files of another
    // whose name merely begins with its own.
    if (path.rfind(package + "/", 0) != 0) continue;
    // Walking a path gives its parts one by one, so folder names are held to the rule too.
    for (const auto &part : fs::path(path)) {
      EXPECT_TRUE(std::regex_match(part.string(), file_name)) << path;
    }
    accepted += path.find("/submissions/accepted/") != std::string::npos;
    inputs += fs::path(path).extension() == ".in";
    if (fs::path(path).extension() == ".desc") {
      // The first newline has to be the last character: "ab\n" has it at 2, which is 3 - 1, while
      // a second line would put it earlier.
      EXPECT_EQ(text.find('\n'), text.size() - 1) << path;
    }
  }
  EXPECT_GT(accepted, 0) << package;
  EXPECT_GT(inputs, 0) << package;
}

TEST(Export, TwiceTheSameAndThePackagePasses) {
  fs::path first = fresh("export-1"), second = fresh("export-2");
  auto a =
      judge({"--export", first.string(), "--problems", "superstring"}, 600);
  // The rest of the test reads the exported folder, so it stops here when there is none.
  ASSERT_EQ(a.status, 0) << a.out << a.err;
  EXPECT_EQ(a.out.rfind("superstring (superstring): sample ", 0), 0u) << a.out;
  auto b =
      judge({"--export", second.string(), "--problems", "superstring"}, 600);
  ASSERT_EQ(b.status, 0) << b.out << b.err;
  auto files = files_in(first);
  EXPECT_EQ(files, files_in(second));
  // The order of a folder's entries is not specified, so looking at the first one is meaningful
  // because a single problem was exported.
  EXPECT_EQ(fs::directory_iterator(first)->path().filename(), "superstring");
  expect_package_form(files, "superstring");
  // Indexing adds an empty text for a missing file, so the search then fails instead of throwing.
  // It comes after the comparison, which the added entry would upset.
  EXPECT_NE(files["superstring/problem.yaml"].find("validation: custom\n"),
            std::string::npos);

  // The check accepts a single package folder, as here, or the export folder that holds many, as
  // in AllPackages.
  auto checked =
      judge({"--check-package", (first / "superstring").string()}, 600);
  EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  EXPECT_NE(checked.out.find("superstring: the package passes"),
            std::string::npos)
      << checked.out;
}

TEST(Export, RefusesAFolderInUseAndLeavesItAlone) {
  fs::path used = fresh("export-used");
  fs::create_directories(used);
  std::ofstream(used / "keep.txt") << "mine\n";
  std::ofstream(work / "export-file") << "mine\n";
  // Two ways for a path to be taken: a folder that holds something and a plain file. Each has its
  // own message.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {used.string(), "is not empty"},
      {(work / "export-file").string(), "is not a folder"},
  };
  for (const auto &[dir, message] : refused) {
    auto r = judge({"--export", dir, "--problems", "removal_walk"}, 60);
    EXPECT_EQ(r.status, 2) << dir;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
  // One file left means the refused export added nothing beside keep.txt.
  EXPECT_EQ(files_in(used).size(), 1u);
  EXPECT_EQ(read_file(work / "export-file"), "mine\n");
  auto none = judge({"--check-package", used.string()}, 60);
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("holds no problem.yaml"), std::string::npos);
}

// The cores this process may run on.
std::string cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  int n = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  return std::to_string(std::max(n, 1));
}

// Each problem exported alone and checked: minutes each, so labelled
// "packages", one CTest test per problem so that they run side by side.
// The slow submissions' runs (to three times the upper limit) take most of
// it, so the export and the check use every core, not the judge's default
// half, which on two cores is one.
class AllPackages : public ::testing::TestWithParam<std::string> {};

TEST_P(AllPackages, ExportedAndChecked) {
  const std::string problem = GetParam();
  fs::path dir = fresh("export-" + problem);
  auto exported = judge(
      {"--export", dir.string(), "--problems", problem, "--jobs", cores()},
      3600);
  ASSERT_EQ(exported.status, 0) << exported.out << exported.err;
  std::cout << exported.out;
  std::string package;
  for (char c : problem)
    if (c != '_') package += c;
  auto files = files_in(dir);
  expect_package_form(files, package);
  // The folder that holds the package: checked as a folder of packages.
  auto checked =
      judge({"--check-package", dir.string(), "--jobs", cores()}, 3600);
  std::cout << checked.out;
  EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  EXPECT_NE(checked.out.find(package + ": the package passes"),
            std::string::npos)
      << checked.out;
}

INSTANTIATE_TEST_SUITE_P(Every, AllPackages,
                         ::testing::ValuesIn(harness::problem_names()),
                         [](const auto &info) { return info.param; });

// judge --package on the exported removal walk gives the verdicts judge
// removal_walk gives: a Fenwick-tree walk is accepted, its twin with a
// 32-bit total is WA on the test whose total needs 64 bits.
TEST(PackageJudging, JudgedOnTheExportedRemovalWalk) {
  fs::path dir = fresh("export-removal-walk");
  auto exported =
      judge({"--export", dir.string(), "--problems", "removal_walk"}, 1800);
  ASSERT_EQ(exported.status, 0) << exported.out << exported.err;
  const std::string package = (dir / "removalwalk").string();
  const std::string fixtures = JUDGE_FIXTURE_DIR;
  auto right = judge({"--package", package, "--", fixtures + "/fenwick_walk"},
                     600);
  EXPECT_EQ(right.status, 0) << right.out << right.err;
  EXPECT_NE(right.out.find("removalwalk: AC"), std::string::npos) << right.out;
  auto wrong = judge(
      {"--package", package, "--", fixtures + "/fenwick_walk_32"}, 600);
  EXPECT_EQ(wrong.status, 1) << wrong.out << wrong.err;
  EXPECT_NE(wrong.out.find("removalwalk: WA on secret/03-limits/"),
            std::string::npos)
      << wrong.out;
  EXPECT_NE(wrong.out.find("needs 64 bits"), std::string::npos) << wrong.out;
}

} // namespace
