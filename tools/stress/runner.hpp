// Runs the cases of one problem on a number of worker threads. Case K is
// generated from its own seed (S + K - 1), each worker runs one solver
// process at a time, and results merge into tallies that do not depend on
// the order in which cases finish: the report is the same for every
// number of jobs.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "harness/problems.hpp"
#include "base/rng.hpp"
#include "tools/stress/options.hpp"
#include "tools/stress/verdict.hpp"

namespace stress {

using clock_type = std::chrono::steady_clock;

// Everything known about one problem's run, merged case by case.
struct problem_run {
  std::string name;
  std::vector<harness::solver_entry> solvers;
  std::vector<std::string> paths;
  std::vector<tally> tallies;
  long long cases = 0;              // cases finished
  long long cases_not_compared = 0; // cases with an answer not compared
  double seconds = 0;               // wall time
};

// The limits of one solver run: the time limit, the harness's defaults
// for the rest (the output captured is capped, so a solver that floods a
// stream ends with output_limit instead of exhausting memory). Nothing
// here reads a run's memory or CPU figures, so the runner reads no /proc
// file for them.
inline harness::run_limits run_limits_of(const options &opt) {
  harness::run_limits limits;
  limits.wall_seconds = opt.timeout;
  limits.measure_usage = false;
  return limits;
}

inline case_result run_case(const problem &p, const problem_run &r,
                            const options &opt, long long k) {
  case_result c;
  c.index = k;
  c.seed = opt.seed + static_cast<std::uint64_t>(k - 1);
  harness::rng rng(c.seed);
  c.input = p.generate(rng, opt.size);
  for (std::size_t i = 0; i < r.solvers.size(); ++i)
    c.runs.push_back(
        canonical_run(p, r.solvers[i].name, c.input,
                      harness::run_program(std::vector<std::string>{r.paths[i]},
                                           c.input, run_limits_of(opt))));
  c.brute = brute_answers(p, r.solvers, c.input);
  c.verdicts = judge_case(p, r.solvers, c.runs, c.brute);
  return c;
}

inline void merge_case(problem_run &r, const case_result &c) {
  bool not_compared = false;
  for (std::size_t i = 0; i < r.solvers.size(); ++i) {
    merge(r.tallies[i], c, i, r.solvers);
    not_compared = not_compared || c.verdicts[i].what == outcome::not_compared;
  }
  ++r.cases;
  r.cases_not_compared += not_compared;
}

// The progress line on standard error: redrawn in place on a terminal,
// otherwise one line at every tenth of the cases or every 10 seconds.
class progress {
public:
  progress(const options &opt, const std::string &problem)
      : opt_(opt), problem_(problem), tty_(isatty(2) != 0),
        counted_(opt.minutes == 0 || opt.cases_given),
        last_line_(clock_type::now()) {}

  // After each finished case.
  void case_done(const problem_run &r) {
    if (tty_) return draw(r, "\r");
    if (!counted_ || r.cases < next_tenth_case()) return;
    while (r.cases >= next_tenth_case()) ++tenth_;
    line(r);
  }

  // Every second or so, while cases run.
  void tick(const problem_run &r) {
    if (!tty_ && clock_type::now() - last_line_ >= std::chrono::seconds(10))
      line(r);
  }

  void finish() {
    if (tty_) std::fputc('\n', stderr);
  }

private:
  long long next_tenth_case() const {
    return (static_cast<long long>(opt_.cases) * tenth_ + 9) / 10;
  }

  void line(const problem_run &r) {
    last_line_ = clock_type::now();
    draw(r, "");
    std::fputc('\n', stderr);
  }

  void draw(const problem_run &r, const char *start) {
    long long disagreed = 0, not_compared = 0, timed_out = 0;
    for (const auto &t : r.tallies) {
      disagreed += t.disagreed;
      not_compared += t.not_compared;
      timed_out += t.timed_out;
    }
    std::string count = std::to_string(r.cases);
    if (counted_) count += " / " + std::to_string(opt_.cases);
    std::fprintf(stderr,
                 "%sstress %s: %s cases, %lld disagreed, %lld not compared, "
                 "%lld timed out",
                 start, problem_.c_str(), count.c_str(), disagreed,
                 not_compared, timed_out);
    std::fflush(stderr);
  }

  const options &opt_;
  std::string problem_;
  bool tty_, counted_;
  clock_type::time_point last_line_;
  int tenth_ = 1;
};

// The number of cases to run: --cases, or in a soak without it as many as
// there are seeds left, so that every case's seed can be rerun.
inline long long case_limit(const options &opt) {
  if (opt.minutes == 0 || opt.cases_given) return opt.cases;
  std::uint64_t left = max_seed - opt.seed;
  return left >= LLONG_MAX ? LLONG_MAX : static_cast<long long>(left) + 1;
}

// Holds worker threads until all of them have started.
struct start_gate {
  std::mutex lock;
  std::condition_variable go;
  bool open = false;

  void wait() {
    std::unique_lock<std::mutex> hold(lock);
    go.wait(hold, [&] { return open; });
  }
  void release() {
    std::lock_guard<std::mutex> hold(lock);
    open = true;
    go.notify_all();
  }
};

// Starts `count` threads running `work` behind `gate`, which must outlive
// them; none begins before all have started. When one cannot start, `stop`
// is set, the others end without working and the std::system_error is
// passed on.
template <class Work>
std::vector<std::thread> start_workers(int count, Work work, start_gate &gate,
                                       std::atomic<bool> &stop) {
  std::vector<std::thread> workers;
  try {
    for (int i = 0; i < count; ++i)
      workers.emplace_back([&gate, work] {
        gate.wait();
        work();
      });
  } catch (const std::system_error &) {
    stop = true;
    gate.release();
    for (auto &w : workers) w.join();
    throw;
  }
  gate.release();
  return workers;
}

// Runs every case of `r` with opt.jobs workers, showing progress. Throws
// std::system_error, before any case runs, when a worker cannot start.
inline void run_cases(const problem &p, const options &opt, problem_run &r) {
  auto start = clock_type::now();
  auto deadline = start + std::chrono::duration_cast<clock_type::duration>(
                              std::chrono::duration<double>(opt.minutes * 60));
  const long long limit = case_limit(opt);
  std::atomic<long long> next{1};
  std::atomic<bool> stop{false};
  std::mutex lock;
  std::condition_variable ended;
  const int count = static_cast<int>(std::min<long long>(opt.jobs, limit));
  int running = count;
  progress shown(opt, r.name);
  auto work = [&] {
    while (!stop && (opt.minutes == 0 || clock_type::now() < deadline)) {
      long long k = next++;
      if (k > limit) break;
      case_result c = run_case(p, r, opt, k);
      std::lock_guard<std::mutex> hold(lock);
      merge_case(r, c);
      shown.case_done(r);
    }
    std::lock_guard<std::mutex> hold(lock);
    --running;
    ended.notify_one();
  };
  start_gate gate;
  std::vector<std::thread> workers = start_workers(count, work, gate, stop);
  {
    std::unique_lock<std::mutex> hold(lock);
    while (running > 0)
      if (!ended.wait_for(hold, std::chrono::seconds(1),
                          [&] { return running == 0; }))
        shown.tick(r);
  }
  shown.finish();
  for (auto &w : workers) w.join();
  r.seconds = std::chrono::duration<double>(clock_type::now() - start).count();
}

} // namespace stress
