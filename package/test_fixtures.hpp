// What the package tests share: the fixture package sumtwo (a sum of two
// numbers, one submission of each verdict) and the fixture programs, files
// read and written whole, a copy of a package to change one thing in, and
// one build cache for every test and every run of the suite.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace package_testing {

namespace fs = std::filesystem;

inline const fs::path fixtures = PACKAGE_FIXTURE_DIR;
inline const fs::path sumtwo = fixtures / "sumtwo";
inline const fs::path programs = fixtures / "programs";

inline std::string read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void write(const fs::path &path, const std::string &text) {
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
inline const auto *const registered =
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

} // namespace package_testing
