// Runs a program as a child process with the given standard input and
// captures its standard output, standard error and exit status. Used by the
// case-table runner, the differential tests and the stress tool.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

namespace harness {

struct run_result {
  std::string out;
  std::string err;
  int status = 0; // exit status when the program exited
  int signal = 0; // terminating signal, 0 when it exited
  bool timed_out = false;
  double seconds = 0; // wall time of the run
};

namespace detail {

inline void set_nonblocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Feeds `input` to `in_fd` and drains `out_fd` / `err_fd` until both close
// or the deadline passes. Returns false on time-out.
inline bool pump(int in_fd, int out_fd, int err_fd, const std::string &input,
                 run_result &result,
                 std::chrono::steady_clock::time_point deadline) {
  std::size_t written = 0;
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  char buffer[1 << 16];
  while (out_fd >= 0 || err_fd >= 0) {
    pollfd fds[3];
    int count = 0;
    if (in_fd >= 0) fds[count++] = {in_fd, POLLOUT, 0};
    if (out_fd >= 0) fds[count++] = {out_fd, POLLIN, 0};
    if (err_fd >= 0) fds[count++] = {err_fd, POLLIN, 0};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    int ready = poll(fds, count, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    for (int i = 0; i < count; ++i) {
      if (fds[i].revents == 0) continue;
      int fd = fds[i].fd;
      if (fd == in_fd) {
        ssize_t n = write(fd, input.data() + written, input.size() - written);
        if (n > 0) written += static_cast<std::size_t>(n);
        if (n < 0 && errno != EAGAIN) written = input.size();
        if (written == input.size()) {
          close(in_fd);
          in_fd = -1;
        }
        continue;
      }
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n > 0) {
        (fd == out_fd ? result.out : result.err).append(buffer, n);
      } else if (n == 0 || errno != EAGAIN) {
        close(fd);
        (fd == out_fd ? out_fd : err_fd) = -1;
      }
    }
  }
  if (in_fd >= 0) close(in_fd);
  return true;
}

} // namespace detail

// Runs `argv[0]` (a path) with `argv`, feeding `input`; kills it after
// `timeout_seconds`.
inline run_result run_program(const std::vector<std::string> &argv,
                              const std::string &input,
                              double timeout_seconds = 120) {
  run_result result;
  int in_pipe[2], out_pipe[2], err_pipe[2];
  // Close-on-exec, so a child started by another thread at the same time
  // does not hold these pipes open (dup2 clears the flag on 0, 1 and 2).
  if (pipe2(in_pipe, O_CLOEXEC) || pipe2(out_pipe, O_CLOEXEC) ||
      pipe2(err_pipe, O_CLOEXEC)) {
    result.status = 127;
    result.err = "pipe failed";
    return result;
  }
  // Built before the fork: in a process with threads the child may only
  // make async-signal-safe calls until it execs.
  std::vector<char *> args;
  for (const auto &arg : argv) args.push_back(const_cast<char *>(arg.c_str()));
  args.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1],
                   err_pipe[0], err_pipe[1]})
      close(fd);
    execv(args[0], args.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  signal(SIGPIPE, SIG_IGN);
  detail::set_nonblocking(in_pipe[1]);
  detail::set_nonblocking(out_pipe[0]);
  detail::set_nonblocking(err_pipe[0]);
  auto deadline =
      start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(timeout_seconds));
  if (!detail::pump(in_pipe[1], out_pipe[0], err_pipe[0], input, result,
                    deadline)) {
    result.timed_out = true;
    kill(pid, SIGKILL);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) result.signal = WTERMSIG(wstatus);
  return result;
}

inline run_result run_program(const std::string &path, const std::string &input,
                              double timeout_seconds = 120) {
  return run_program(std::vector<std::string>{path}, input, timeout_seconds);
}

} // namespace harness
