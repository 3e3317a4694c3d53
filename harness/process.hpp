// Runs a program as a child process with the given standard input,
// captures its standard output and standard error, and reports how the run
// started and ended. Used by the case-table runner, the tests and the
// stress tool, from many threads at once.
//
// Guarantees:
// - A pipe, fork or exec that fails ends the run as start_failed with
//   "could not start NAME: REASON"; the exec error comes from the child
//   through a close-on-exec pipe, so it is never taken for an exit status.
//   argv[0] without a '/' is looked up in PATH before the fork.
// - The child leads a process group of its own. When the run ends, by
//   itself or by a limit, the whole group is killed, so nothing it started
//   outlives the run; only the child itself is reaped.
// - The child is a child subreaper (PR_SET_CHILD_SUBREAPER, kept across
//   its exec): a process it started whose parent ends is re-parented to it,
//   not to the system's init, so the group's members stay in its tree
//   while it lives, and the polls look for them there alone.
// - Every descriptor opened for the run is closed on every path, and all
//   are close-on-exec, so children started by other threads hold none.
// - The child gets default signal actions and an empty signal mask.
// - Input the child does not read never blocks the run.
// - A run that ends by itself keeps exactly what it wrote, its exit
//   status or signal, and its wall time.
// Limits (run_limits), each ending the run by killing the group:
// - wall_seconds: wall time from the start (timed_out).
// - cpu_seconds: user + system time of the group, polled from /proc, and
//   RLIMIT_CPU of ceil(limit) + 1 s in the child as a backstop (timed_out,
//   with cpu_limited set).
// - output_bytes: per captured stream; the capture keeps that many bytes
//   (output_limit).
// - memory_bytes: the group's summed resident memory, polled from /proc
//   (memory_limit).
// - address_space_bytes: RLIMIT_AS in the child; what a failed allocation
//   does there is the child's affair.
// - sandbox: the run goes in that sandbox (harness/sandbox.hpp): its init
//   is the child, the program's end and exact figures come from the init's
//   report, the polls walk the init's process tree instead of /proc's
//   every process, and RLIMIT_FSIZE caps the files written. The run ends
//   when the init has reported (its last act, once every process of the
//   run is reaped); the init's own exit, the teardown of its namespaces,
//   is reaped by a later run (detail::defer_reap).
// - error_bytes: standard error keeps that many bytes and drops the rest,
//   never a limit (err_cut).
// /proc is polled every 15 ms while a CPU or memory limit is set, every
// 100 ms otherwise; a poll reads the files of the run's own processes
// (process_usage.hpp), never every process on the machine. wait4 adds the
// child's own figures, with those of the children it reaped: cpu_seconds and
// peak_rss_bytes are the higher of the two. wait4's peak also counts what
// the child held of this process's memory before its exec, so it is used
// only when above this process's own peak; the child's own peak since its
// exec (VmHWM), read at every poll and in quick looks 1, 2, 4, ... ms after
// the start, measures the runs that this leaves out. A run that ends by
// itself past the CPU or memory limit (between two polls) is reported as
// past that limit all the same. A caller that needs neither figure turns
// measure_usage off: the run then reads /proc only for the polls its CPU or
// memory limit needs.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "cli/text.hpp"
#include "harness/process_groups.hpp"
#include "harness/process_usage.hpp"
#include "harness/sandbox.hpp"

namespace harness {

enum class run_end {
  exited,
  signalled,
  timed_out,
  output_limit,
  memory_limit,
  start_failed
};

struct run_limits {
  double wall_seconds = 120;
  double cpu_seconds = 0;               // 0: none
  std::size_t output_bytes = 64u << 20; // per captured stream
  // When set, standard error keeps its first error_bytes and the rest is
  // read and dropped: never a limit (err_cut tells).
  std::size_t error_bytes = 0;
  std::size_t memory_bytes = 0;         // 0: none
  std::size_t address_space_bytes = 0;  // 0: none
  // Off: no quick looks, no read of this process's own peak, and group
  // polls only for a CPU or memory limit. peak_rss_bytes is then what
  // those polls saw (0 without them), cpu_seconds theirs or wait4's.
  bool measure_usage = true;
  // When set, the run goes in this sandbox (harness/sandbox.hpp), which
  // outlives the run.
  const sandbox_spec *sandbox = nullptr;
};

struct run_result {
  std::string out, err;
  run_end end = run_end::exited;
  int status = 0;         // exit status when exited (127 when start_failed)
  int signal = 0;         // terminating signal, also when the runner killed it
  bool timed_out = false; // end == run_end::timed_out
  bool cpu_limited = false; // timed out by the CPU limit, not the clock
  std::string start_error;  // when start_failed; also copied to err
  bool err_cut = false;     // standard error passed error_bytes
  double seconds = 0;       // wall time
  double cpu_seconds = 0;   // of the child and the children it reaped
  std::size_t peak_rss_bytes = 0;
  run_limits limits; // the limits of the run, for describe()
};

namespace detail {

// A limit in seconds within what the clock and the limits hold: at most 10^9 s,
// so that a huge or infinite limit cannot overflow the clock; NaN or below 0 is
// 0.
inline double bounded_seconds(double seconds) {
  return seconds > 0 ? std::min(seconds, 1e9) : 0;
}

// A descriptor closed when it goes out of scope.
class unique_fd {
public:
  unique_fd() = default;
  explicit unique_fd(int fd) : fd_(fd) {}
  unique_fd(unique_fd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  unique_fd &operator=(unique_fd &&other) noexcept {
    reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~unique_fd() { reset(); }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

private:
  int fd_ = -1;
};

struct pipe_ends {
  unique_fd read, write;
};

// A close-on-exec pipe with both ends above 2, so that the child's dup2
// onto 0, 1 and 2 never overwrites another end. Returns 0 or an errno.
inline int open_pipe(pipe_ends &p) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return errno;
  p.read.reset(fds[0]);
  p.write.reset(fds[1]);
  for (unique_fd *end : {&p.read, &p.write}) {
    if (end->get() > 2) continue;
    int moved = fcntl(end->get(), F_DUPFD_CLOEXEC, 3);
    if (moved < 0) return errno;
    end->reset(moved);
  }
  return 0;
}

// The path to exec for `name`: itself when it holds a '/', otherwise the
// first PATH entry where it is an executable file. Returns 0 or an errno:
// EACCES when a file of that name exists but may not be run.
inline int find_program(const std::string &name, std::string &path) {
  if (name.empty()) return ENOENT;
  if (name.find('/') != std::string::npos) {
    path = name;
    return 0;
  }
  const char *env = std::getenv("PATH");
  const std::string dirs = env ? env : "/usr/local/bin:/usr/bin:/bin";
  int error = ENOENT;
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = std::min(dirs.find(':', start), dirs.size());
    std::string dir = dirs.substr(start, end - start);
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    struct stat st;
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      if (access(candidate.c_str(), X_OK) == 0) {
        path = candidate;
        return 0;
      }
      error = EACCES;
    }
    start = end + 1;
  }
  return error;
}

// Everything the child needs, built before the fork: between fork and
// exec the child only makes async-signal-safe calls.
struct child_plan {
  std::string path;
  std::vector<std::string> words; // the sandbox's command line
  std::vector<char *> args;
  int in = -1, out = -1, err = -1, report = -1; // report: exec errno pipe
  int status = -1; // the sandbox's status pipe, kept open across the exec
  bool limit_cpu = false, limit_address_space = false, limit_files = false;
  rlimit cpu = {}, address_space = {}, files = {};
  int clone_flags = 0; // namespaces of a sandboxed run
  int network = -1;    // the shared network namespace it joins, if any
  bool subreaper = false; // a plain run's child: its orphans stay its own
  bool map_identity = false;
  identity_maps maps;
};

// A soft limit of `value` (and the hard one a step above), never above
// the current hard limit, which the child could not raise.
inline rlimit lowered_limit(int resource, rlim_t value, rlim_t hard_step) {
  rlimit now = {RLIM_INFINITY, RLIM_INFINITY};
  getrlimit(resource, &now);
  rlimit want = {value, value + hard_step};
  if (now.rlim_max != RLIM_INFINITY) {
    want.rlim_max = std::min(want.rlim_max, now.rlim_max);
    want.rlim_cur = std::min(want.rlim_cur, now.rlim_max);
  }
  return want;
}

inline child_plan plan_child(const std::vector<std::string> &argv,
                             const run_limits &limits) {
  child_plan plan;
  for (const auto &arg : argv)
    plan.args.push_back(const_cast<char *>(arg.c_str()));
  plan.args.push_back(nullptr);
  if (limits.cpu_seconds > 0) {
    auto seconds =
        static_cast<rlim_t>(std::ceil(bounded_seconds(limits.cpu_seconds))) + 1;
    plan.limit_cpu = true;
    plan.cpu = lowered_limit(RLIMIT_CPU, seconds, 1);
  }
  if (limits.address_space_bytes > 0) {
    plan.limit_address_space = true;
    plan.address_space =
        lowered_limit(RLIMIT_AS, limits.address_space_bytes, 0);
  }
  plan.subreaper = limits.sandbox == nullptr;
  if (limits.sandbox) {
    plan.limit_files = true;
    plan.files = lowered_limit(RLIMIT_FSIZE, limits.sandbox->file_bytes, 0);
    if (limits.sandbox->namespaces) {
      plan.clone_flags = sandbox_clone_flags();
      plan.network = shared_network();
      if (plan.network >= 0) plan.clone_flags &= ~CLONE_NEWNET;
      plan.map_identity = (plan.clone_flags & CLONE_NEWUSER) != 0;
      if (plan.map_identity) plan.maps = own_identity();
    }
  }
  return plan;
}

// Puts the sandbox's init before the program: its command line names the
// status pipe, then the program at `plan.path` with its arguments.
inline void plan_sandbox(child_plan &plan, const sandbox_spec &s,
                         const std::vector<std::string> &argv) {
  plan.words = sandbox_argv(s, plan.status, plan.path, argv);
  plan.path = s.init;
  plan.args.clear();
  for (const auto &word : plan.words)
    plan.args.push_back(const_cast<char *>(word.c_str()));
  plan.args.push_back(nullptr);
}

// Default actions for every signal, then an empty mask: the child starts
// as a fresh program would, whatever the tool changed for itself.
inline void reset_signals() {
  struct sigaction default_action = {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &default_action, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] inline void report_and_exit(int fd, int error) {
  ssize_t ignored = write(fd, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

// The child's side of the fork; async-signal-safe calls only.
[[noreturn]] inline void exec_child(const child_plan &plan) {
  setpgid(0, 0);
  reset_signals();
  if (dup2(plan.in, 0) < 0 || dup2(plan.out, 1) < 0 || dup2(plan.err, 2) < 0)
    report_and_exit(plan.report, errno);
  if ((plan.limit_cpu && setrlimit(RLIMIT_CPU, &plan.cpu) != 0) ||
      (plan.limit_address_space &&
       setrlimit(RLIMIT_AS, &plan.address_space) != 0) ||
      (plan.limit_files && setrlimit(RLIMIT_FSIZE, &plan.files) != 0))
    report_and_exit(plan.report, errno);
  if (plan.subreaper && prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0)
    report_and_exit(plan.report, errno);
  if (plan.map_identity && !map_identity(plan.maps))
    report_and_exit(plan.report, errno);
  if (plan.network >= 0 && setns(plan.network, CLONE_NEWNET) != 0)
    report_and_exit(plan.report, errno);
  if (plan.status >= 0 && fcntl(plan.status, F_SETFD, 0) != 0)
    report_and_exit(plan.report, errno);
  execv(plan.path.c_str(), plan.args.data());
  report_and_exit(plan.report, errno);
}

// The errno the child sent before exiting, or 0 once it has exec'd.
inline int read_exec_report(int fd) {
  int error = 0;
  ssize_t n;
  do n = read(fd, &error, sizeof error);
  while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

inline int reap(pid_t pid, rusage &usage) {
  int status = 0;
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  return status;
}

using run_clock = std::chrono::steady_clock;

inline double seconds_since(run_clock::time_point start) {
  return std::chrono::duration<double>(run_clock::now() - start).count();
}

inline run_result start_failure(const std::string &name, int error,
                                run_clock::time_point start) {
  run_result r;
  r.end = run_end::start_failed;
  r.status = 127; // what a caller that reads only the status sees
  r.start_error = "could not start " + name + ": " + std::strerror(error);
  r.err = r.start_error;
  r.seconds = seconds_since(start);
  return r;
}

// Whether the child has ended, without reaping it: its pid and group stay
// reserved until reap(), so killing the group never reaches a stranger.
inline bool child_ended(pid_t pid) {
  siginfo_t info = {};
  return waitid(P_PID, static_cast<id_t>(pid), &info,
                WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

inline int open_pidfd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// The running child, its pipes and what the runner has seen of it.
struct run_watch {
  const run_limits &limits;
  const std::string &input;
  run_result &result;
  pid_t pid;
  unique_fd in, out, err, pidfd;
  std::size_t written = 0;
  bool ended = false; // the child has exited or reported; its group killed
  group_usage peak;   // highest polled figures
  run_clock::time_point deadline, next_poll;
  // Quick looks at the child's own peak memory, 1, 2, 4, ... ms after the
  // start, so that a run too short for a group poll is still measured.
  run_clock::time_point next_peek = run_clock::time_point::max();
  std::chrono::milliseconds peek_step{1};
  // A sandboxed run's status pipe and what the init wrote on it: the run
  // has ended once its line is whole (or the pipe at its end).
  unique_fd status{};
  std::string status_text{};
};

inline void feed(run_watch &w) {
  ssize_t n =
      write(w.in.get(), w.input.data() + w.written, w.input.size() - w.written);
  if (n > 0) w.written += static_cast<std::size_t>(n);
  if ((n < 0 && errno != EAGAIN && errno != EINTR) ||
      w.written == w.input.size())
    w.in.reset();
}

// Reads what `fd` has into `to`; false once `to` would pass `cap`.
inline bool drain(unique_fd &fd, std::string &to, std::size_t cap) {
  char buffer[1 << 16];
  ssize_t n = read(fd.get(), buffer, sizeof buffer);
  if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) fd.reset();
  if (n <= 0) return true;
  std::size_t room = cap - to.size();
  to.append(buffer, std::min(room, static_cast<std::size_t>(n)));
  return static_cast<std::size_t>(n) <= room;
}

inline std::chrono::milliseconds poll_interval(const run_limits &limits);

// Takes the child's own peak memory into the run's peak, and sets the next
// quick look until the group polls take over.
inline void peek(run_watch &w, run_clock::time_point now) {
  w.peak.rss_bytes = std::max(w.peak.rss_bytes, program_peak_rss(w.pid));
  w.peek_step *= 2;
  w.next_peek = w.peek_step < poll_interval(w.limits)
                    ? now + w.peek_step
                    : run_clock::time_point::max();
}

// Polls the group's usage; the limit it has passed, if any.
inline bool usage_passed_limit(run_watch &w, run_end &end) {
  group_usage now =
      w.limits.sandbox ? measure_tree(w.pid) : measure_group(w.pid);
  if (w.limits.measure_usage && !w.limits.sandbox)
    now.rss_bytes = std::max(now.rss_bytes, program_peak_rss(w.pid));
  w.peak.rss_bytes = std::max(w.peak.rss_bytes, now.rss_bytes);
  w.peak.cpu_seconds = std::max(w.peak.cpu_seconds, now.cpu_seconds);
  if (w.limits.memory_bytes > 0 && now.rss_bytes > w.limits.memory_bytes) {
    end = run_end::memory_limit;
    return true;
  }
  if (w.limits.cpu_seconds > 0 && now.cpu_seconds >= w.limits.cpu_seconds) {
    end = run_end::timed_out;
    w.result.cpu_limited = true;
    return true;
  }
  return false;
}

inline bool usage_limited(const run_limits &limits) {
  return limits.memory_bytes > 0 || limits.cpu_seconds > 0;
}

inline std::chrono::milliseconds poll_interval(const run_limits &limits) {
  return std::chrono::milliseconds(usage_limited(limits) ? 15 : 100);
}

// The first group poll and the first quick look; never for what is
// neither measured nor limited.
inline void plan_looks(run_watch &w, run_clock::time_point start) {
  const auto never = run_clock::time_point::max();
  const bool polled = w.limits.measure_usage || usage_limited(w.limits);
  w.next_poll = polled ? start + poll_interval(w.limits) : never;
  // A sandboxed run's init reports exact figures: no quick looks.
  w.next_peek =
      w.limits.measure_usage && !w.limits.sandbox ? start + w.peek_step : never;
}

// How long poll() may wait: until the deadline, or the next usage poll
// while the child runs (at most 10 ms without a pidfd to wake it).
inline int wait_ms(const run_watch &w, run_clock::time_point now) {
  auto until =
      w.ended ? w.deadline : std::min({w.deadline, w.next_poll, w.next_peek});
  auto ms = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
  if (!w.ended && !w.pidfd) ms = std::min<long long>(ms, 10);
  return static_cast<int>(std::max<long long>(ms, 0));
}

// Whether the sandbox's init has written its whole status line, or ended
// without one: it writes the line last, once every process of the run is
// reaped and the run's streams are closed.
inline bool reported(const run_watch &w) {
  return w.status_text.find('\n') != std::string::npos ||
         (!w.status && !w.status_text.empty());
}

// One poll() over the pipes (and the pidfd or the status pipe); false when
// a stream passed its cap.
inline bool pump_once(run_watch &w, int timeout_ms) {
  pollfd fds[5];
  int count = 0;
  if (w.in) fds[count++] = {w.in.get(), POLLOUT, 0};
  if (w.out) fds[count++] = {w.out.get(), POLLIN, 0};
  if (w.err) fds[count++] = {w.err.get(), POLLIN, 0};
  if (w.pidfd && !w.ended) fds[count++] = {w.pidfd.get(), POLLIN, 0};
  if (w.status && !w.ended) fds[count++] = {w.status.get(), POLLIN, 0};
  if (poll(fds, count, timeout_ms) <= 0) return true;
  const std::size_t cap = w.limits.output_bytes;
  for (int i = 0; i < count; ++i) {
    if (fds[i].revents == 0) continue;
    int fd = fds[i].fd;
    if (w.status && fd == w.status.get()) drain(w.status, w.status_text, 4096);
    if (w.in && fd == w.in.get()) feed(w);
    if (w.out && fd == w.out.get() && !drain(w.out, w.result.out, cap))
      return false;
    if (w.err && fd == w.err.get()) {
      std::size_t err_cap = w.limits.error_bytes ? w.limits.error_bytes : cap;
      bool within = drain(w.err, w.result.err, err_cap);
      if (!within && !w.limits.error_bytes) return false;
      w.result.err_cut = w.result.err_cut || !within;
    }
  }
  return true;
}

// Runs the child to its end: the child's exit with both streams read to
// their end (`exited` returned), or the limit that stopped it. Once the
// child has exited its group is killed at once, so a grandchild holding
// the pipes cannot keep the run going.
inline run_end watch(run_watch &w) {
  if (w.input.empty()) w.in.reset();
  run_end end = run_end::exited;
  while (true) {
    if (!w.ended && (reported(w) || child_ended(w.pid))) {
      w.ended = true;
      kill(-w.pid, SIGKILL);
    }
    if (w.ended && !w.out && !w.err) return run_end::exited;
    auto now = run_clock::now();
    if (now >= w.deadline)
      return w.ended ? run_end::exited : run_end::timed_out;
    if (!w.ended && now >= w.next_peek) peek(w, now);
    if (!w.ended && now >= w.next_poll) {
      if (usage_passed_limit(w, end)) return end;
      w.next_poll = now + poll_interval(w.limits);
    }
    if (!pump_once(w, wait_ms(w, now))) return run_end::output_limit;
  }
}

// How the reaped child ended by itself, or past a limit it passed between
// two polls (as wait4's figures show).
inline run_end own_end(const run_result &r, int wstatus) {
  if (r.limits.memory_bytes > 0 && r.peak_rss_bytes > r.limits.memory_bytes)
    return run_end::memory_limit;
  if (r.limits.cpu_seconds > 0 && r.cpu_seconds > r.limits.cpu_seconds)
    return run_end::timed_out;
  return WIFSIGNALED(wstatus) ? run_end::signalled : run_end::exited;
}

// wait4's peak resident set counts the memory the child had from this
// process at the fork, up to this process's own peak, so only a higher
// figure tells of the child. Both figures come from the kernel's per-CPU
// counters of resident pages, each read off by up to a batch of
// max(32, 2 x CPUs) pages per CPU, so a figure of this process's own may
// pass its peak by twice that: only a figure above that margin (at most
// 16 MiB) tells of the child, where this process's memory counts (own_peak
// above 0). A child's peak below it is measured by the looks at its own.
inline std::size_t child_peak_rss(const rusage &usage, std::size_t own_peak) {
  static const std::size_t margin = [] {
    auto cpus = static_cast<std::size_t>(
        std::max(1L, sysconf(_SC_NPROCESSORS_CONF)));
    auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return std::min(2 * std::max<std::size_t>(32, 2 * cpus) * cpus * page,
                    std::size_t{16} << 20);
  }();
  auto bytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  if (bytes <= own_peak) return 0;
  return own_peak == 0 || bytes - own_peak > margin ? bytes : 0;
}

inline void record_end(run_result &r, run_end end, int wstatus,
                       const rusage &usage, const group_usage &peak,
                       std::size_t own_peak) {
  if (WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) r.signal = WTERMSIG(wstatus);
  auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
  r.cpu_seconds = std::max(seconds(usage.ru_utime) + seconds(usage.ru_stime),
                           peak.cpu_seconds);
  r.peak_rss_bytes = std::max(child_peak_rss(usage, own_peak), peak.rss_bytes);
  r.end = end == run_end::exited ? own_end(r, wstatus) : end;
  if (r.end == run_end::timed_out && end == run_end::exited)
    r.cpu_limited = true;
  r.timed_out = r.end == run_end::timed_out;
}

// The three stream pipes, the exec report pipe and for a sandboxed run its
// status pipe, with errno 0 when all opened.
struct run_pipes {
  pipe_ends in, out, err, report, status;
  int error = 0;
  explicit run_pipes(bool sandboxed) {
    for (pipe_ends *p : {&in, &out, &err, &report})
      if (error == 0) error = open_pipe(*p);
    if (error == 0 && sandboxed) error = open_pipe(status);
  }
};

inline int exec_child_entry(void *plan) {
  exec_child(*static_cast<const child_plan *>(plan));
}

// vfork with the namespaces of a sandboxed run: the child borrows this
// process's memory on a stack of its own until its exec.
inline pid_t vfork_in_namespaces(const child_plan &plan) {
  static thread_local std::vector<char> stack(64 * 1024);
  return clone(exec_child_entry, stack.data() + stack.size(),
               plan.clone_flags | CLONE_VM | CLONE_VFORK | SIGCHLD,
               const_cast<child_plan *>(&plan));
}

// Starts the child with vfork: it borrows this process's memory until its
// exec, so the start costs the same however large this process is (fork
// would copy its page tables), and it writes nothing but its own stack.
// Every signal is blocked meanwhile, so that neither a handler of the tool
// runs in the child before exec nor an interrupt handled on this thread
// falls between the start and the group's registration; one handled on
// another thread waits for the registration (process_groups.hpp). Returns the
// pid (or -1 with errno) and the registration slot.
inline pid_t fork_child(const child_plan &plan, std::size_t &slot) {
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  if (!begin_start()) {
    // An interrupt is ending the process on another thread: wait for it
    // rather than report a failed start, which would race the handler's
    // end with an exit of the tool's own.
    for (int i = 0; i < 10000; ++i) {
      timespec step{0, 1000000};
      nanosleep(&step, nullptr);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = EINTR;
    return -1;
  }
  pid_t pid = plan.clone_flags ? vfork_in_namespaces(plan) : vfork();
  if (pid == 0) exec_child(plan);
  int error = errno;
  if (pid > 0) {
    setpgid(pid, pid); // also done by the child: whichever runs first
    slot = register_group(pid);
  }
  end_start();
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return pid;
}

inline void set_nonblocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// A child that has exec'd: its pid, its slot in the group table, this
// process's peak memory at the start, and the parent's pipe ends.
struct started_child {
  pid_t pid = -1;
  std::size_t slot = group_slots;
  std::size_t own_peak = 0;
  unique_fd in, out, err, status;
};

// Starts argv[0] (a path, or a name looked up in PATH); 0 or the errno of
// the lookup, pipe, fork or exec that failed.
inline int start_child(const std::vector<std::string> &argv,
                       const run_limits &limits, started_child &child) {
  child_plan plan = plan_child(argv, limits);
  if (int error = find_program(argv[0], plan.path)) return error;
  run_pipes pipes(limits.sandbox != nullptr);
  if (pipes.error) return pipes.error;
  plan.in = pipes.in.read.get();
  plan.out = pipes.out.write.get();
  plan.err = pipes.err.write.get();
  plan.report = pipes.report.write.get();
  if (limits.sandbox) {
    plan.status = pipes.status.write.get();
    plan_sandbox(plan, *limits.sandbox, argv);
  }
  child.pid = fork_child(plan, child.slot);
  if (child.pid < 0) return errno;
  // After the start: an upper bound. Unmeasured, no wait4 peak is taken.
  child.own_peak = limits.measure_usage
                       ? own_peak_rss()
                       : std::numeric_limits<std::size_t>::max();
  for (pipe_ends *p : {&pipes.out, &pipes.err, &pipes.report, &pipes.status})
    p->write.reset();
  pipes.in.read.reset();
  if (int error = read_exec_report(pipes.report.read.get())) {
    unregister_group(child.slot);
    rusage ignored;
    reap(child.pid, ignored);
    return error;
  }
  for (pipe_ends *p : {&pipes.in, &pipes.out, &pipes.err})
    set_nonblocking((p == &pipes.in ? p->write : p->read).get());
  child.in = std::move(pipes.in.write);
  child.out = std::move(pipes.out.read);
  child.err = std::move(pipes.err.read);
  child.status = std::move(pipes.status.read);
  return 0;
}

// The status line the sandbox's init wrote before it ended, if any: what
// the watch read of it and the rest.
inline sandbox_report read_sandbox_report(unique_fd &fd, std::string line) {
  if (fd) {
    set_nonblocking(fd.get());
    char buffer[256];
    for (ssize_t n; (n = read(fd.get(), buffer, sizeof buffer)) > 0;)
      line.append(buffer, static_cast<std::size_t>(n));
    fd.reset();
  }
  return parse_sandbox_report(line);
}

// The sandbox inits that have reported but not yet exited. An init writes
// its status line last, once every process of its run is reaped and the
// run's streams are closed; what is left is the kernel's teardown of its
// namespaces (a tenth of a millisecond or more for the mount namespace),
// which goes on while the runner returns. Each is reaped by a later run's
// sweep (a slot is taken before its waitpid, so no pid is waited for
// twice, and a pid stays reserved until its reap), or by the system once
// this process ends.
inline constexpr std::size_t deferred_slots = 256;
inline std::atomic<pid_t> deferred_reaps[deferred_slots]; // 0: a free slot

// Leaves `pid` to a later sweep; reaps it now when every slot is taken.
inline void defer_reap(pid_t pid) {
  for (auto &slot : deferred_reaps) {
    pid_t free_slot = 0;
    if (slot.compare_exchange_strong(free_slot, pid)) return;
  }
  rusage ignored;
  reap(pid, ignored);
}

// Reaps the deferred inits that have exited.
inline void sweep_deferred_reaps() {
  for (auto &slot : deferred_reaps) {
    if (slot.load(std::memory_order_relaxed) == 0) continue;
    pid_t pid = slot.exchange(0);
    if (pid <= 0) continue;
    pid_t got;
    do got = waitpid(pid, nullptr, WNOHANG);
    while (got < 0 && errno == EINTR);
    if (got == 0) defer_reap(pid);
  }
}

// Kills what is left of the child's group, reaps the child and records
// how the run ended. For a sandboxed run the init's report gives the
// program's end and the exact figures of all its processes, and an init
// that has reported is reaped later (defer_reap); a subreaper init's
// descendants are killed one by one, since they may have left the group.
inline sandbox_report finish(started_child &child, run_watch &w, run_end end,
                             run_clock::time_point start) {
  const run_limits &limits = w.limits;
  run_result &result = w.result;
  if (limits.sandbox && !limits.sandbox->namespaces) kill_tree(child.pid);
  kill(-child.pid, SIGKILL); // nothing the child started outlives the run
  if (end != run_end::exited) kill(child.pid, SIGKILL); // if it left its group
  unregister_group(child.slot);
  rusage usage = {};
  int wstatus = 0;
  sandbox_report report;
  if (end == run_end::exited && reported(w)) {
    report = read_sandbox_report(w.status, std::move(w.status_text));
    if (report.kind != sandbox_report::none && !child_ended(child.pid))
      defer_reap(child.pid);
    else
      wstatus = reap(child.pid, usage);
    sweep_deferred_reaps();
  } else {
    wstatus = reap(child.pid, usage);
    report = read_sandbox_report(w.status, std::move(w.status_text));
  }
  result.seconds = seconds_since(start);
  std::size_t own_peak = child.own_peak;
  if (report.kind == sandbox_report::exited ||
      report.kind == sandbox_report::signalled) {
    wstatus = report.kind == sandbox_report::exited ? W_EXITCODE(report.code, 0)
                                                    : W_EXITCODE(0, report.code);
    usage = {};
    usage.ru_maxrss = static_cast<long>(report.peak_rss_bytes / 1024);
    usage.ru_utime.tv_sec = static_cast<time_t>(report.cpu_seconds);
    usage.ru_utime.tv_usec = static_cast<suseconds_t>(
        (report.cpu_seconds - static_cast<double>(usage.ru_utime.tv_sec)) *
        1e6);
    own_peak = 0; // the init's figures hold nothing of this process
  }
  record_end(result, end, wstatus, usage, w.peak, own_peak);
  return report;
}

inline std::string sandbox_failure(const std::string &name,
                                   const sandbox_report &report) {
  return "could not start " + name + " in the sandbox (" + report.step +
         "): " + std::strerror(report.code);
}

} // namespace detail

inline run_result run_program(const std::vector<std::string> &argv,
                              const std::string &input,
                              const run_limits &limits) {
  using namespace detail;
  const auto start = run_clock::now();
  if (argv.empty()) return start_failure("(empty command)", ENOENT, start);
  started_child child;
  if (int error = start_child(argv, limits, child))
    return start_failure(argv[0], error, start);
  // A child that stops reading fails the write instead of killing this
  // process; set once, not on every run.
  static const bool sigpipe_ignored = (signal(SIGPIPE, SIG_IGN), true);
  (void)sigpipe_ignored;
  run_result result;
  result.limits = limits;
  auto wall =
      std::chrono::duration<double>(bounded_seconds(limits.wall_seconds));
  run_watch w{limits,
              input,
              result,
              child.pid,
              std::move(child.in),
              std::move(child.out),
              std::move(child.err),
              unique_fd(open_pidfd(child.pid)),
              0,
              false,
              {},
              start + std::chrono::duration_cast<run_clock::duration>(wall),
              {}};
  w.status = std::move(child.status);
  plan_looks(w, start);
  run_end end = watch(w);
  sandbox_report report = finish(child, w, end, start);
  if (report.kind == sandbox_report::unstarted)
    return start_failure(argv[0], report.code, start);
  if (report.kind == sandbox_report::setup) {
    run_result failed = start_failure(argv[0], report.code, start);
    failed.start_error = failed.err = sandbox_failure(argv[0], report);
    return failed;
  }
  return result;
}

// Runs `argv` (argv[0] a path, or a name looked up in PATH) with `input`;
// kills it after `timeout_seconds`, with the other limits at their
// defaults.
inline run_result run_program(const std::vector<std::string> &argv,
                              const std::string &input,
                              double timeout_seconds = 120) {
  run_limits limits;
  limits.wall_seconds = timeout_seconds;
  return run_program(argv, input, limits);
}

inline run_result run_program(const std::string &path, const std::string &input,
                              double timeout_seconds = 120) {
  return run_program(std::vector<std::string>{path}, input, timeout_seconds);
}

// "SIGSEGV", "SIGABRT", ...; "signal N" for a number without a name here.
inline std::string signal_name(int sig) {
  static const std::pair<int, const char *> names[] = {
      {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},       {SIGQUIT, "SIGQUIT"},
      {SIGILL, "SIGILL"},   {SIGTRAP, "SIGTRAP"},     {SIGABRT, "SIGABRT"},
      {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},       {SIGKILL, "SIGKILL"},
      {SIGUSR1, "SIGUSR1"}, {SIGSEGV, "SIGSEGV"},     {SIGUSR2, "SIGUSR2"},
      {SIGPIPE, "SIGPIPE"}, {SIGALRM, "SIGALRM"},     {SIGTERM, "SIGTERM"},
      {SIGCHLD, "SIGCHLD"}, {SIGCONT, "SIGCONT"},     {SIGSTOP, "SIGSTOP"},
      {SIGTSTP, "SIGTSTP"}, {SIGTTIN, "SIGTTIN"},     {SIGTTOU, "SIGTTOU"},
      {SIGURG, "SIGURG"},   {SIGXCPU, "SIGXCPU"},     {SIGXFSZ, "SIGXFSZ"},
      {SIGPROF, "SIGPROF"}, {SIGVTALRM, "SIGVTALRM"}, {SIGWINCH, "SIGWINCH"},
      {SIGIO, "SIGIO"},     {SIGPWR, "SIGPWR"},       {SIGSYS, "SIGSYS"},
  };
  for (const auto &[number, text] : names)
    if (number == sig) return text;
  return "signal " + std::to_string(sig);
}

namespace detail {

// "64 MiB", "512 KiB" or "1000 bytes", whichever is exact.
inline std::string size_text(std::size_t bytes) {
  constexpr std::size_t kib = 1024, mib = kib * kib;
  if (bytes >= mib && bytes % mib == 0)
    return std::to_string(bytes / mib) + " MiB";
  if (bytes >= kib && bytes % kib == 0)
    return std::to_string(bytes / kib) + " KiB";
  return std::to_string(bytes) + " bytes";
}

} // namespace detail

// How the run ended, in one line.
inline std::string describe(const run_result &r) {
  switch (r.end) {
  case run_end::exited:
    return "exit status " + std::to_string(r.status);
  case run_end::signalled:
    return "killed by " + signal_name(r.signal);
  case run_end::timed_out:
    if (r.cpu_limited)
      return "timed out after " +
             cli::seconds_text(detail::bounded_seconds(r.limits.cpu_seconds),
                               1) +
             " of CPU time";
    return "timed out after " +
           cli::seconds_text(detail::bounded_seconds(r.limits.wall_seconds), 1);
  case run_end::output_limit:
    return "output limit of " + detail::size_text(r.limits.output_bytes) +
           " passed";
  case run_end::memory_limit:
    return "memory limit of " + detail::size_text(r.limits.memory_bytes) +
           " passed";
  case run_end::start_failed:
    return r.start_error;
  }
  return "unknown end";
}

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so
// that no descriptor the tool opens later lands there.
inline void ensure_standard_fds() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", O_RDWR); // the lowest free: fd itself
    if (opened > fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

} // namespace harness
