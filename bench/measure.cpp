// measure RUNS PROGRAM < input: runs PROGRAM RUNS times on the same input
// and prints "median_wall_seconds peak_rss_kib exit_status" of the runs.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: measure RUNS PROGRAM [ARG...] < input\n");
    return 2;
  }
  int runs = std::atoi(argv[1]);
  std::vector<double> seconds;
  long peak = 0;
  int status = 0;
  for (int i = 0; i < runs; ++i) {
    lseek(0, 0, SEEK_SET);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execv(argv[2], argv + 2);
      _exit(127);
    }
    int wstatus = 0;
    rusage usage{};
    wait4(pid, &wstatus, 0, &usage);
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count());
    peak = std::max(peak, usage.ru_maxrss);
    status =
        WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("%.3f %ld %d\n", seconds[seconds.size() / 2], peak, status);
  return 0;
}
