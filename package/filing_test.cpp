// Filing submissions by the verdicts they earn on the fixture package:
// each kind in its folder, the limit raised by a slow accepted one, the
// ones whose verdict could depend on the machine left out.
#include "package/filing.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "package/files.hpp"
#include "package/test_fixtures.hpp"

namespace {

using namespace package_testing;

package::submission_candidate candidate(const fs::path &source,
                                        bool sets_time_limit = false) {
  return {source.filename().string(), read(source), sets_time_limit};
}

std::string folder(const package::filed_submission &f) {
  return f.verdict ? package::folder_of(*f.verdict) : "(left out)";
}

// Each kind of submission, filed by what it earns at the 1 s limit the
// accepted one gives: the slow one spins past 3 x 2 x 1 s on one test.
TEST(PackageFiling, FilesEachKindInItsFolder) {
  auto filing = package::file_submissions(
      sumtwo,
      {candidate(sumtwo / "submissions/accepted/sum.cpp", true),
       candidate(sumtwo / "submissions/wrong_answer/sum_int.cpp"),
       candidate(sumtwo / "submissions/time_limit_exceeded/spin.cpp"),
       candidate(sumtwo / "submissions/run_time_error/abort_negative.cpp"),
       candidate(programs / "broken.cpp"),
       {"../escape.cpp", read(sumtwo / "submissions/accepted/sum.cpp"), false},
       candidate(programs / "wrong_and_crashing.cpp"),
       candidate(programs / "slow_and_crashing.cpp")},
      {}, 4);
  EXPECT_EQ(filing.time_limit_seconds, 1);
  ASSERT_EQ(filing.submissions.size(), 8u);
  const char *want[] = {"accepted",       "wrong_answer", "time_limit_exceeded",
                        "run_time_error", "(left out)",   "(left out)",
                        "(left out)",     "(left out)"};
  for (std::size_t i = 0; i < 8; ++i) {
    const auto &f = filing.submissions[i];
    EXPECT_EQ(folder(f), want[i]) << f.file_name << ": " << f.reason;
    EXPECT_FALSE(f.reason.empty()) << f.file_name;
    EXPECT_EQ(f.reason.find('\n'), std::string::npos) << f.reason;
  }
  EXPECT_NE(filing.submissions[1].reason.find("secret/02-large/01"),
            std::string::npos)
      << filing.submissions[1].reason;
  EXPECT_NE(filing.submissions[4].reason.find("undeclared_name"),
            std::string::npos)
      << filing.submissions[4].reason;
  EXPECT_NE(filing.submissions[6].reason.find("but secret/01-small/01: killed "
                                              "by SIGABRT"),
            std::string::npos)
      << filing.submissions[6].reason;
  EXPECT_NE(filing.submissions[7].reason.find("but crashes on "
                                              "secret/02-large/01"),
            std::string::npos)
      << filing.submissions[7].reason;
}

// An accepted slow revision counts for the limit (5 x 0.25 s gives 2 s);
// one within a factor of 3 of the limit is left out.
TEST(PackageFiling, SlowAcceptedRaisesTheLimitAndNearLimitIsLeftOut) {
  auto filing = package::file_submissions(
      sumtwo,
      {candidate(sumtwo / "submissions/accepted/sum.cpp", true),
       candidate(programs / "spin_quarter.cpp"),
       candidate(programs / "spin_near_limit.cpp")},
      {}, 4);
  EXPECT_EQ(filing.time_limit_seconds, 2);
  ASSERT_EQ(filing.submissions.size(), 3u);
  EXPECT_EQ(folder(filing.submissions[1]), "accepted")
      << filing.submissions[1].reason;
  EXPECT_EQ(folder(filing.submissions[2]), "(left out)")
      << filing.submissions[2].reason;
  EXPECT_NE(filing.submissions[2].reason.find("machine's speed"),
            std::string::npos)
      << filing.submissions[2].reason;
}

TEST(PackageFiling, NeedsAnAcceptedCandidateThatSetsTheLimit) {
  try {
    package::file_submissions(
        sumtwo,
        {candidate(sumtwo / "submissions/wrong_answer/sum_int.cpp", true)}, {},
        2);
    FAIL() << "filed without an accepted candidate";
  } catch (const package::package_error &e) {
    EXPECT_NE(std::string(e.what()).find(
                  "sum_int.cpp: secret/02-large/01: WA, expected 4000000000"),
              std::string::npos)
        << e.what();
  }
}

} // namespace
