// The judge's command line: what it takes, what it refuses.
#include "tools/judge/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs judge::parse on word lists and compares the fields of the result, or expects a usage_error;
// no program is started. Each table of refused lines tests one mode, with the failing line printed
// in part. This helper passes no known problems, so the tests that use --problems call
// judge::parse with `known` instead.
judge::options parsed(std::vector<std::string> args) {
  return judge::parse(args);
}

// Mixes "--name=value" with "--name value" and puts a second --cases after "--": it must stay in
// the command, leave cases at 3 and not count as a repeat.
TEST(Options, TakesTheProblemOptionsAndTheCommand) {
  auto opt =
      parsed({"trees", "--groups=limits,sample", "--cases", "3", "--time-limit",
              "0.5", "--strict", "--", "python3", "mine.py", "--cases", "9"});
  EXPECT_EQ(opt.problem, "trees");
  // Given as "limits,sample"; the result is in the order of all_groups.
  EXPECT_EQ(opt.groups, (std::vector<std::string>{"sample", "limits"}));
  EXPECT_EQ(opt.cases, 3);
  EXPECT_FALSE(opt.time_multiple);
  EXPECT_DOUBLE_EQ(opt.time_value, 0.5);
  EXPECT_TRUE(opt.strict);
  EXPECT_EQ(opt.command,
            (std::vector<std::string>{"python3", "mine.py", "--cases", "9"}));
  auto multiple = parsed({"ships", "--time-limit", "3x", "--", "a"});
  EXPECT_TRUE(multiple.time_multiple);
  EXPECT_DOUBLE_EQ(multiple.time_value, 3);
}

TEST(Options, RefusesWhatItCannotTake) {
  // Each line breaks one rule and is otherwise complete. Only the exception's type is checked, so
  // a line with a second mistake would pass even if the rule it is meant for were gone.
  const std::vector<std::vector<std::string>> bad = {
      {"trees"},
      {"--", "a"},
      {"trees", "--cases", "1001", "--", "a"},
      {"trees", "--cases", "2x", "--", "a"},
      {"trees", "--seed", "-1", "--", "a"},
      {"trees", "--time-limit", "x", "--", "a"},
      {"trees", "--time-limit", "-1", "--", "a"},
      {"trees", "--memory-limit", "0", "--", "a"},
      {"trees", "--jobs", "257", "--", "a"},
      {"trees", "--groups", "sample,,limits", "--", "a"},
      {"trees", "--format", "xml", "--", "a"},
      {"trees", "--cases", "2", "--cases", "3", "--", "a"},
      {"trees", "--cases", "--", "a"},
      {"trees", "--bogus", "--", "a"},
      {"trees", "ships", "--", "a"},
      {"trees", "--no-cache=yes", "--", "a"},
  };
  for (const auto &args : bad)
    EXPECT_THROW(parsed(args), judge::usage_error) << args[1];
}

TEST(Options, TakesTheStrengthModeWithoutACommand) {
  auto opt = parsed({"ships", "--strength", "--solver", "ship_count",
                     "--mutants", "20", "--min-score=0.95", "--groups",
                     "random", "--format", "json"});
  EXPECT_TRUE(opt.strength);
  EXPECT_EQ(opt.solver, "ship_count");
  EXPECT_EQ(opt.mutants, 20);
  // value_or(0) turns a missing score into a failed comparison instead of an exception.
  EXPECT_DOUBLE_EQ(opt.min_score.value_or(0), 0.95);
  EXPECT_TRUE(opt.command.empty());
  EXPECT_EQ(parsed({"ships", "--strength"}).mutants, 100);
  // The lines with --mutants and --source lack --strength and would be valid runs without that
  // option. The last one is refused by the check of the package modes, which parse reaches first.
  const std::vector<std::vector<std::string>> bad = {
      {"ships", "--strength", "--", "a"},
      {"ships", "--strength", "--mutants", "0"},
      {"ships", "--strength", "--min-score", "1.5"},
      {"ships", "--strength", "--strict"},
      {"ships", "--strength", "--only", "fixed/x"},
      {"ships", "--strength", "--require-sandbox"},
      {"ships", "--mutants", "5", "--", "a"},
      {"ships", "--source", "mine.cpp", "--", "a"},
      {"--export", "out", "--strength"},
  };
  for (const auto &args : bad)
    EXPECT_THROW(parsed(args), judge::usage_error) << args.back();
}

// The order matters: removal_walk comes after ships here but before it in the request below, which
// shows that the result follows this list.
const std::vector<std::string> known = {"ships", "trees", "removal_walk"};

TEST(Options, TakesThePackageModes) {
  auto exported = judge::parse(
      {"--export", "out", "--problems", "removal_walk,ships,ships", "--jobs=3"},
      known);
  EXPECT_EQ(exported.export_dir, "out");
  EXPECT_EQ(exported.problems, (std::vector<std::string>{
                                   "ships", "removal_walk"})); // manifest order
  EXPECT_EQ(exported.jobs, 3);
  // Without --problems the list stays empty, which stands for every problem.
  EXPECT_TRUE(judge::parse({"--export=out"}, known).problems.empty());
  EXPECT_EQ(judge::parse({"--check-package", "pkg"}, known).check_package_dir,
            "pkg");
}

TEST(Options, RefusesWhatThePackageModesCannotTake) {
  // The empty --problems value fails as an unknown name. In the last line ships is a known
  // problem, so the list itself is accepted and the refusal comes from the missing --export.
  const std::vector<std::vector<std::string>> bad = {
      {"--export"},
      {"--export", "out", "--problems", "ships,boats"},
      {"--export", "out", "--problems", ""},
      {"--export", "out", "--check-package", "pkg"},
      {"--export", "out", "ships"},
      {"--export", "out", "--", "a"},
      {"--export", "out", "--groups", "sample"},
      {"--check-package", "pkg", "--problems", "ships"},
      {"--check-package", "pkg", "--strict"},
      {"ships", "--problems", "ships", "--", "a"},
  };
  for (const auto &args : bad)
    EXPECT_THROW(judge::parse(args, known), judge::usage_error)
        << args[0] << " " << args.back();
}

} // namespace
