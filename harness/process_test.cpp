// The process runner: how runs start and end, the limits, the process
// groups and the descriptors. The fixtures (process_fixtures/) spin, flood
// a stream or hold memory; helper processes forked here change what the
// runner itself is given (a process limit, closed standard descriptors).
#include "harness/process.hpp"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using harness::run_end;
using harness::run_limits;
using harness::run_program;
using harness::run_result;

constexpr std::size_t mib = std::size_t{1} << 20;

std::string fixture(const std::string &name) {
  return std::string(PROCESS_FIXTURE_DIR) + "/" + name;
}

run_limits wall(double seconds) {
  run_limits limits;
  limits.wall_seconds = seconds;
  return limits;
}

int open_fd_count() {
  int count = 0;
  DIR *dir = opendir("/proc/self/fd");
  while (dirent *entry = readdir(dir))
    if (entry->d_name[0] != '.') ++count;
  closedir(dir);
  return count - 1; // the directory's own descriptor
}

// Whether process `pid` no longer runs: gone, or a zombie left to its new
// parent. Waits up to two seconds for it to go.
bool gone(pid_t pid) {
  for (int i = 0; i < 200; ++i) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    auto close = line.rfind(')');
    if (close != std::string::npos && line.compare(close, 3, ") Z") == 0)
      return true;
    usleep(10000);
  }
  return false;
}

// Runs `body` in a forked helper process and returns what it wrote to the
// descriptor it is given, so the helper may change its own limits and
// descriptors without touching the test process.
std::string in_helper(const std::function<std::string()> &body) {
  int report[2];
  EXPECT_EQ(pipe(report), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    int fd = fcntl(report[1], F_DUPFD_CLOEXEC, 10);
    close(report[1]);
    std::string text = body();
    ssize_t ignored = write(fd, text.data(), text.size());
    (void)ignored;
    _exit(0);
  }
  close(report[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(report[0], buffer, sizeof buffer)) > 0)
    text.append(buffer, n);
  close(report[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return text;
}

TEST(RunProgram, EndsAsTheProgramEndsIt) {
  const std::string big(4 * mib, 'a');
  struct {
    std::vector<std::string> argv;
    std::string input, out, err;
    run_end end;
    int status, signal;
    std::string described;
  } cases[] = {
      {{"/bin/sh", "-c", "cat; echo e >&2; exit 3"},
       "abc",
       "abc",
       "e\n",
       run_end::exited,
       3,
       0,
       "exit status 3"},
      {{"/bin/sh", "-c", "exit 127"},
       "",
       "",
       "",
       run_end::exited,
       127,
       0,
       "exit status 127"},
      {{"sh", "-c", "kill -SEGV $$"},
       "",
       "",
       "",
       run_end::signalled,
       0,
       SIGSEGV,
       "killed by SIGSEGV"},
      // Input that is never read does not hold the run up.
      {{"/bin/sh", "-c", "exit 0"},
       big,
       "",
       "",
       run_end::exited,
       0,
       0,
       "exit status 0"},
      {{"cat"}, big, big, "", run_end::exited, 0, 0, "exit status 0"},
  };
  for (const auto &c : cases) {
    run_result r = run_program(c.argv, c.input, wall(30));
    const std::string &name = c.argv.back();
    EXPECT_EQ(r.end, c.end) << name;
    EXPECT_EQ(r.status, c.status) << name;
    EXPECT_EQ(r.signal, c.signal) << name;
    EXPECT_TRUE(r.out == c.out) << name << ": " << r.out.size() << " bytes";
    EXPECT_EQ(r.err, c.err) << name;
    EXPECT_FALSE(r.timed_out) << name;
    EXPECT_EQ(harness::describe(r), c.described) << name;
    EXPECT_LT(r.seconds, 10) << name;
  }
}

TEST(RunProgram, StartFailuresSayWhy) {
  const std::string not_executable =
      std::string(PROCESS_FIXTURE_SOURCE_DIR) + "/not_executable.sh";
  struct {
    std::string program, reason;
  } cases[] = {
      {"/nonexistent/solver", "No such file or directory"},
      {"python4_is_not_installed", "No such file or directory"},
      {not_executable, "Permission denied"},
      {PROCESS_FIXTURE_SOURCE_DIR, "Permission denied"}, // a folder
  };
  for (const auto &c : cases) {
    run_result r = run_program({c.program, "arg"}, "input", wall(30));
    EXPECT_EQ(r.end, run_end::start_failed) << c.program;
    EXPECT_EQ(r.start_error, "could not start " + c.program + ": " + c.reason);
    EXPECT_EQ(harness::describe(r), r.start_error);
    EXPECT_EQ(r.status, 127) << "callers that read only the status see a fault";
    EXPECT_FALSE(r.timed_out);
  }
}

// A process limit of 0 (as another user: the first one is exempt) makes
// the fork fail; a descriptor limit below the next pipe makes the pipe fail.
TEST(RunProgram, FailedForkOrPipeIsAStartFailure) {
  std::string fork_error = in_helper([] {
    rlimit none = {0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) return std::string("setrlimit");
    if (getuid() == 0 && setuid(65534) != 0) return std::string("setuid");
    return run_program({"/bin/true"}, "", wall(30)).start_error;
  });
  EXPECT_EQ(fork_error,
            "could not start /bin/true: Resource temporarily unavailable");
  std::string pipe_error = in_helper([] {
    rlimit few = {static_cast<rlim_t>(open_fd_count() + 3),
                  static_cast<rlim_t>(open_fd_count() + 3)};
    if (setrlimit(RLIMIT_NOFILE, &few) != 0) return std::string("setrlimit");
    return run_program({"/bin/true"}, "", wall(30)).start_error;
  });
  EXPECT_EQ(pipe_error, "could not start /bin/true: Too many open files");
}

// What the tool ignores or blocks for itself does not reach the child.
TEST(RunProgram, ChildStartsWithDefaultSignals) {
  std::string masks = in_helper([] {
    signal(SIGINT, SIG_IGN);
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &usr1, nullptr);
    return run_program({"grep", "-E", "SigBlk|SigIgn", "/proc/self/status"}, "",
                       wall(30))
        .out;
  });
  EXPECT_EQ(masks, "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
}

// The shell prints the pid of the sleep it leaves in the background.
TEST(RunProgram, NothingTheProgramStartedOutlivesTheRun) {
  struct {
    std::string script;
    run_end end;
  } cases[] = {
      {"sleep 100 & echo $!; sleep 100", run_end::timed_out},
      {"sleep 100 & echo $!", run_end::exited}, // its child holds the pipes
  };
  for (const auto &c : cases) {
    run_result r = run_program({"/bin/sh", "-c", c.script}, "", wall(1));
    EXPECT_EQ(r.end, c.end) << c.script;
    EXPECT_EQ(r.timed_out, c.end == run_end::timed_out) << c.script;
    if (c.end == run_end::exited) {
      EXPECT_LT(r.seconds, 0.9) << c.script;
    } else {
      EXPECT_EQ(r.signal, SIGKILL) << c.script;
    }
    ASSERT_FALSE(r.out.empty()) << c.script;
    EXPECT_TRUE(gone(std::stoi(r.out))) << c.script << ": " << r.out;
  }
}

TEST(RunProgram, EveryDescriptorIsClosedOnEveryPath) {
  run_program({"/bin/true"}, "", wall(30)); // the first run opens what stays
  const int before = open_fd_count();
  for (int i = 0; i < 1000; ++i) {
    run_result r = run_program({"sleep", "100"}, "input", wall(0.0005));
    ASSERT_EQ(r.end, run_end::timed_out) << i;
  }
  for (int i = 0; i < 50; ++i) {
    run_program({"/nonexistent/solver"}, "", wall(30));
    run_program({"python4_is_not_installed"}, "", wall(30));
    run_program({"cat"}, "abc", wall(30));
  }
  EXPECT_EQ(open_fd_count(), before);
}

// Runs from many threads at once, as the stress tool makes them: each gets
// its own streams back, and each run's end comes when its own child ends
// (a pipe end leaked into another thread's child would hold it up).
TEST(RunProgram, ConcurrentRunsKeepTheirOwnStreams) {
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 25; ++i) {
        std::string input = std::to_string(t) + ":" + std::to_string(i);
        run_result r = run_program({"cat"}, input, wall(30));
        run_result slow = run_program({"sleep", "5"}, "", wall(0.01));
        if (r.out != input || r.end != run_end::exited || r.seconds > 2 ||
            slow.end != run_end::timed_out)
          ++wrong[t];
      }
    });
  for (auto &thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

TEST(RunProgram, OutputPastItsLimitIsCutAndEndsTheRun) {
  for (int stream : {1, 2}) {
    run_limits limits = wall(30);
    limits.output_bytes = mib;
    run_result r =
        run_program({fixture("flood"), std::to_string(stream)}, "", limits);
    EXPECT_EQ(r.end, run_end::output_limit) << stream;
    EXPECT_EQ((stream == 1 ? r.out : r.err).size(), mib) << stream;
    EXPECT_EQ(r.signal, SIGKILL) << stream;
    EXPECT_EQ(harness::describe(r), "output limit of 1 MiB passed");
  }
  run_limits limits = wall(30);
  limits.output_bytes = mib;
  run_result exact =
      run_program({"/bin/sh", "-c", "head -c 1048576 /dev/zero"}, "", limits);
  EXPECT_EQ(exact.end, run_end::exited) << "exactly the limit is allowed";
  EXPECT_EQ(exact.out.size(), mib);
}

TEST(RunProgram, CpuLimitStopsABusyLoop) {
  run_limits limits = wall(20);
  limits.cpu_seconds = 0.5;
  run_result r = run_program({fixture("spin")}, "", limits);
  EXPECT_EQ(r.end, run_end::timed_out);
  EXPECT_TRUE(r.timed_out && r.cpu_limited);
  EXPECT_GE(r.cpu_seconds, 0.5);
  EXPECT_LT(r.cpu_seconds, 0.8);
  EXPECT_LT(r.seconds, 10);
  EXPECT_EQ(harness::describe(r), "timed out after 0.5 s of CPU time");
}

// A spinner whose parent has ended (a subshell's background job) is still
// of the group: its CPU time counts, so the CPU limit stops the run long
// before the program's own sleep ends, and it dies with the run.
TEST(RunProgram, AnOrphanedMemberCountsInTheCpuTime) {
  run_limits limits = wall(20);
  limits.cpu_seconds = 0.5;
  run_result r = run_program(
      {"/bin/sh", "-c", "(\"$0\" & echo $! >&2); sleep 15", fixture("spin")},
      "", limits);
  EXPECT_EQ(r.end, run_end::timed_out);
  EXPECT_TRUE(r.cpu_limited);
  EXPECT_GE(r.cpu_seconds, 0.5);
  EXPECT_LT(r.seconds, 10);
  ASSERT_FALSE(r.err.empty());
  EXPECT_TRUE(gone(std::stoi(r.err))) << r.err;
}

TEST(RunProgram, MemoryLimitCountsTouchedMemoryOnly) {
  struct {
    std::vector<std::string> args; // MiB touched, MiB reserved, ms held
    run_end end;
  } cases[] = {
      {{"200", "200", "2000"}, run_end::memory_limit},
      {{"10", "1024", "300"}, run_end::exited},
  };
  for (const auto &c : cases) {
    run_limits limits = wall(20);
    limits.memory_bytes = 64 * mib;
    std::vector<std::string> argv{fixture("memory")};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    run_result r = run_program(argv, "", limits);
    EXPECT_EQ(r.end, c.end) << c.args[0];
    if (c.end == run_end::exited) {
      EXPECT_EQ(r.status, 0);
      EXPECT_GE(r.peak_rss_bytes, 10 * mib);
      EXPECT_LT(r.peak_rss_bytes, 64 * mib);
    } else {
      EXPECT_GT(r.peak_rss_bytes, 64 * mib);
      EXPECT_LT(r.seconds, 1.5) << "killed before it let go";
      EXPECT_EQ(harness::describe(r), "memory limit of 64 MiB passed");
    }
  }
}

// The address-space cap makes the fixture's reservation fail (status 3).
TEST(RunProgram, AddressSpaceLimitIsSetInTheChild) {
  run_limits limits = wall(20);
  limits.address_space_bytes = 256 * mib;
  run_result r = run_program({fixture("memory"), "1", "1024", "0"}, "", limits);
  EXPECT_EQ(r.end, run_end::exited);
  EXPECT_EQ(r.status, 3);
  limits.address_space_bytes = 0;
  EXPECT_EQ(
      run_program({fixture("memory"), "1", "1024", "0"}, "", limits).status, 0);
}

TEST(RunProgram, PeakMemoryCountsTheChildsChild) {
  run_result r = run_program({fixture("memory"), "100", "100", "400", "child"},
                             "", wall(20));
  EXPECT_EQ(r.end, run_end::exited);
  EXPECT_GE(r.peak_rss_bytes, 100 * mib);
}

// A runner larger than its child: wait4's figure then tells nothing of the
// child, and a run shorter than one group poll (40 MiB held for 60 ms,
// long enough for two quick looks however loaded the machine) is measured
// all the same.
TEST(RunProgram, PeakMemoryOfAShortRunFromALargeRunner) {
  std::vector<char> ballast(300 * mib, 1);
  run_result r =
      run_program({fixture("memory"), "40", "40", "60"}, "", wall(20));
  EXPECT_EQ(r.end, run_end::exited);
  EXPECT_GE(r.peak_rss_bytes, 40 * mib);
  EXPECT_LT(r.peak_rss_bytes, 300 * mib);
  EXPECT_EQ(ballast[mib], 1);
}

// Runs not measured: no peak memory is taken, however long the run holds
// its memory, but the CPU and memory limits still stop a run (their polls
// still measure it), and the CPU time is wait4's.
TEST(RunProgram, UnmeasuredRunsKeepTheirLimits) {
  run_limits unmeasured = wall(20);
  unmeasured.measure_usage = false;
  run_result held =
      run_program({fixture("memory"), "40", "40", "250"}, "", unmeasured);
  EXPECT_EQ(held.end, run_end::exited);
  EXPECT_EQ(held.peak_rss_bytes, 0u);

  run_limits memory = unmeasured;
  memory.memory_bytes = 64 * mib;
  run_result big =
      run_program({fixture("memory"), "200", "200", "2000"}, "", memory);
  EXPECT_EQ(big.end, run_end::memory_limit);
  EXPECT_GT(big.peak_rss_bytes, 64 * mib);
  EXPECT_LT(big.seconds, 1.5) << "killed before it let go";

  run_limits cpu = unmeasured;
  cpu.cpu_seconds = 0.3;
  run_result spin = run_program({fixture("spin")}, "", cpu);
  EXPECT_EQ(spin.end, run_end::timed_out);
  EXPECT_TRUE(spin.cpu_limited);
  EXPECT_GE(spin.cpu_seconds, 0.3);
}

// A helper with standard descriptors closed: the pipes must not land on
// them, and ensure_standard_fds fills them with /dev/null.
TEST(RunProgram, ClosedStandardDescriptorsAreNotHandedOut) {
  std::string report = in_helper([] {
    close(0), close(1), close(2);
    run_result r =
        run_program({"/bin/sh", "-c", "cat; echo e >&2"}, "abc", wall(30));
    return r.out + "|" + r.err;
  });
  EXPECT_EQ(report, "abc|e\n");
  report = in_helper([] {
    close(1);
    harness::ensure_standard_fds();
    char target[64] = {};
    ssize_t n = readlink("/proc/self/fd/1", target, sizeof target - 1);
    int fds[2];
    if (n < 0 || pipe2(fds, O_CLOEXEC) != 0) return std::string("failed");
    return std::string(target) + " " + std::to_string(fds[0] > 2);
  });
  EXPECT_EQ(report, "/dev/null 1");
}

TEST(RunProgram, KillRunningGroupsEndsEveryRun) {
  run_result results[2];
  std::thread runs[2];
  for (int i = 0; i < 2; ++i)
    runs[i] = std::thread([&results, i] {
      results[i] = run_program({"/bin/sh", "-c", "sleep 100"}, "", wall(30));
    });
  usleep(300000);
  harness::kill_running_groups();
  for (auto &run : runs) run.join();
  for (const auto &r : results) {
    EXPECT_EQ(r.end, run_end::signalled);
    EXPECT_EQ(r.signal, SIGKILL);
    EXPECT_LT(r.seconds, 10);
  }
}

// A helper runs a shell that writes its pid to a file, then takes
// SIGTERM: it dies by SIGTERM, and the shell with it.
TEST(RunProgram, InterruptCleanupKillsTheRunsThenDies) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("process_test_" + std::to_string(getpid()));
  pid_t helper = fork();
  if (helper == 0) {
    harness::install_interrupt_cleanup();
    run_program({"/bin/sh", "-c", "echo $$ > " + file.string() + "; sleep 100"},
                "", wall(30));
    _exit(0);
  }
  std::string pid;
  for (int i = 0; i < 500 && pid.empty(); ++i) {
    usleep(10000);
    std::ifstream(file) >> pid;
  }
  ASSERT_FALSE(pid.empty());
  kill(helper, SIGTERM);
  int status = 0;
  waitpid(helper, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_TRUE(gone(std::stoi(pid)));
  std::filesystem::remove(file);
}

TEST(Describe, NamesSignalsAndLimits) {
  EXPECT_EQ(harness::signal_name(SIGSEGV), "SIGSEGV");
  EXPECT_EQ(harness::signal_name(SIGABRT), "SIGABRT");
  EXPECT_EQ(harness::signal_name(SIGXCPU), "SIGXCPU");
  EXPECT_EQ(harness::signal_name(42), "signal 42");
  run_result r;
  r.end = run_end::timed_out;
  r.limits.wall_seconds = 2;
  EXPECT_EQ(harness::describe(r), "timed out after 2.0 s");
  r.end = run_end::output_limit;
  EXPECT_EQ(harness::describe(r), "output limit of 64 MiB passed");
  r.end = run_end::memory_limit;
  r.limits.memory_bytes = 1000;
  EXPECT_EQ(harness::describe(r), "memory limit of 1000 bytes passed");
}

} // namespace
