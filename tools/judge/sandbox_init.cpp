// judge_sandbox: the first process of one sandboxed run (harness/sandbox.hpp
// starts it). It is the run's init: in new PID, mount, IPC and network
// namespaces it is PID 1, otherwise a child subreaper. It sets up the file
// system view, drops every capability, starts the program, reaps every
// process of the run, and once the program's main process has ended kills
// whatever is left. Then it writes one line on the status descriptor:
//
//   exited STATUS MAXRSS_KIB CPU_MICROSECONDS
//   signalled SIGNAL MAXRSS_KIB CPU_MICROSECONDS
//   unstarted ERRNO
//   setup ERRNO STEP
//
// The figures cover every process of the run, all reaped here or by their
// own parents, so a short memory spike in a detached grandchild counts.
//
// judge_sandbox --status-fd N [--namespaces [--shared-network]]
//               [--tmp-bytes B] [--hide DIR]... [--show DIR]...
//               [--writable DIR]... -- PROGRAM [ARG...]
//
// With --namespaces: the root is read-only, /tmp a private tmpfs of B bytes,
// /proc shows the run's processes only, each --hide folder is covered by an
// empty read-only folder (shown again below it: the --show and --writable
// folders), each --writable folder is writable, and no abstract Unix socket
// of another run can be reached (--shared-network: the network namespace
// is every run's, so the scope that ensures it must hold).
#include <errno.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/mount.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "harness/process_usage.hpp"

namespace {

struct plan {
  int status_fd = -1;
  bool namespaces = false;
  unsigned long long tmp_bytes = 64ull << 20;
  std::vector<std::string> hide, show, writable;
  std::vector<char *> program;
  bool shared_network = false; // in the network namespace of every run
  // In a user namespace of its own (started for a user who is not root)
  // this process is root; the program gets this user and group back.
  std::string user, group;
};

int status_fd = -1;

void report(const std::string &line) {
  std::string text = line + "\n";
  ssize_t ignored = write(status_fd, text.data(), text.size());
  (void)ignored;
}

[[noreturn]] void setup_failed(const char *step) {
  report("setup " + std::to_string(errno) + " " + step);
  _exit(125);
}

bool parse(int argc, char **argv, plan &p) {
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    std::string name = argv[i];
    if (name == "--namespaces" || name == "--shared-network") {
      (name == "--namespaces" ? p.namespaces : p.shared_network) = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    if (name == "--status-fd")
      p.status_fd = std::atoi(value.c_str());
    else if (name == "--tmp-bytes")
      p.tmp_bytes = std::strtoull(value.c_str(), nullptr, 10);
    else if (name == "--hide")
      p.hide.push_back(value);
    else if (name == "--show")
      p.show.push_back(value);
    else if (name == "--writable")
      p.writable.push_back(value);
    else if (name == "--user")
      p.user = value;
    else if (name == "--group")
      p.group = value;
    else
      return false;
  }
  for (++i; i < argc; ++i) p.program.push_back(argv[i]);
  p.program.push_back(nullptr);
  return p.status_fd >= 0 && p.program.size() > 1;
}

int set_mount_attr(const char *path, unsigned flags, unsigned long long set,
                   unsigned long long clear) {
  mount_attr attr = {};
  attr.attr_set = set;
  attr.attr_clr = clear;
  return static_cast<int>(
      syscall(SYS_mount_setattr, AT_FDCWD, path, flags, &attr, sizeof attr));
}

// Makes every missing folder of the absolute `path`.
void make_path(const std::string &path) {
  for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    mkdir(path.substr(0, at).c_str(), 0755);
    if (at == std::string::npos) return;
  }
}

bool inside(const std::string &path, const std::string &folder) {
  return path == folder || (path.size() > folder.size() &&
                            path.compare(0, folder.size(), folder) == 0 &&
                            (folder.back() == '/' || path[folder.size()] == '/'));
}

// Binds `source` (an O_PATH descriptor, opened before the folders above it
// were covered) on `target`, writable or not.
void bind_back(int source, const std::string &target, bool writable) {
  std::string from = "/proc/self/fd/" + std::to_string(source);
  make_path(target);
  if (mount(from.c_str(), target.c_str(), nullptr, MS_BIND | MS_REC, nullptr))
    setup_failed("bind");
  // A new bind mount does not keep the read-only mark of its source: set
  // it either way.
  if (set_mount_attr(target.c_str(), AT_RECURSIVE,
                     writable ? 0 : MOUNT_ATTR_RDONLY,
                     writable ? MOUNT_ATTR_RDONLY : 0) != 0)
    setup_failed(writable ? "writable" : "read-only bind");
}

struct exposed {
  int fd;
  std::string path;
  bool writable;
};

// Covers the folder `dir`, if there is one, with an empty read-only
// folder, in which the paths of the folders in `back` below it are made.
void cover(const std::string &dir, const std::vector<exposed> &back) {
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  if (mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
            "size=1m,mode=0755"))
    setup_failed("hide");
  for (const auto &e : back)
    if (inside(e.path, dir)) make_path(e.path);
  if (set_mount_attr(dir.c_str(), 0, MOUNT_ATTR_RDONLY, 0) != 0)
    setup_failed("hide read-only");
}

// The file system view of the run; this process is PID 1 of its namespace.
void set_up_mounts(const plan &p) {
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
    setup_failed("private");
  std::vector<exposed> back;
  auto keep = [&](const std::string &dir, bool writable) {
    int fd = open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) back.push_back({fd, dir, writable});
  };
  for (const auto &dir : p.show) keep(dir, false);
  for (const auto &dir : p.writable) keep(dir, true);
  if (set_mount_attr("/", AT_RECURSIVE, MOUNT_ATTR_RDONLY, 0) != 0)
    setup_failed("read-only root");
  std::string size = "size=" + std::to_string(p.tmp_bytes) + ",mode=1777";
  if (mount("tmpfs", "/tmp", "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()))
    setup_failed("tmp");
  if (mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC,
            nullptr))
    setup_failed("proc");
  for (const auto &dir : p.hide) cover(dir, back);
  for (const auto &e : back) {
    // The private /tmp stays in place of a shown /tmp (a run started from
    // there) or a folder above it; it covers a shown folder below it (a
    // program built in /tmp) as the hidden folders do.
    if (inside("/tmp", e.path)) {
      close(e.fd);
      continue;
    }
    bool covered = inside(e.path, "/tmp");
    for (const auto &dir : p.hide) covered = covered || inside(e.path, dir);
    if (covered || e.writable) bind_back(e.fd, e.path, e.writable);
    close(e.fd);
  }
  // A hidden folder inside one shown again (the cache in a shown home) is
  // covered once more.
  for (const auto &dir : p.hide)
    for (const auto &e : back)
      if (inside(dir, e.path) && dir != e.path) {
        cover(dir, {});
        break;
      }
}

bool write_whole(const char *path, const std::string &text) {
  int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = write(fd, text.data(), text.size()) ==
            static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// A user namespace inside this one, in which this process (root here) is
// the user and group it was started by; the mounts set up here are locked
// for it.
void become_the_user(const plan &p) {
  if (unshare(CLONE_NEWUSER) != 0) setup_failed("user namespace");
  if (!write_whole("/proc/self/setgroups", "deny") ||
      !write_whole("/proc/self/uid_map", p.user + " 0 1") ||
      !write_whole("/proc/self/gid_map", p.group + " 0 1"))
    setup_failed("user map");
}

// No capability in any set, none to gain: the program cannot remount,
// mount or trace anything, even when it runs as root.
void drop_capabilities() {
  prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  // Up to the last capability the kernel knows: the first it refuses.
  for (int cap = 0; cap <= 63; ++cap)
    if (prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0 && errno == EINVAL) break;
  prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  syscall(SYS_capset, &header, data);
}

// Landlock's scopes (ABI 6 on), declared here for headers older than them.
struct scoped_ruleset {
  unsigned long long handled_access_fs = 0, handled_access_net = 0, scoped = 0;
};
constexpr unsigned long long scope_abstract_unix_socket = 1;

// Abstract Unix sockets bound outside the run cannot be reached from it,
// nor its own from outside. With --shared-network the runs of one judge
// share one empty network namespace (harness/sandbox.hpp), whose abstract
// socket names they would otherwise share, so the scope must hold; in a
// network namespace of the run's own it only adds to it.
void scope_abstract_sockets(bool required) {
  scoped_ruleset attr;
  attr.scoped = scope_abstract_unix_socket;
  long fd = syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0);
  bool scoped = fd >= 0 && syscall(SYS_landlock_restrict_self,
                                   static_cast<int>(fd), 0) == 0;
  if (fd >= 0) close(static_cast<int>(fd));
  if (!scoped && required) setup_failed("abstract socket scope");
}

// The pids of the living children of `pid`.
std::vector<pid_t> children_of(pid_t pid) {
  std::vector<pid_t> found;
  harness::detail::children_of(pid, found);
  return found;
}

// Kills every process of the run. PID 1 of the namespace reaches them all
// with one call; a subreaper stops and kills its descendants, whose own
// orphans come back to it, until none is left.
void kill_the_rest(bool namespaces) {
  if (namespaces) {
    kill(-1, SIGKILL);
    return;
  }
  for (int round = 0; round < 1000; ++round) {
    std::vector<pid_t> stack = children_of(getpid()), all;
    while (!stack.empty()) {
      pid_t pid = stack.back();
      stack.pop_back();
      kill(pid, SIGSTOP); // it starts no more while the walk goes on
      all.push_back(pid);
      for (pid_t c : children_of(pid)) stack.push_back(c);
    }
    if (all.empty()) return;
    for (pid_t pid : all) kill(pid, SIGKILL);
    // Reap what died, so that the next walk sees only the living.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
  }
}

[[noreturn]] void start_program(const plan &p, int report_fd) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execv(p.program[0], p.program.data());
  int error = errno;
  ssize_t ignored = write(report_fd, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

} // namespace

int main(int argc, char **argv) {
  plan p;
  if (!parse(argc, argv, p)) {
    std::fprintf(stderr, "usage: judge_sandbox --status-fd N [--namespaces] "
                         "... -- PROGRAM [ARG...]\n");
    return 125;
  }
  status_fd = p.status_fd;
  fcntl(status_fd, F_SETFD, FD_CLOEXEC);
  if (!p.namespaces && prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0)
    setup_failed("subreaper");
  // Only as the first process of new namespaces: run by hand, the mounts
  // would change this machine's own view.
  if (p.namespaces && getpid() != 1) {
    errno = EPERM;
    setup_failed("not in new namespaces");
  }
  if (p.namespaces) set_up_mounts(p);
  if (p.namespaces && !p.user.empty()) become_the_user(p);
  drop_capabilities();
  if (p.namespaces) scope_abstract_sockets(p.shared_network);
  // Not dumpable, so that the program, of this user and as bare of
  // capabilities, can neither trace this process nor read its memory: it
  // could otherwise write the status line in its place, or keep it from
  // killing the run.
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) setup_failed("pipe");
  // Signals to this process from the run are refused: as PID 1 the kernel
  // drops those it has no handler for; as a subreaper it blocks them.
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, nullptr);
  pid_t program = fork();
  if (program < 0) setup_failed("fork");
  if (program == 0) start_program(p, pipe_fds[1]);
  close(pipe_fds[1]);
  int status = 0;
  for (pid_t pid; (pid = waitpid(-1, &status, 0)) != program;)
    if (pid < 0 && errno == ECHILD) break;
  kill_the_rest(p.namespaces);
  while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
  }
  // Read once the program has ended, so that its exec does not wake this
  // process: its errno is there if the exec failed, else the pipe is at
  // its end (its only other end closed at the exec).
  int error = 0;
  ssize_t got = read(pipe_fds[0], &error, sizeof error);
  // The run's streams end here, before the status line: the runner takes
  // the line as the run's end and does not wait for this process's exit.
  for (int fd = 0; fd <= 2; ++fd) close(fd);
  if (got == static_cast<ssize_t>(sizeof error)) {
    report("unstarted " + std::to_string(error));
    return 0;
  }
  rusage usage = {};
  getrusage(RUSAGE_CHILDREN, &usage);
  long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000ll +
                  usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
  std::string figures =
      " " + std::to_string(usage.ru_maxrss) + " " + std::to_string(cpu);
  if (WIFSIGNALED(status))
    report("signalled " + std::to_string(WTERMSIG(status)) + figures);
  else
    report("exited " + std::to_string(WEXITSTATUS(status)) + figures);
  return 0;
}
