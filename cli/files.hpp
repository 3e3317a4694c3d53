// The files and folders the tools make: a whole file read or written in
// one call, a scratch folder removed with what it holds, the check that a
// folder is this user's alone, folders made private, and the judge's cache
// folder (its answers and the package builds).
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace cli {

// The whole file, or nullopt when it cannot be opened.
inline std::optional<std::string> read_file(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes `text` as the whole file at `path`, made or emptied first; false
// when it cannot be opened, written or closed.
inline bool write_file(const std::filesystem::path &path,
                       std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return !out.fail();
}

// Whether `dir` is a folder itself, not a link to one.
inline bool real_folder(const std::filesystem::path &dir) {
  struct stat st {};
  return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether `dir` is a real folder owned by this process's (effective) user,
// the one whose folders it makes, that no one else may write to.
inline bool private_folder(const std::filesystem::path &dir) {
  struct stat st {};
  return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Makes every missing folder of the absolute `path` with mode 0700; stops
// at the first that cannot be made (the caller checks what it got).
inline void make_folders(const std::string &path) {
  for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    std::string part = path.substr(0, at);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      return;
    if (at == std::string::npos) return;
  }
}

// The judge's cache folder: $XDG_CACHE_HOME/solvers-judge (when it is an
// absolute path) or $HOME/.cache/solvers-judge; "" when neither is known.
inline std::string judge_cache_dir() {
  const char *xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/solvers-judge";
  const char *home = std::getenv("HOME");
  if (home && home[0] == '/')
    return std::string(home) + "/.cache/solvers-judge";
  return "";
}

// The folder for temporary files: $TMPDIR when set, else /tmp.
inline std::string temp_root() {
  const char *tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// A fresh folder TMP/PREFIX-XXXXXX (TMP from temp_root), which mkdtemp
// makes with mode 0700, removed with everything in it when the object
// goes. When mkdtemp fails, made() is false and the caller says what that
// means; pattern() is the name it was given.
class scratch_folder {
public:
  explicit scratch_folder(const std::string &prefix)
      : pattern_(temp_root() + "/" + prefix + "-XXXXXX") {
    std::string name = pattern_;
    if (mkdtemp(name.data())) path_ = name;
  }
  ~scratch_folder() {
    std::error_code ignored;
    if (made()) std::filesystem::remove_all(path_, ignored);
  }
  scratch_folder(const scratch_folder &) = delete;
  scratch_folder &operator=(const scratch_folder &) = delete;

  bool made() const { return !path_.empty(); }
  const std::string &pattern() const { return pattern_; }
  const std::filesystem::path &path() const { return path_; }

  // A new empty folder inside, STEM-N with N counting from 0; safe to
  // call from several threads at once.
  std::filesystem::path fresh(const std::string &stem) {
    std::filesystem::path dir = path_ / (stem + "-" + std::to_string(next_++));
    std::filesystem::create_directory(dir);
    return dir;
  }

private:
  std::string pattern_;
  std::filesystem::path path_;
  std::atomic<unsigned> next_{0};
};

} // namespace cli
