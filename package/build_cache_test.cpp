// Pruning a build folder: what was used within two weeks stays, older
// builds and leftovers go, and a missing folder is no error.
#include "package/build_cache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(BuildCache, PruningKeepsWhatWasUsedWithinTwoWeeks) {
  fs::path dir =
      fs::temp_directory_path() / ("prune-test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "old-build");
  std::ofstream(dir / "old-build" / "bin") << "x";
  std::ofstream(dir / "old-leftover.partial") << "x";
  std::ofstream(dir / "recent") << "x";
  std::ofstream(dir / "thirteen-days") << "x";
  const auto now = fs::file_time_type::clock::now();
  const auto day = std::chrono::hours(24);
  fs::last_write_time(dir / "old-build", now - 15 * day);
  fs::last_write_time(dir / "old-leftover.partial", now - 30 * day);
  fs::last_write_time(dir / "thirteen-days", now - 13 * day);

  package::prune_builds(dir);
  EXPECT_FALSE(fs::exists(dir / "old-build"));
  EXPECT_FALSE(fs::exists(dir / "old-leftover.partial"));
  EXPECT_TRUE(fs::exists(dir / "recent"));
  EXPECT_TRUE(fs::exists(dir / "thirteen-days"));

  fs::remove_all(dir);
  package::prune_builds(dir); // gone: nothing to do, nothing thrown
}
