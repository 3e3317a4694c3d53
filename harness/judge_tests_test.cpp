/*
 * Checks the judge's test lists, first for each problem and family pair of the manifest, then
 * against known values for a few named problems. The JudgeFamily tests look at names and group
 * sizes, run the family's truth solver on the inputs and pass its output to the problem's checker.
 * The plain tests after them pin refusals, family filtering, repeated inputs, seeds and one large
 * total.
 */
#include "harness/judge_tests.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "harness/checkers.hpp"
#include "harness/manifest.hpp"
#include "harness/problems.hpp"
#include "tests/support/solver_run.hpp"

namespace {

struct family_case {
  std::string problem, family;
};

std::vector<family_case> every_family() {
  std::vector<family_case> all;
  std::set<std::pair<std::string, std::string>> seen;
  // Solvers of one family share a pair, so the set lets the pair through once, at its first place
  // in the manifest.
  for (const auto &s : harness::manifest())
    if (seen.insert({s.problem, s.family}).second)
      all.push_back({s.problem, s.family});
  return all;
}

// The solver whose answers a family's tests are held to.
std::string truth_of(const family_case &f) {
  const auto solvers = harness::family_of(f.problem, f.family);
  // value() throws if no solver of the family may be the truth, for instance when all are flawed
  // revisions, so the test fails instead of running a wrong judge.
  return solvers.at(harness::best_truth(solvers).value()).name;
}

std::string label(const family_case &f) { return f.problem + "/" + f.family; }

// Two cases per size from seed 1 give six random tests, enough to check their names.
std::vector<harness::judge_test> every_test(const family_case &f) {
  std::vector<harness::judge_test> all;
  for (auto group : {harness::sample_tests(f.problem, f.family),
                     harness::fixed_tests(f.problem, f.family),
                     harness::random_tests(f.problem, f.family, 2, 1),
                     harness::limits_tests(f.problem, f.family)})
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

class JudgeFamily : public testing::TestWithParam<family_case> {};

TEST_P(JudgeFamily, HasEveryGroupWithUniqueFileSafeNames) {
  const family_case &f = GetParam();
  // The part before the first slash cannot hold a slash itself, so a name without a group in front
  // does not match; further slashes are allowed after it.
  const std::regex safe("[a-z0-9_.-]+/[a-z0-9_./-]+");
  EXPECT_FALSE(harness::sample_tests(f.problem, f.family).empty());
  EXPECT_FALSE(harness::fixed_tests(f.problem, f.family).empty());
  std::set<std::string> names;
  std::size_t limits = 0;
  for (const auto &t : every_test(f)) {
    // The comparison adds 1 for a limits test and 0 for others.
    limits += t.group == "limits";
    // One set serves all four groups, so names must differ across groups too.
    EXPECT_TRUE(names.insert(t.name).second) << t.name;
    EXPECT_TRUE(std::regex_match(t.name, safe)) << t.name;
    // rfind with position 0 can match at the start alone, which makes it a prefix test.
    EXPECT_EQ(t.name.rfind(t.group + "/", 0), 0u) << t.name;
    EXPECT_FALSE(t.description.empty()) << t.name;
    EXPECT_EQ(t.description.find('\n'), std::string::npos) << t.name;
  }
  // The bounds are the 4 to 10 inputs that judge_tests.hpp promises.
  EXPECT_GE(limits, 4u);
  EXPECT_LE(limits, 10u);
}

// Every sample and fixed input is answered cleanly by the family's truth.
TEST_P(JudgeFamily, SampleAndFixedInputsAreAnsweredByTheTruth) {
  const family_case &f = GetParam();
  const std::string truth = truth_of(f);
  for (const auto &group : {harness::sample_tests(f.problem, f.family),
                            harness::fixed_tests(f.problem, f.family)})
    for (const auto &t : group) {
      SCOPED_TRACE(t.name);
      const auto out = harness::run_clean_with_stderr(truth, t.input).out;
      // The truth's output is passed twice, as there is no second answer to compare with; what
      // remains to be tested is whether the checker accepts it for this input.
      EXPECT_TRUE(
          harness::check_answer(f.problem, t.input, out, out, true).accepted);
    }
}

// Each limits input is inside the family's domain: its truth answers it
// cleanly, and the answer passes the problem's checker as it stands.
TEST_P(JudgeFamily, LimitsInputsAreAnsweredCleanlyByTheTruth) {
  const family_case &f = GetParam();
  const std::string truth = truth_of(f);
  for (const auto &t : harness::limits_tests(f.problem, f.family)) {
    SCOPED_TRACE(t.name);
    const auto out = harness::run_clean_with_stderr(truth, t.input, 60).out;
    const auto check =
        harness::check_answer(f.problem, t.input, out, out, true);
    EXPECT_TRUE(check.accepted) << check.message;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, JudgeFamily,
                         testing::ValuesIn(every_family()),
                         [](const testing::TestParamInfo<family_case> &info) {
                           // GoogleTest allows letters, digits and underscores in these names, so
                           // the slash that label() uses would be refused.
                           return info.param.problem + "_" + info.param.family;
                         });

// The first call names a known problem with a family it lacks, the second an unknown problem.
TEST(JudgeTests, UnknownProblemsAndFamiliesAreRefused) {
  EXPECT_THROW(harness::sample_tests("ships", "medians"),
               std::invalid_argument);
  EXPECT_THROW(harness::limits_tests("no_such_problem", "x"),
               std::invalid_argument);
}

TEST(JudgeTests, SamplesAreThePageExamplesOfTheFamily) {
  // The page's CRLF example of fleet_count and the sample file; the
  // examples run by ship_count belong to the other family.
  const auto column = harness::sample_tests("ships", "column");
  // Fatal on failure, because the lines below index the first two tests.
  ASSERT_GE(column.size(), 2u);
  EXPECT_EQ(column[0].name, "sample/1");
  // The carriage returns must survive the decoding of the page's printf text byte for byte.
  EXPECT_EQ(column[1].input, "5 3\r\n.x...\r\n.x.o.\r\n.....\r\n2 1 1\r\n");
  for (const auto &t : column)
    EXPECT_NE(t.input, "1 2\r\n.\r.\r\n1 0 0\r\n") << t.name;
  for (const auto &t : harness::sample_tests("weighted_centre", "search"))
    EXPECT_NE(t.input, "1\n-1\n-4 1\n") << t.name;
}

TEST(JudgeTests, FixedTestsKeepTheFamilysValidCasesOnce) {
  const auto fixed = harness::fixed_tests("removal_walk", "removal_walk");
  ASSERT_FALSE(fixed.empty());
  EXPECT_EQ(fixed[0].group, "fixed");
  std::set<std::string> inputs;
  // The label is part of the key, so two families may share an input; a repeat within one family
  // fails.
  for (const auto &f : every_family())
    for (const auto &t : harness::fixed_tests(f.problem, f.family))
      EXPECT_TRUE(inputs.insert(label(f) + "\n" + t.input).second)
          << label(f) << ": " << t.name << " repeats an input";
}

TEST(JudgeTests, RandomTestsFollowTheStressSeeds) {
  const auto tests =
      harness::random_tests("removal_walk", "removal_walk", 3, 40);
  // Three sizes of three cases each. Index 4 is 1 * 3 + 1, the second medium case, whose seed is
  // 40 + 2 - 1 = 41.
  ASSERT_EQ(tests.size(), 9u);
  EXPECT_EQ(tests[4].name, "random/medium-2");
  EXPECT_EQ(tests[4].description, "medium random input, seed 41");
  harness::rng rng(41);
  // The expected input comes from `generate`, so this relies on removal_walk having no
  // `generate_for`, or one that makes the same input.
  EXPECT_EQ(tests[4].input,
            harness::find_problem("removal_walk")->generate(rng, 1));
}

TEST(JudgeTests, TheZigzagTotalNeeds64Bits) {
  for (const auto &t : harness::limits_tests("removal_walk", "removal_walk"))
    if (t.name == "limits/zigzag-70000") {
      // The total is 70000 * 70001 / 2 = 2450035000, above the signed 32-bit maximum of
      // 2147483647.
      EXPECT_EQ(harness::run_clean("pick_walk", t.input), "2450035000\n");
      return;
    }
  // Reached when no test has that name, so a renamed input fails here instead of passing
  // unchecked.
  ADD_FAILURE() << "no limits/zigzag-70000";
}

} // namespace
