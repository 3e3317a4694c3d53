// The stress tool must catch a solver that miscounts, report the input,
// and fail; it must find the documented flaw of the one-stamp tree
// revision without failing; and one seed must give one report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.hpp"

namespace {

support::run_result stress(std::vector<std::string> args) {
  args.insert(args.begin(), STRESS_PATH);
  return support::run_program(args, "", 600);
}

std::string save_dir(const std::string &name) {
  return ::testing::TempDir() + "stress_test_" + name;
}

TEST(Stress, CatchesABrokenSolverAndSavesItsInput) {
  std::string dir = save_dir("broken");
  std::filesystem::remove_all(dir);
  auto r = stress({"removal_walk", "--cases", "40", "--seed", "3", "--replace",
                   std::string("pick_walk_2=") + BROKEN_PATH, "--save", dir});
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("pick_walk_2 disagrees"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("pick_walk disagrees"), std::string::npos) << r.out;
  const std::string marker = "input saved to ";
  auto at = r.out.find(marker);
  ASSERT_NE(at, std::string::npos) << r.out;
  at += marker.size();
  std::string saved = r.out.substr(at, r.out.find('\n', at) - at);
  std::ifstream file(saved);
  long long n = 0;
  ASSERT_TRUE(file >> n) << saved;
  EXPECT_TRUE(n >= 4 && n % 2 == 0) << "the saved case is not one it miscounts";
  EXPECT_NE(r.out.find("FAILED"), std::string::npos);
}

TEST(Stress, FindsTheFlawedTreeRevisionWithoutFailing) {
  auto r = stress({"trees", "--cases", "60", "--seed", "1", "--size", "small",
                   "--save", save_dir("trees")});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("tree_embed_2 (flawed revision) differs as documented"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("smallest such input"), std::string::npos) << r.out;
}

// The report without its one varying column, the slowest run's time.
std::string without_times(const std::string &report) {
  std::string kept;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    auto end = line.find_last_not_of(' ');
    auto start = line.find_last_of(' ', end);
    bool timed = start != std::string::npos &&
                 line.find('.', start) != std::string::npos &&
                 line.find_first_not_of("0123456789.", start + 1) > end;
    kept += (timed ? line.substr(0, start) : line) + "\n";
  }
  return kept;
}

// The broken solver's first failing case and its answers depend on the
// generated cases only, so equal seeds must give equal reports.
TEST(Stress, OneSeedGivesOneReport) {
  auto run = [](const char *seed) {
    return stress({"removal_walk", "--cases", "30", "--seed", seed, "--replace",
                   std::string("pick_walk_2=") + BROKEN_PATH, "--save",
                   save_dir("seed")});
  };
  auto first = run("11"), second = run("11");
  EXPECT_NE(first.out.find("seed 11"), std::string::npos) << first.out;
  EXPECT_EQ(without_times(first.out), without_times(second.out));
}

TEST(Stress, ListsEveryProblemAndRejectsUnknownOnes) {
  auto list = stress({"--list"});
  EXPECT_EQ(list.status, 0);
  for (const char *problem :
       {"ships", "trees", "sink_groups", "segment_chains", "superstring",
        "weighted_centre", "sequence_term", "move_direction", "removal_walk"})
    EXPECT_NE(list.out.find(std::string(problem) + ":"), std::string::npos)
        << problem;
  EXPECT_EQ(stress({"no_such_problem"}).status, 2);
  EXPECT_EQ(stress({"trees", "--size", "huge"}).status, 2);
}

} // namespace
