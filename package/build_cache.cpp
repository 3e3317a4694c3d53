/*
 * Picks the folder for builds and supplies the lock, suffix and time stamp used around them. The
 * first call of shared_build_folder fixes the choice and prunes a shared folder. Pruning goes by
 * last write times alone, which touch renews.
 */
#include "package/build_cache.hpp"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>

#include "cli/files.hpp"
#include "package/files.hpp"

namespace package {

namespace fs = std::filesystem;

namespace {

// How long a build is kept unused in a build folder.
constexpr auto build_keep_time = std::chrono::hours(24 * 14);

// This process's own build folder, for when the shared one cannot be used.
fs::path own_build_folder() {
  static scratch_folder own;
  return own.path();
}

} // namespace

void prune_builds(const fs::path &dir) {
  // Given an error code, the iterator over a missing folder is empty instead of throwing.
  std::error_code error;
  const auto oldest = fs::file_time_type::clock::now() - build_keep_time;
  for (const auto &e : fs::directory_iterator(dir, error)) {
    std::error_code ignored;
    // A time that cannot be read comes back as the minimum, so that entry goes too.
    if (fs::last_write_time(e.path(), ignored) < oldest)
      fs::remove_all(e.path(), ignored);
  }
}

fs::path shared_build_folder() {
  static const fs::path dir = [] {
    std::string cache = cli::judge_cache_dir();
    if (!cache.empty()) {
      fs::path builds = fs::path(cache) / "package-builds";
      cli::make_folders(builds.string());
      if (cli::private_folder(cache) && cli::private_folder(builds)) {
        prune_builds(builds);
        return builds;
      }
    }
    return own_build_folder();
  }();
  return dir;
}

std::mutex &build_lock(const std::string &key) {
  static std::mutex table_lock;
  static std::map<std::string, std::unique_ptr<std::mutex>> locks;
  std::lock_guard<std::mutex> hold(table_lock);
  auto &slot = locks[key];
  if (!slot) slot = std::make_unique<std::mutex>();
  // Entries are never erased, so the reference stays valid after table_lock is released.
  return *slot;
}

std::string unique_suffix() {
  // Atomic, so threads draw different numbers: process 412 gets ".412.0", then ".412.1".
  static std::atomic<unsigned> counter{0};
  return "." + std::to_string(getpid()) + "." + std::to_string(counter++);
}

void touch(const fs::path &path) {
  std::error_code ignored;
  fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
}

} // namespace package
