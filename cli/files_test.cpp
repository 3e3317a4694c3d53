// Files written and read back whole, scratch folders private and gone
// afterwards, the private-folder check against what others could use,
// and where the judge's cache goes.
#include "cli/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The environment variable `name` set to `value` (unset for nullptr) for
// the object's life.
class env_var {
public:
  env_var(const char *name, const char *value) : name_(name) {
    // The old value is copied into a string before setenv runs, because the pointer getenv returns
    // may not survive a change to the environment. An unset variable leaves old_ empty, which the
    // destructor tells apart from one set to "".
    if (const char *old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~env_var() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char *name_;
  std::optional<std::string> old_;
};

// Permission bits of the entry itself, links not followed; a failed lstat fails the test and gives
// 0.
mode_t mode_of(const fs::path &path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 0777;
}

TEST(Files, WrittenFilesReadBackWhole) {
  cli::scratch_folder scratch("cli-files-test");
  ASSERT_TRUE(scratch.made());
  const fs::path file = scratch.path() / "a.txt";
  // The length is explicit because the text holds a zero byte, where a plain C string would end.
  const std::string bytes("line\n\0\xff end", 11);
  // The longer text goes first, so that the 11 bytes written next would show a leftover tail if
  // the file were not emptied.
  ASSERT_TRUE(cli::write_file(file, "a much longer text than the next one"));
  ASSERT_TRUE(cli::write_file(file, bytes));
  EXPECT_EQ(cli::read_file(file), bytes);
  // An empty file gives an empty string, not the nullopt of a file that cannot be opened.
  ASSERT_TRUE(cli::write_file(file, ""));
  EXPECT_EQ(cli::read_file(file), "");
  EXPECT_FALSE(cli::write_file(scratch.path() / "missing" / "a.txt", "x"));
  EXPECT_FALSE(cli::read_file(scratch.path() / "missing.txt"));
}

TEST(Files, AScratchFolderIsPrivateAndGoesWithWhatItHolds) {
  fs::path kept;
  {
    cli::scratch_folder scratch("cli-files-test");
    ASSERT_TRUE(scratch.made());
    kept = scratch.path();
    EXPECT_EQ(mode_of(kept), 0700u);
    EXPECT_TRUE(cli::private_folder(kept));
    // The folder's counter makes these run-0 and run-1, though the stem is the same.
    fs::path a = scratch.fresh("run"), b = scratch.fresh("run");
    EXPECT_NE(a, b);
    EXPECT_TRUE(fs::is_directory(a) && fs::is_empty(a));
    EXPECT_EQ(a.parent_path(), kept);
    ASSERT_TRUE(cli::write_file(a / "out.txt", "x"));
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(Files, AScratchFolderThatCannotBeMadeSaysWhere) {
  // Set before the scratch folder is built, since its constructor reads TMPDIR.
  env_var tmp("TMPDIR", "/nonexistent-cli-files-test");
  cli::scratch_folder scratch("judge-export");
  EXPECT_FALSE(scratch.made());
  // The X's are still there because mkdtemp is given a copy of the pattern.
  EXPECT_EQ(scratch.pattern(),
            "/nonexistent-cli-files-test/judge-export-XXXXXX");
}

TEST(Files, OnlyARealFolderNoOneElseMayWriteToIsPrivate) {
  cli::scratch_folder scratch("cli-files-test");
  ASSERT_TRUE(scratch.made());
  const fs::path open = scratch.path() / "open", shared = scratch.path() / "g",
                 link = scratch.path() / "link";
  cli::make_folders((open / "inner").string());
  EXPECT_EQ(mode_of(open), 0700u);
  EXPECT_EQ(mode_of(open / "inner"), 0700u);
  fs::create_directory(shared);
  // chmod sets these modes exactly, where a mode given at creation is cut by the umask. 0707 lets
  // others write and 0770 the group, so each folder breaks one half of the check.
  chmod(open.c_str(), 0707);
  chmod(shared.c_str(), 0770);
  // The link's target is itself private, so only looking at the link, not through it, refuses it.
  fs::create_directory_symlink(scratch.path(), link);
  EXPECT_FALSE(cli::private_folder(open.string()));
  EXPECT_FALSE(cli::private_folder(shared.string()));
  EXPECT_FALSE(cli::private_folder(link.string()));
  EXPECT_FALSE(cli::real_folder(link.string()));
  EXPECT_TRUE(cli::real_folder(open.string()));
  EXPECT_FALSE(cli::private_folder((scratch.path() / "none").string()));
  // Only the folder's own mode and owner count: inner passes although open, which holds it, does
  // not.
  EXPECT_TRUE(cli::private_folder((open / "inner").string()));
}

TEST(Files, TheJudgesCacheFollowsXdgThenHome) {
  {
    env_var xdg("XDG_CACHE_HOME", "/x/cache"), home("HOME", "/home/u");
    EXPECT_EQ(cli::judge_cache_dir(), "/x/cache/solvers-judge");
  }
  {
    // A value without a leading '/' is passed over as if unset, so HOME decides.
    env_var xdg("XDG_CACHE_HOME", "relative"), home("HOME", "/home/u");
    EXPECT_EQ(cli::judge_cache_dir(), "/home/u/.cache/solvers-judge");
  }
  env_var xdg("XDG_CACHE_HOME", nullptr), home("HOME", nullptr);
  EXPECT_EQ(cli::judge_cache_dir(), "");
}

} // namespace
