// Every solver of the collection judged on its own problem as itself
// (`judge PROBLEM --as SOLVER -- SOLVER`), expected to earn what its role
// in the manifest says: a reference or an alternative AC on every group, a
// flawed revision WA (its documented wrong answers), a slow revision AC,
// or TLE on the limits group only, at the default time limit.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/process.hpp"

namespace {

const std::string bin = SOLVER_BIN_DIR;
const std::string work = JUDGE_WORK_DIR;

// The verdict of each group, from the report's group lines
// ("limits: TLE, passed 3 of 5; ...").
std::map<std::string, std::string> group_verdicts(const std::string &report) {
  std::map<std::string, std::string> verdicts;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);)
    for (const char *group : {"sample", "fixed", "random", "limits"}) {
      std::string head = std::string(group) + ": ";
      if (line.rfind(head, 0) == 0)
        verdicts[group] =
            line.substr(head.size(), line.find(',') - head.size());
    }
  return verdicts;
}

class Collection : public testing::TestWithParam<harness::solver_entry> {};

TEST_P(Collection, EarnsWhatItsRoleSays) {
  const harness::solver_entry &s = GetParam();
  harness::run_limits limits;
  limits.wall_seconds = 600;
  auto r = harness::run_program(
      {bin + "/judge", s.problem, "--as", s.name, "--cases", "2", "--jobs", "1",
       "--no-shrink", "--cache", work + "/cache", "--", bin + "/" + s.name},
      "", limits);
  auto verdicts = group_verdicts(r.out);
  ASSERT_EQ(verdicts.size(), 4u) << r.out << r.err;
  switch (s.role) {
  case harness::role::reference:
  case harness::role::alternative:
    EXPECT_EQ(r.status, 0) << r.out;
    for (const auto &[group, verdict] : verdicts)
      EXPECT_EQ(verdict, "AC") << group << "\n" << r.out;
    break;
  case harness::role::flawed: {
    EXPECT_EQ(r.status, 1) << r.out;
    bool wrong = false;
    for (const auto &[group, verdict] : verdicts) {
      EXPECT_TRUE(verdict == "AC" || verdict == "WA") << group << "\n" << r.out;
      wrong = wrong || verdict == "WA";
    }
    EXPECT_TRUE(wrong) << r.out;
    break;
  }
  case harness::role::slow:
    for (const auto &[group, verdict] : verdicts)
      EXPECT_TRUE(verdict == "AC" || (group == "limits" && verdict == "TLE"))
          << group << "\n"
          << r.out;
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(Judge, Collection,
                         testing::ValuesIn(harness::manifest()),
                         [](const auto &info) { return info.param.name; });

} // namespace
