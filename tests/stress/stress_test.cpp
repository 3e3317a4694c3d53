// The stress tool must catch a solver that miscounts, report the input,
// and fail; it must find the documented flaw of the one-stamp tree
// revision without failing; and one seed must give one report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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
  std::smatch saved;
  std::string out = r.out;
  ASSERT_TRUE(std::regex_search(out, saved, std::regex("input saved to (\\S+)")))
      << r.out;
  std::ifstream file(saved[1].str());
  long long n = 0;
  ASSERT_TRUE(file >> n) << saved[1];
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

TEST(Stress, OneSeedGivesOneReport) {
  auto times = std::regex("[0-9]+\\.[0-9]{3}\\b");
  auto first = stress({"sequence_term", "--cases", "10", "--seed", "7"});
  auto second = stress({"sequence_term", "--cases", "10", "--seed", "7"});
  EXPECT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(std::regex_replace(first.out, times, "T"),
            std::regex_replace(second.out, times, "T"));
  EXPECT_NE(first.out.find("seed 7"), std::string::npos);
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
