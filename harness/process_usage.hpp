// What a process group uses right now, read from /proc: the sum over its
// living members of the resident set and of the CPU time (user + system,
// the member's own and that of the children it has reaped). Shared pages
// count once per member, so the figure may exceed what the machine spends.
// The members are looked for in the tree under the group's leader
// (/proc/PID/task/TID/children), not among every process on the machine:
// the runner makes each child a child subreaper (harness/process.hpp), so
// what it starts stays in its tree, orphaned or not, while it lives.
// Cost: a few reads of /proc per process of the tree.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace harness {

struct group_usage {
  std::size_t rss_bytes = 0;
  double cpu_seconds = 0;
};

namespace detail {

// Reads /proc/PID/stat into `line` (NUL-terminated); false when the
// process is gone.
inline bool read_stat(const char *pid, char *line, std::size_t size) {
  char path[sizeof(dirent::d_name) + 16];
  std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t n = read(fd, line, size - 1);
  close(fd);
  if (n <= 0) return false;
  line[n] = '\0';
  return true;
}

// Adds the figures of one stat line to `usage` when the process is in
// group `pgid` (any process when `pgid` is 0). The command name (field 2) may hold spaces and
// parentheses, so the fields are counted from its last ')'.
inline void add_stat_line(const char *line, pid_t pgid, group_usage &usage) {
  const char *p = std::strrchr(line, ')');
  if (!p || p[1] != ' ' || !p[2]) return;
  p += 3; // past ") " and the state letter (field 3)
  long long field[25] = {};
  for (int i = 4; i <= 24; ++i) {
    char *end = nullptr;
    field[i] = std::strtoll(p, &end, 10);
    if (end == p) return;
    p = end;
  }
  if (pgid != 0 && field[5] != pgid) return;
  static const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  static const long long page = sysconf(_SC_PAGESIZE);
  usage.cpu_seconds += (field[14] + field[15] + field[16] + field[17]) / ticks;
  if (field[24] > 0)
    usage.rss_bytes += static_cast<std::size_t>(field[24] * page);
}

} // namespace detail

namespace detail {

// The pids of the living children of `pid`, from every one of its threads.
inline void children_of(pid_t pid, std::vector<pid_t> &to) {
  char tasks[48];
  std::snprintf(tasks, sizeof tasks, "/proc/%d/task", static_cast<int>(pid));
  DIR *dir = opendir(tasks);
  if (!dir) return;
  std::string text;
  while (dirent *e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    char path[sizeof tasks + sizeof(dirent::d_name) + 16];
    std::snprintf(path, sizeof path, "%s/%s/children", tasks, e->d_name);
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    text.clear();
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    for (const char *p = text.c_str(); *p;) {
      char *end = nullptr;
      long child = std::strtol(p, &end, 10);
      if (end == p) break;
      to.push_back(static_cast<pid_t>(child));
      p = end;
    }
  }
  closedir(dir);
}

// Every process of the tree under `root`, `root` first.
inline std::vector<pid_t> process_tree(pid_t root) {
  std::vector<pid_t> all = {root};
  for (std::size_t i = 0; i < all.size() && all.size() < 100000; ++i)
    children_of(all[i], all);
  return all;
}

// What the processes of the tree under `root` use right now, of group
// `pgid` only unless it is 0.
inline group_usage measure_tree_of(pid_t root, pid_t pgid) {
  group_usage usage;
  char line[1024], pid[24];
  for (pid_t p : process_tree(root)) {
    std::snprintf(pid, sizeof pid, "%d", static_cast<int>(p));
    if (read_stat(pid, line, sizeof line)) add_stat_line(line, pgid, usage);
  }
  return usage;
}

} // namespace detail

// The current usage of the processes of the group that `leader` leads,
// found in its tree (the processes that left the group, by setsid or
// setpgid, are not counted: the runner does not kill them either).
inline group_usage measure_group(pid_t leader) {
  return detail::measure_tree_of(leader, leader);
}

} // namespace harness

namespace harness::detail {

// The peak resident set (VmHWM) that the status file `path` gives, 0 when
// unknown or the process is gone (a zombie has none).
inline std::size_t peak_rss_in(const char *path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[4096];
  ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  if (n <= 0) return 0;
  text[n] = '\0';
  const char *line = std::strstr(text, "VmHWM:");
  return line ? std::strtoull(line + 6, nullptr, 10) * 1024 : 0;
}

// The peak resident set of this process so far.
inline std::size_t own_peak_rss() { return peak_rss_in("/proc/self/status"); }

// The peak resident set of process `pid` since it started its program:
// a fresh address space, so unlike wait4's figure it holds nothing of the
// process that started it. One small read, cheap enough to take often.
inline std::size_t program_peak_rss(pid_t pid) {
  char path[32];
  std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
  return peak_rss_in(path);
}

} // namespace harness::detail
