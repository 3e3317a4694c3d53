// The sandbox of a run (the runner's side; the run's init is the program
// judge_sandbox, tools/judge/sandbox_init.cpp). A run with a sandbox_spec
// starts that init in new PID, mount and IPC namespaces and an empty network
// namespace (made once per process and shared by the runs where this process
// is root, else one per run; and a user namespace of its own when this
// process is not root), with the program after it; the init sets up the file
// system view, drops every capability, reaps every process of the run, kills
// them all once the program's main process has ended, and reports on a pipe
// how the program ended with the exact CPU time and peak memory of all of
// them. Where namespaces cannot be made (sandbox_spec::namespaces false),
// the init runs as a child subreaper instead: every descendant still ends
// with the run and is counted, but the file system, the network and the
// signals are as for any program.
//
// Every process of a run is a descendant of its init, so the live figures
// come from walking that tree (/proc/PID/task/TID/children) rather than
// every process on the machine.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "harness/process_usage.hpp"

namespace harness {

struct sandbox_spec {
  std::string init;       // the path of judge_sandbox
  bool namespaces = true; // false: the subreaper fallback
  // Folders covered by an empty read-only one, folders shown again (read
  // only) below them, and folders the program may write.
  std::vector<std::string> hide, show, writable;
  // RLIMIT_FSIZE of every process of the run, and the size of its /tmp.
  std::size_t file_bytes = std::size_t{64} << 20;
};

namespace detail {

inline int sandbox_clone_flags() {
  int flags = CLONE_NEWPID | CLONE_NEWNS | CLONE_NEWIPC | CLONE_NEWNET;
  if (geteuid() != 0) flags |= CLONE_NEWUSER;
  return flags;
}

// Whether Landlock can scope abstract Unix sockets (its ABI 6 on), with
// which the sandbox's init keeps each run's apart.
inline bool abstract_sockets_scoped() {
#ifdef SYS_landlock_create_ruleset
  constexpr unsigned version = 1; // LANDLOCK_CREATE_RULESET_VERSION
  return syscall(SYS_landlock_create_ruleset, nullptr, 0, version) >= 6;
#else
  return false;
#endif
}

// An empty network namespace, made once per process and joined by every
// run (setns) in place of one made per run: the kernel takes about half a
// millisecond to make one, more under load as the makings of parallel runs
// wait for each other, and tears each down later on a worker of its own.
// Its loopback device stays down, as no run may raise it; what else the
// runs would share in it, the names of abstract Unix sockets, the init
// keeps apart by a Landlock scope. Made by a thread, which alone enters
// it; -1 where it cannot be made, where Landlock has no such scope, and
// for a user who is not root, whose runs make their namespaces in a user
// namespace of their own, from which no namespace made here could be
// joined.
inline int shared_network() {
  static const int fd = [] {
    if (geteuid() != 0 || !abstract_sockets_scoped()) return -1;
    int made = -1;
    try {
      std::thread([&made] {
        if (unshare(CLONE_NEWNET) == 0)
          made = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
      }).join();
    } catch (const std::exception &) {
      // No thread to make it in: each run makes its own.
    }
    return made;
  }();
  return fd;
}

// The init's command line, the program `path` with `args` after it.
inline std::vector<std::string> sandbox_argv(const sandbox_spec &s,
                                             int status_fd,
                                             const std::string &path,
                                             const std::vector<std::string> &args) {
  std::vector<std::string> argv = {s.init, "--status-fd",
                                   std::to_string(status_fd)};
  if (s.namespaces) {
    argv.push_back("--namespaces");
    if (shared_network() >= 0) argv.push_back("--shared-network");
    if (sandbox_clone_flags() & CLONE_NEWUSER)
      argv.insert(argv.end(), {"--user", std::to_string(geteuid()), "--group",
                               std::to_string(getegid())});
    argv.push_back("--tmp-bytes");
    argv.push_back(std::to_string(s.file_bytes));
    for (const auto &dir : s.hide) argv.insert(argv.end(), {"--hide", dir});
    for (const auto &dir : s.show) argv.insert(argv.end(), {"--show", dir});
    for (const auto &dir : s.writable)
      argv.insert(argv.end(), {"--writable", dir});
  }
  argv.push_back("--");
  argv.push_back(path);
  argv.insert(argv.end(), args.begin() + 1, args.end());
  return argv;
}

// The identity maps a child in a new user namespace writes for itself: it
// is root there, so that its init may set up the mounts; the init then
// maps this process's user and group back for the program
// (judge_sandbox --user, --group).
struct identity_maps {
  std::string uid, gid;
};

inline identity_maps own_identity() {
  return {"0 " + std::to_string(geteuid()) + " 1",
          "0 " + std::to_string(getegid()) + " 1"};
}

// Async-signal-safe: writes `text` as the whole of /proc/self/`file`.
inline bool write_proc_self(const char *path, const std::string &text) {
  int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = write(fd, text.data(), text.size()) ==
            static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

inline bool map_identity(const identity_maps &maps) {
  return write_proc_self("/proc/self/setgroups", "deny") &&
         write_proc_self("/proc/self/uid_map", maps.uid) &&
         write_proc_self("/proc/self/gid_map", maps.gid);
}

// How the sandboxed program ended, from the init's status line.
struct sandbox_report {
  enum kind_t { none, exited, signalled, unstarted, setup } kind = none;
  int code = 0;                // status, signal or errno
  std::size_t peak_rss_bytes = 0;
  double cpu_seconds = 0;
  std::string step;            // for setup: what failed
};

inline sandbox_report parse_sandbox_report(const std::string &line) {
  sandbox_report r;
  char word[16] = {}, step[64] = {};
  long long code = 0, rss_kib = 0, cpu_us = 0;
  int n = std::sscanf(line.c_str(), "%15s %lld %lld %lld", word, &code,
                      &rss_kib, &cpu_us);
  if (n < 2) return r;
  std::string kind = word;
  r.code = static_cast<int>(code);
  if ((kind == "exited" || kind == "signalled") && n == 4) {
    r.kind = kind == "exited" ? sandbox_report::exited
                              : sandbox_report::signalled;
    r.peak_rss_bytes = static_cast<std::size_t>(rss_kib) * 1024;
    r.cpu_seconds = static_cast<double>(cpu_us) / 1e6;
  } else if (kind == "unstarted") {
    r.kind = sandbox_report::unstarted;
  } else if (kind == "setup") {
    r.kind = sandbox_report::setup;
    if (std::sscanf(line.c_str(), "%*s %*d %63[^\n]", step) == 1) r.step = step;
  }
  return r;
}

} // namespace detail

// What the processes of the tree under `root` use right now.
inline group_usage measure_tree(pid_t root) {
  return detail::measure_tree_of(root, 0);
}

// Stops, then kills, every process under `root` (not `root` itself), so
// that none starts another meanwhile.
inline void kill_tree(pid_t root) {
  auto all = detail::process_tree(root);
  for (std::size_t i = 1; i < all.size(); ++i) kill(all[i], SIGSTOP);
  for (pid_t p : detail::process_tree(root))
    if (p != root) kill(p, SIGKILL);
}

// Whether this process can start a run in new namespaces: one try, made
// once.
inline bool namespaces_available() {
  static const bool available = [] {
    pid_t pid = static_cast<pid_t>(
        syscall(SYS_clone, detail::sandbox_clone_flags() | SIGCHLD, nullptr,
                nullptr, nullptr, nullptr));
    if (pid == 0) _exit(0);
    if (pid < 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  return available;
}

} // namespace harness
