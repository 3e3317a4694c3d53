// start_cost: what a sandboxed run costs to start and end, beside a plain
// one. Runs PROGRAM (default /bin/true) through harness::run_program with
// the judge's limits of a test (1 s of CPU time, 2048 MiB of resident
// memory, 64 MiB of output, 1 MiB of standard error kept), plain and in the
// judge's sandbox (the home folder and the judge's cache hidden, the
// working folder and the program's shown again), one of each in turn, and
// prints the median and mean wall time per run of each and their
// difference.
//
//   start_cost [--runs N] [--jobs J] [--load K] [--init PATH]
//              [--old BINARY [--init-old PATH]] [--raw] [PROGRAM]
//
// --runs N      runs of each kind (default 300), per job
// --jobs J      J threads make their runs at once, as the judge's --jobs
//               does (default 1)
// --load K      K processes spin on the CPU meanwhile (default 0)
// --init PATH   the sandbox's init (default judge_sandbox in ../bin beside
//               this tool, as in a build tree)
// --old BINARY  a start_cost built against an older runner and init: its
//               runs go in turns with this one's (blocks of 10 runs of
//               each kind), and both are reported
// --raw         one line per run, "plain MS" or "sandboxed MS", and no
//               summary (what --old reads)
//
// An older build of this file: extract the older tree's harness/ and cli/
// (git archive COMMIT harness cli | tar -x -C DIR), then
//   g++ -std=c++20 -O2 -I DIR bench/start_cost.cpp -o DIR/start_cost
// and pass --old DIR/start_cost --init-old OLD_BUILD/bin/judge_sandbox.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "cli/files.hpp"
#include "harness/process.hpp"

namespace {

struct options {
  int runs = 300;
  int jobs = 1;
  int load = 0;
  std::string init, old, old_init, program = "/bin/true";
  bool raw = false;
};

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: start_cost [--runs N] [--jobs J] [--load K] "
                       "[--init PATH] [--old BINARY [--init-old PATH]] [--raw] "
                       "[PROGRAM]\n");
  std::exit(2);
}

options parse(int argc, char **argv) {
  options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage();
      return argv[++i];
    };
    if (a == "--runs")
      o.runs = std::atoi(value().c_str());
    else if (a == "--jobs")
      o.jobs = std::atoi(value().c_str());
    else if (a == "--load")
      o.load = std::atoi(value().c_str());
    else if (a == "--init")
      o.init = value();
    else if (a == "--old")
      o.old = value();
    else if (a == "--init-old")
      o.old_init = value();
    else if (a == "--raw")
      o.raw = true;
    else if (!a.empty() && a[0] != '-')
      o.program = a;
    else
      usage();
  }
  if (o.runs < 1 || o.jobs < 1) usage();
  if (o.init.empty()) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    o.init =
        (self.parent_path().parent_path() / "bin" / "judge_sandbox").string();
  }
  return o;
}

// The judge's sandbox of a program's runs (tools/judge/judge.cpp,
// program_sandbox), for `program` run from the working folder.
harness::sandbox_spec judge_sandbox(const options &o) {
  harness::sandbox_spec box;
  box.init = o.init;
  box.namespaces = harness::namespaces_available();
  if (const char *home = std::getenv("HOME"); home && home[0] == '/')
    box.hide.push_back(home);
  if (auto cache = cli::judge_cache_dir(); !cache.empty())
    box.hide.push_back(cache);
  std::error_code ec;
  box.show = {std::filesystem::current_path(ec).string(),
              std::filesystem::path(o.program).parent_path().string()};
  return box;
}

// The limits of one of the judge's tests at a time limit of 1 s.
harness::run_limits judge_limits() {
  harness::run_limits l;
  l.cpu_seconds = 1;
  l.wall_seconds = 3;
  l.memory_bytes = std::size_t{2048} << 20;
  l.output_bytes = std::size_t{64} << 20;
  l.error_bytes = std::size_t{1} << 20;
  return l;
}

double timed_run(const std::string &program, const harness::run_limits &l) {
  auto start = std::chrono::steady_clock::now();
  auto r = harness::run_program({program}, "", l);
  double ms = std::chrono::duration<double, std::milli>(
                  std::chrono::steady_clock::now() - start)
                  .count();
  if (r.end != harness::run_end::exited || r.status != 0) {
    std::fprintf(stderr, "start_cost: %s: %s\n", program.c_str(),
                 harness::describe(r).c_str());
    std::exit(1);
  }
  return ms;
}

// `count` runs of each kind in turn on each of the jobs, appended to
// `plain` and `boxed`.
void measure(const options &o, const harness::sandbox_spec &box, int count,
             std::vector<double> &plain, std::vector<double> &boxed) {
  harness::run_limits l = judge_limits();
  harness::run_limits sandboxed = l;
  sandboxed.sandbox = &box;
  std::vector<std::vector<double>> p(o.jobs), b(o.jobs);
  auto job = [&](int j) {
    for (int i = 0; i < count; ++i) {
      p[j].push_back(timed_run(o.program, l));
      b[j].push_back(timed_run(o.program, sandboxed));
    }
  };
  std::vector<std::thread> threads;
  for (int j = 1; j < o.jobs; ++j) threads.emplace_back(job, j);
  job(0);
  for (auto &t : threads) t.join();
  for (int j = 0; j < o.jobs; ++j) {
    plain.insert(plain.end(), p[j].begin(), p[j].end());
    boxed.insert(boxed.end(), b[j].begin(), b[j].end());
  }
}

// The older build's runs, read from its --raw lines.
void measure_old(const options &o, int count, std::vector<double> &plain,
                 std::vector<double> &boxed) {
  std::string line = o.old + " --raw --runs " + std::to_string(count) +
                     " --jobs " + std::to_string(o.jobs);
  if (!o.old_init.empty()) line += " --init " + o.old_init;
  line += " " + o.program;
  FILE *f = popen(line.c_str(), "r");
  if (!f) {
    std::perror("start_cost: --old");
    std::exit(1);
  }
  char kind[32];
  double ms;
  while (std::fscanf(f, "%31s %lf", kind, &ms) == 2)
    (std::strcmp(kind, "plain") == 0 ? plain : boxed).push_back(ms);
  if (pclose(f) != 0) {
    std::fprintf(stderr, "start_cost: %s failed\n", line.c_str());
    std::exit(1);
  }
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double mean(const std::vector<double> &v) {
  return std::accumulate(v.begin(), v.end(), 0.0) /
         static_cast<double>(v.size());
}

void summary(const char *who, const std::vector<double> &plain,
             const std::vector<double> &boxed) {
  std::printf("%-4s plain     median %6.3f ms  mean %6.3f ms  (%zu runs)\n",
              who, median(plain), mean(plain), plain.size());
  std::printf("%-4s sandboxed median %6.3f ms  mean %6.3f ms\n", who,
              median(boxed), mean(boxed));
  std::printf("%-4s sandbox's start: median +%.3f ms, mean +%.3f ms per run\n",
              who, median(boxed) - median(plain), mean(boxed) - mean(plain));
}

// K processes that spin until killed.
std::vector<pid_t> start_load(int k) {
  std::vector<pid_t> spinners;
  for (int i = 0; i < k; ++i) {
    pid_t pid = fork();
    if (pid == 0)
      for (;;) __asm__ __volatile__("");
    if (pid > 0) spinners.push_back(pid);
  }
  return spinners;
}

} // namespace

int main(int argc, char **argv) {
  options o = parse(argc, argv);
  harness::sandbox_spec box = judge_sandbox(o);
  if (!box.namespaces && !o.raw)
    std::fprintf(stderr, "start_cost: namespaces cannot be made here: the "
                         "sandbox is the subreaper fallback\n");
  auto spinners = start_load(o.load);
  std::vector<double> plain, boxed, old_plain, old_boxed;
  measure(o, box, 10, plain, boxed); // warm-up, not counted
  plain.clear();
  boxed.clear();
  constexpr int block = 10;
  for (int done = 0; done < o.runs; done += block) {
    int count = std::min(block, o.runs - done);
    measure(o, box, count, plain, boxed);
    if (!o.old.empty()) measure_old(o, count, old_plain, old_boxed);
  }
  for (pid_t pid : spinners) kill(pid, SIGKILL);
  for (pid_t pid : spinners) waitpid(pid, nullptr, 0);
  if (o.raw) {
    for (std::size_t i = 0; i < plain.size(); ++i)
      std::printf("plain %.4f\nsandboxed %.4f\n", plain[i], boxed[i]);
    return 0;
  }
  std::printf("start_cost: %s, %d runs of each kind on each of %d jobs, %d "
              "spinning processes, %ld cores\n",
              o.program.c_str(), o.runs, o.jobs, o.load,
              sysconf(_SC_NPROCESSORS_ONLN));
  if (!o.old.empty()) summary("old", old_plain, old_boxed);
  summary(o.old.empty() ? "" : "new", plain, boxed);
  return 0;
}
