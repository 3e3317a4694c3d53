// The judge's cache of the truth's answers, so that a second run on the
// same tests does not run the truth again. An entry is keyed by the truth
// solver's name, the identity of its executable (device, inode, size and
// modification time: a rebuilt solver misses) and a hash of the input with
// its length; it holds the answer and the truth's CPU time. Entries are
// written to a temporary file and renamed into place, so judges running at
// once never see half an entry, and an entry that does not parse is a miss.
// The folder is made with mode 0700 and used only when it is a real folder
// of this user that no one else may write to.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/files.hpp"
#include "cli/hash.hpp"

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
    if (!cli::real_folder(dir_))
      problem_ = "cannot make the cache folder " + dir_;
    else if (!cli::private_folder(dir_))
      problem_ = "the cache folder " + dir_ +
                 " belongs to another user or is writable by others";
    else
      enabled_ = true;
  }

  bool enabled() const { return enabled_; }
  const std::string &problem() const { return problem_; }

  static std::string key(const std::string &truth, const std::string &identity,
                         const std::string &input) {
    return truth + "-" + cli::hex(cli::fnv1a(identity)) + "-" +
           cli::hex(cli::fnv1a(input)) + "-" + std::to_string(input.size());
  }

  std::optional<cached_answer> find(const std::string &key) const {
    if (!enabled_) return std::nullopt;
    int fd =
        open((dir_ + "/" + key).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return parse(text);
  }

  void store(const std::string &key, const cached_answer &entry) const {
    if (!enabled_) return;
    std::string temp = dir_ + "/.new-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return;
    char head[96];
    std::snprintf(head, sizeof head, "%s\ncpu %.6f\nanswer %zu\n", magic,
                  entry.cpu_seconds, entry.answer.size());
    std::string text = head + entry.answer;
    bool written = write_all(fd, text);
    close(fd);
    if (!written || rename(temp.c_str(), (dir_ + "/" + key).c_str()) != 0)
      unlink(temp.c_str());
  }

private:
  static constexpr const char *magic = "solvers-judge answer 1";

  static bool write_all(int fd, const std::string &text) {
    for (std::size_t done = 0; done < text.size();) {
      ssize_t n = write(fd, text.data() + done, text.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  // The three header lines, then exactly the answer's bytes.
  static std::optional<cached_answer> parse(const std::string &text) {
    std::size_t first = text.find('\n'), second = text.find('\n', first + 1),
                third = text.find('\n', second + 1);
    if (third == std::string::npos || text.compare(0, first, magic) != 0)
      return std::nullopt;
    std::string cpu_line = text.substr(first + 1, second - first - 1),
                size_line = text.substr(second + 1, third - second - 1);
    char *end = nullptr;
    if (cpu_line.rfind("cpu ", 0) != 0 || size_line.rfind("answer ", 0) != 0)
      return std::nullopt;
    double cpu = std::strtod(cpu_line.c_str() + 4, &end);
    if (*end != '\0' || !(cpu >= 0)) return std::nullopt;
    unsigned long long size = std::strtoull(size_line.c_str() + 7, &end, 10);
    if (*end != '\0' || text.size() - third - 1 != size) return std::nullopt;
    return cached_answer{text.substr(third + 1), cpu};
  }

  std::string dir_, problem_;
  bool enabled_ = false;
};

} // namespace judge
