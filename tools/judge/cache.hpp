// The judge's cache of the truth's answers, so that a second run on the
// same tests does not run the truth again. An entry is keyed by the truth
// solver's name, the identity of its executable (device, inode, size and
// modification time: a rebuilt solver misses) and a hash of the input with
// its length; it holds the answer, the answer's checksum and the truth's
// CPU time. Entries are written to a temporary file and renamed into
// place, so judges running at once never see half an entry. Only regular
// files are read, without blocking; an entry that does not parse, whose
// checksum fails or whose CPU time is not a finite, sane figure is a miss.
// The folder is made with mode 0700 and used only when it is a real folder
// (no link) of this user that no one else may write to; the judged
// programs never see it (the sandbox hides it).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/files.hpp"
#include "cli/hash.hpp"
#include "cli/numbers.hpp"

namespace judge {

struct cached_answer {
  std::string answer;
  double cpu_seconds = 0;
};

// The identity of the executable at `path`, or "" when it cannot be read.
inline std::string executable_identity(const std::string &path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return "";
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
         std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) +
         "." + std::to_string(st.st_mtim.tv_nsec);
}

class answer_cache {
public:
  // A cache in `dir`; disabled (every look-up misses, nothing is stored)
  // when `dir` is empty or not a safe folder, with `problem` saying why.
  explicit answer_cache(std::string dir) : dir_(std::move(dir)) {
    if (dir_.empty()) return;
    cli::make_folders(dir_);
    problem_ = refusal(dir_);
    enabled_ = problem_.empty();
  }

  bool enabled() const { return enabled_; }
  const std::string &problem() const { return problem_; }

  static std::string key(const std::string &truth, const std::string &identity,
                         const std::string &input) {
    return truth + "-" + cli::hex(cli::fnv1a(identity)) + "-" +
           cli::hex(cli::fnv1a(input)) + "-" + std::to_string(input.size());
  }

  // The entry of `key`, when it is a regular file (never a link, a FIFO or
  // a device, which are not waited on) whose answer matches its checksum
  // and whose CPU time is sane; anything else is a miss, rewritten by the
  // next store.
  std::optional<cached_answer> find(const std::string &key) const {
    if (!enabled_) return std::nullopt;
    int fd = open((dir_ + "/" + key).c_str(),
                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::string text;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      char buffer[1 << 16];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return parse(text);
  }

  void store(const std::string &key, const cached_answer &entry) const {
    if (!enabled_) return;
    std::string temp = dir_ + "/.new-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return;
    char head[128];
    std::snprintf(head, sizeof head, "%s\ncpu %.6f\nsum %s\nanswer %zu\n",
                  magic, entry.cpu_seconds,
                  cli::hex(cli::fnv1a(entry.answer)).c_str(),
                  entry.answer.size());
    std::string text = head + entry.answer;
    bool written = write_all(fd, text);
    close(fd);
    if (!written || rename(temp.c_str(), (dir_ + "/" + key).c_str()) != 0)
      unlink(temp.c_str());
  }

private:
  static constexpr const char *magic = "solvers-judge answer 2";
  // A CPU time above this is no truth's: the entry is damaged.
  static constexpr double sane_cpu_seconds = 86400;

  // Why `dir` is no safe cache folder, or "" when it is one.
  static std::string refusal(const std::string &dir) {
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0)
      return "cannot make the cache folder " + dir;
    if (S_ISLNK(st.st_mode))
      return "the cache folder " + dir + " is a symbolic link";
    if (!S_ISDIR(st.st_mode))
      return "the cache folder " + dir + " is not a folder";
    if (st.st_uid != geteuid())
      return "the cache folder " + dir + " belongs to another user";
    if (st.st_mode & S_IWOTH)
      return "the cache folder " + dir + " is world-writable";
    if (st.st_mode & S_IWGRP)
      return "the cache folder " + dir + " is writable by its group";
    return "";
  }

  static bool write_all(int fd, const std::string &text) {
    for (std::size_t done = 0; done < text.size();) {
      ssize_t n = write(fd, text.data() + done, text.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  // The four header lines (the magic, "cpu SECONDS", "sum HEX" the
  // answer's FNV-1a, "answer BYTES"), then exactly the answer's bytes.
  static std::optional<cached_answer> parse(const std::string &text) {
    std::size_t at[4], from = 0;
    for (std::size_t &end : at) {
      end = text.find('\n', from);
      if (end == std::string::npos) return std::nullopt;
      from = end + 1;
    }
    auto line = [&](int i) {
      std::size_t start = i == 0 ? 0 : at[i - 1] + 1;
      return text.substr(start, at[i] - start);
    };
    std::string cpu_line = line(1), sum_line = line(2), size_line = line(3);
    if (line(0) != magic || cpu_line.rfind("cpu ", 0) != 0 ||
        sum_line.rfind("sum ", 0) != 0 || size_line.rfind("answer ", 0) != 0)
      return std::nullopt;
    auto cpu = cli::parse_number<double>(std::string_view(cpu_line).substr(4));
    auto size = cli::parse_number<unsigned long long>(
        std::string_view(size_line).substr(7));
    if (!cpu || !std::isfinite(*cpu) || *cpu < 0 || *cpu > sane_cpu_seconds ||
        !size || text.size() - at[3] - 1 != *size)
      return std::nullopt;
    std::string answer = text.substr(at[3] + 1);
    if (sum_line.substr(4) != cli::hex(cli::fnv1a(answer))) return std::nullopt;
    return cached_answer{std::move(answer), *cpu};
  }

  std::string dir_, problem_;
  bool enabled_ = false;
};

} // namespace judge
