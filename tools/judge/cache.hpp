// The judge's cache of the truth's answers, so that a second run on the
// same tests does not run the truth again, and of the inputs of its
// descriptor tests, so that a second run neither makes an input just to
// find its answer nor makes again one that is slow to make.
//
// An answer entry is keyed by the truth solver's name, the identity of its
// executable (device, inode, size and modification time: a rebuilt solver
// misses) and the XXH64 hash of the input with its length; it holds the
// answer, the answer's checksum and the truth's CPU time. An input entry
// is found by what the input is made from (its origin: the problem, the
// family, the group and the test's seed or name) and holds the identity of
// the judge's executable that made it (its generators: a rebuilt judge
// misses), the origin, the input's hash and length, and where making the
// input took longer than reading it back would, the input itself; one
// entry per origin, rewritten by each build. Entries are written to a
// temporary file and renamed into place, so judges running at once never
// see half an entry. Only regular files are read, without blocking; an
// entry that does not parse, whose checksum fails, whose CPU time is not a
// finite, sane figure or whose maker or origin is another is a miss.
// The folder is made with mode 0700 and used only when it is a real folder
// (no link) of this user that no one else may write to; the judged
// programs never see it (the sandbox hides it).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "cli/files.hpp"
#include "cli/hash.hpp"
#include "cli/numbers.hpp"

namespace judge {

struct cached_answer {
  std::string answer;
  double cpu_seconds = 0;
};

// What an input entry says of its input: its hash and length, and whether
// it holds the input itself.
struct cached_input {
  std::uint64_t sum = 0;
  std::size_t size = 0;
  bool kept = false;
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
    return key(truth, identity, cli::xxh64(input), input.size());
  }
  // The same key, from the input's hash (cli::xxh64) and length.
  static std::string key(const std::string &truth, const std::string &identity,
                         std::uint64_t input_sum, std::size_t input_size) {
    return truth + "-" + cli::hex(cli::fnv1a(identity)) + "-" +
           cli::hex(input_sum) + "-" + std::to_string(input_size);
  }

  // The name of the input entry of `origin`.
  static std::string input_key(const std::string &origin) {
    return "input-" + cli::hex(cli::xxh64(origin));
  }

  // The entry of `key`, when it is a regular file (never a link, a FIFO or
  // a device, which are not waited on) whose answer matches its checksum
  // and whose CPU time is sane; anything else is a miss, rewritten by the
  // next store.
  std::optional<cached_answer> find(const std::string &key) const {
    if (!enabled_) return std::nullopt;
    entry_file file(dir_ + "/" + key);
    std::string text;
    if (!file.regular() || !file.read_at(0, file.size(), text))
      return std::nullopt;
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
                  cli::hex(cli::xxh64(entry.answer)).c_str(),
                  entry.answer.size());
    bool written = write_all(fd, head) && write_all(fd, entry.answer);
    close(fd);
    if (!written || rename(temp.c_str(), (dir_ + "/" + key).c_str()) != 0)
      unlink(temp.c_str());
  }

  // What the input entry of `origin` says, when it is a regular file of
  // the maker `maker` (the judge's identity) and of that origin, and is
  // whole (its input's bytes, when it keeps them, are not checked here).
  std::optional<cached_input> find_input(const std::string &origin,
                                         const std::string &maker) const {
    if (!enabled_ || maker.empty()) return std::nullopt;
    entry_file file(dir_ + "/" + input_key(origin));
    if (!file.regular()) return std::nullopt;
    auto head = input_head(file, origin, maker);
    if (!head) return std::nullopt;
    return head->entry;
  }

  // The input the entry of `origin` keeps, when `find_input` gives `known`
  // and the bytes match its hash.
  std::optional<std::string> kept_input(const std::string &origin,
                                        const std::string &maker,
                                        const cached_input &known) const {
    if (!enabled_ || maker.empty() || !known.kept) return std::nullopt;
    entry_file file(dir_ + "/" + input_key(origin));
    if (!file.regular()) return std::nullopt;
    auto head = input_head(file, origin, maker);
    if (!head || !head->entry.kept || head->entry.sum != known.sum ||
        head->entry.size != known.size)
      return std::nullopt;
    std::string input;
    if (!file.read_at(head->bytes, known.size, input) ||
        cli::xxh64(input) != known.sum)
      return std::nullopt;
    return input;
  }

  // Writes the input entry of `origin`: `input`, whose hash is `sum`,
  // made by `maker`; the input itself kept when `keep`.
  void store_input(const std::string &origin, const std::string &maker,
                   const std::string &input, std::uint64_t sum,
                   bool keep) const {
    if (!enabled_ || maker.empty() || has_newline(origin) || has_newline(maker))
      return;
    std::string temp = dir_ + "/.new-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return;
    std::string head = std::string(input_magic) + "\nmaker " + maker +
                       "\norigin " + origin + "\nsum " + cli::hex(sum) +
                       "\ninput " + std::to_string(input.size()) + "\nkept " +
                       (keep ? "1" : "0") + "\n";
    bool written = write_all(fd, head) && (!keep || write_all(fd, input));
    close(fd);
    if (!written ||
        rename(temp.c_str(), (dir_ + "/" + input_key(origin)).c_str()) != 0)
      unlink(temp.c_str());
  }

private:
  static constexpr const char *magic = "solvers-judge answer 3";
  static constexpr const char *input_magic = "solvers-judge input 1";
  // The longest input entry header read: its maker and origin are short.
  static constexpr std::size_t most_head_bytes = 4096;

  // An entry opened for reading: a regular file (never a link, a FIFO or
  // a device, which are not waited on), or nothing.
  class entry_file {
  public:
    explicit entry_file(const std::string &path)
        : fd_(open(path.c_str(),
                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) {
      struct stat st {};
      if (fd_ >= 0 && fstat(fd_, &st) == 0 && S_ISREG(st.st_mode))
        size_ = static_cast<std::size_t>(st.st_size), regular_ = true;
    }
    entry_file(const entry_file &) = delete;
    entry_file &operator=(const entry_file &) = delete;
    ~entry_file() {
      if (fd_ >= 0) close(fd_);
    }
    bool regular() const { return regular_; }
    std::size_t size() const { return size_; }
    // Exactly `count` bytes from `offset` into `text`; false when the
    // file ends before them.
    bool read_at(std::size_t offset, std::size_t count,
                 std::string &text) const {
      text.resize(count);
      for (std::size_t done = 0; done < count;) {
        ssize_t n = pread(fd_, text.data() + done, count - done,
                          static_cast<off_t>(offset + done));
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
      }
      return true;
    }

  private:
    int fd_;
    std::size_t size_ = 0;
    bool regular_ = false;
  };

  struct input_header {
    cached_input entry;
    std::size_t bytes = 0; // the header's length: the input follows
  };

  static bool has_newline(const std::string &text) {
    return text.find('\n') != std::string::npos;
  }

  // The six header lines of an input entry (the magic, "maker IDENTITY",
  // "origin TEXT", "sum HEX" the input's XXH64, "input BYTES", "kept 0|1"),
  // when they are those of `origin` and `maker` and the file holds exactly
  // the input's bytes after them when it keeps them, nothing otherwise.
  static std::optional<input_header> input_head(const entry_file &file,
                                                const std::string &origin,
                                                const std::string &maker) {
    std::string text;
    if (!file.read_at(0, std::min(file.size(), most_head_bytes), text))
      return std::nullopt;
    std::string_view lines[6];
    std::size_t from = 0;
    for (auto &line : lines) {
      std::size_t end = text.find('\n', from);
      if (end == std::string::npos) return std::nullopt;
      line = std::string_view(text).substr(from, end - from);
      from = end + 1;
    }
    auto value = [&](int i,
                     std::string_view name) -> std::optional<std::string_view> {
      if (lines[i].substr(0, name.size()) != name) return std::nullopt;
      return lines[i].substr(name.size());
    };
    auto sum = value(3, "sum "), size = value(4, "input "),
         kept = value(5, "kept ");
    if (lines[0] != input_magic || value(1, "maker ") != maker ||
        value(2, "origin ") != origin || !sum || sum->size() != 16 || !size ||
        !kept || (*kept != "0" && *kept != "1"))
      return std::nullopt;
    input_header head;
    auto [end, error] = std::from_chars(sum->data(), sum->data() + sum->size(),
                                        head.entry.sum, 16);
    auto bytes = cli::parse_number<unsigned long long>(*size);
    if (error != std::errc() || end != sum->data() + sum->size() || !bytes)
      return std::nullopt;
    head.entry.size = static_cast<std::size_t>(*bytes);
    head.entry.kept = *kept == "1";
    head.bytes = from;
    if (file.size() != from + (head.entry.kept ? head.entry.size : 0))
      return std::nullopt;
    return head;
  }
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

  static bool write_all(int fd, std::string_view text) {
    for (std::size_t done = 0; done < text.size();) {
      ssize_t n = write(fd, text.data() + done, text.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  // The four header lines (the magic, "cpu SECONDS", "sum HEX" the
  // answer's XXH64, "answer BYTES"), then exactly the answer's bytes.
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
    if (sum_line.substr(4) != cli::hex(cli::xxh64(answer))) return std::nullopt;
    return cached_answer{std::move(answer), *cpu};
  }

  std::string dir_, problem_;
  bool enabled_ = false;
};

} // namespace judge
