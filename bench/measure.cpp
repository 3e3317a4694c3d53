// measure RUNS LIMIT OUTPUT PROGRAM [ARG...] < input: runs PROGRAM RUNS
// times on the same input, each run writing its standard output to the
// file OUTPUT and its standard error to OUTPUT.err, and prints
//   "median_s min_s max_s peak_rss_kib status"
// of the runs. LIMIT is a wall-time limit in seconds per run (0: none); a
// run that reaches it is killed, the status is "timeout" and no further run
// starts. Otherwise the status is the exit status of the last run, or 128 +
// the signal that ended it.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

volatile sig_atomic_t expired = 0;

void on_alarm(int) { expired = 1; }

void arm(double seconds) {
  itimerval timer{};
  timer.it_value.tv_sec = static_cast<time_t>(seconds);
  timer.it_value.tv_usec = static_cast<suseconds_t>(
      (seconds - static_cast<double>(timer.it_value.tv_sec)) * 1e6);
  setitimer(ITIMER_REAL, &timer, nullptr);
}

[[noreturn]] void start(const char *output, char **argv) {
  int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string errors = std::string(output) + ".err";
  int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || err < 0) _exit(126);
  dup2(out, 1);
  dup2(err, 2);
  execv(argv[0], argv);
  _exit(127);
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: measure RUNS LIMIT OUTPUT PROGRAM [ARG...] < input\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const double limit = std::atof(argv[2]);
  struct sigaction action {};
  action.sa_handler = on_alarm; // no SA_RESTART: the alarm interrupts wait4
  sigaction(SIGALRM, &action, nullptr);

  std::vector<double> seconds;
  long peak = 0;
  std::string status = "0";
  for (int i = 0; i < runs && status != "timeout"; ++i) {
    lseek(0, 0, SEEK_SET);
    auto begin = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) start(argv[3], argv + 4);
    if (limit > 0) arm(limit);
    int wstatus = 0;
    rusage usage{};
    while (wait4(pid, &wstatus, 0, &usage) < 0 && errno == EINTR)
      if (expired) kill(pid, SIGKILL);
    arm(0);
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin)
            .count());
    peak = std::max(peak, usage.ru_maxrss);
    if (expired)
      status = "timeout";
    else
      status = std::to_string(WIFEXITED(wstatus) ? WEXITSTATUS(wstatus)
                                                 : 128 + WTERMSIG(wstatus));
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("%.4f %.4f %.4f %ld %s\n", seconds[seconds.size() / 2],
              seconds.front(), seconds.back(), peak, status.c_str());
  return 0;
}
