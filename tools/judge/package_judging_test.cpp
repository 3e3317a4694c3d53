#include "tools/judge/package_judging.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = PACKAGE_FIXTURE_DIR;
const fs::path sumtwo = fixtures / "sumtwo";
const fs::path programs = fixtures / "programs";

std::string read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const fs::path &path, const std::string &text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The builds are kept in the test folder's own cache, shared by every
// test and every run of the suite.
class environment : public ::testing::Environment {
public:
  void SetUp() override {
    fs::path cache = fs::current_path() / "package-judging-cache";
    fs::create_directories(cache);
    fs::permissions(cache, fs::perms::owner_all, fs::perm_options::replace);
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  }
};
const auto *const registered =
    ::testing::AddGlobalTestEnvironment(new environment);

// A copy of a fixture package in a fresh folder, to change one thing in.
class package_copy {
public:
  explicit package_copy(const fs::path &from, const std::string &name = "")
      : root_(fs::temp_directory_path() /
              ("package-judging-test-" + std::to_string(getpid()) + "-" +
               std::to_string(counter_++))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    dir_ = root_ / (name.empty() ? from.filename().string() : name);
    fs::copy(from, dir_, fs::copy_options::recursive);
  }
  ~package_copy() { fs::remove_all(root_); }
  const fs::path &dir() const { return dir_; }

private:
  static inline int counter_ = 0;
  fs::path root_, dir_;
};

judge::submission_candidate candidate(const fs::path &source,
                                      bool sets_time_limit = false) {
  return {source.filename().string(), read(source), sets_time_limit};
}

std::string folder(const judge::filed_submission &f) {
  return f.verdict ? judge::folder_of(*f.verdict) : "(left out)";
}

TEST(PackageBuild, CompilesOnceAndNamesTheCompilersComplaint) {
  fs::path work = fs::current_path() / "package-judging-cache" / "direct";
  fs::path binary =
      judge::build_program(sumtwo / "submissions/accepted/sum.cpp", work);
  EXPECT_TRUE(fs::exists(binary));
  EXPECT_EQ(judge::build_program(sumtwo / "submissions/accepted/sum.cpp", work),
            binary);
  try {
    judge::build_program(programs / "broken.cpp", work);
    FAIL() << "a program that does not compile was built";
  } catch (const judge::package_error &e) {
    EXPECT_NE(std::string(e.what()).find("undeclared_name"), std::string::npos)
        << e.what();
  }
}

// Each kind of submission, filed by what it earns at the 1 s limit the
// accepted one gives: the slow one spins past 3 x 2 x 1 s on one test.
TEST(PackageFiling, FilesEachKindInItsFolder) {
  auto filing = judge::file_submissions(
      sumtwo,
      {candidate(sumtwo / "submissions/accepted/sum.cpp", true),
       candidate(sumtwo / "submissions/wrong_answer/sum_int.cpp"),
       candidate(sumtwo / "submissions/time_limit_exceeded/spin.cpp"),
       candidate(sumtwo / "submissions/run_time_error/abort_negative.cpp"),
       candidate(programs / "broken.cpp"),
       {"../escape.cpp", read(sumtwo / "submissions/accepted/sum.cpp"), false}},
      {}, 4);
  EXPECT_EQ(filing.time_limit_seconds, 1);
  ASSERT_EQ(filing.submissions.size(), 6u);
  const char *want[] = {"accepted",       "wrong_answer", "time_limit_exceeded",
                        "run_time_error", "(left out)",   "(left out)"};
  for (std::size_t i = 0; i < 6; ++i) {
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
}

// An accepted slow revision counts for the limit (5 x 0.25 s gives 2 s);
// one within a factor of 3 of the limit is left out.
TEST(PackageFiling, SlowAcceptedRaisesTheLimitAndNearLimitIsLeftOut) {
  auto filing = judge::file_submissions(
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
  EXPECT_THROW(
      judge::file_submissions(
          sumtwo,
          {candidate(sumtwo / "submissions/wrong_answer/sum_int.cpp", true)},
          {}, 2),
      judge::package_error);
}

} // namespace
