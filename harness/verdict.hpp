// The verdicts of a judged run, the limits it runs under and how its end
// gives a verdict: one rule for the judge and for the package checks.
//
// A run is judged in this order: MLE (under a resident-memory limit: the
// limit ended it, or its peak reached the limit, also when it then died of
// a failed allocation), TLE (past its CPU time, or stopped by the wall
// backstop, so a sleeper is TLE too), OLE, RTE (it could not start, was
// killed by a signal or exited with another status); a run that ended by
// itself with status 0 goes to the checker, AC or WA. JE is the judge's
// own failure and never the program's.
//
// Memory is limited one of two ways: the judge caps the peak resident
// memory of the run's process group (what a program touches), package
// verifiers cap its address space (RLIMIT_AS: every mapping counts), where
// a failed allocation is the program's own crash: its peak is no MLE.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/process.hpp"

namespace harness {

enum class verdict { AC, WA, RTE, TLE, MLE, OLE, JE };

inline const char *name_of(verdict v) {
  static const char *const names[] = {"AC",  "WA",  "RTE", "TLE",
                                      "MLE", "OLE", "JE"};
  return names[static_cast<int>(v)];
}

// A group's verdict: AC when every test is, else the first of these that
// occurs.
inline constexpr verdict severity_order[] = {verdict::JE,  verdict::RTE,
                                             verdict::MLE, verdict::TLE,
                                             verdict::OLE, verdict::WA};

inline verdict combined(const std::vector<verdict> &verdicts) {
  for (verdict v : severity_order)
    if (std::find(verdicts.begin(), verdicts.end(), v) != verdicts.end())
      return v;
  return verdict::AC;
}

struct outcome {
  verdict what = verdict::AC;
  std::string message; // empty for AC
};

constexpr std::size_t mib = std::size_t{1} << 20;

inline std::string mib_text(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB",
                static_cast<double>(bytes) / static_cast<double>(mib));
  return text;
}

// The judge's default limits. The time limit is this multiple of the
// slowest right run (the judge's --time-limit 5x, a package's
// time_multiplier), and a package's runs are judged again at the limit
// times the safety margin (its time_safety_margin).
inline constexpr int default_time_multiplier = 5;
inline constexpr int default_time_safety_margin = 2;
inline constexpr int default_memory_mib = 2048;
inline constexpr int default_output_mib = 64;

enum class memory_rule { resident, address_space };

struct limits {
  double time_seconds = 1; // CPU time
  std::string time_rule;   // how it was set: "5x the truth's 0.04 s"
  std::size_t memory_bytes = default_memory_mib * mib;
  std::size_t output_bytes = default_output_mib * mib;
  memory_rule memory = memory_rule::resident;
  // The wall backstop is twice the CPU limit and this much.
  double wall_extra_seconds = 1;
};

// The run limits of one run: CPU time with its wall backstop, the memory
// as the rule says, standard output. Under the resident rule the address
// space is not capped: a program may reserve far more than it touches (a
// large stack, a sanitizer's shadow memory), and only what it touches
// counts.
inline run_limits run_limits_of(const limits &l) {
  run_limits r;
  r.cpu_seconds = l.time_seconds;
  r.wall_seconds = 2 * l.time_seconds + l.wall_extra_seconds;
  r.output_bytes = l.output_bytes;
  if (l.memory == memory_rule::resident)
    r.memory_bytes = l.memory_bytes;
  else
    r.address_space_bytes = l.memory_bytes;
  return r;
}

// What decides a run's verdict, before its answer is checked.
enum class run_cause {
  finished, // by itself, with status 0: the checker's to judge
  memory,
  cpu_time,
  wall_time,
  output,
  start_failed,
  signal,
  exit_status
};

// The cause of the verdict of run `r` under `l`, in the order above.
inline run_cause cause_of(const run_result &r, const limits &l) {
  if (r.end == run_end::memory_limit ||
      (l.memory == memory_rule::resident && r.peak_rss_bytes >= l.memory_bytes))
    return run_cause::memory;
  if (r.cpu_seconds > l.time_seconds ||
      (r.end == run_end::timed_out && r.cpu_limited))
    return run_cause::cpu_time;
  if (r.end == run_end::timed_out) return run_cause::wall_time;
  if (r.end == run_end::output_limit) return run_cause::output;
  if (r.end == run_end::start_failed) return run_cause::start_failed;
  if (r.end == run_end::signalled) return run_cause::signal;
  if (r.status != 0) return run_cause::exit_status;
  return run_cause::finished;
}

// The verdict a cause gives; AC for a finished run, whose answer is still
// to be checked.
inline verdict verdict_of(run_cause cause) {
  switch (cause) {
  case run_cause::finished:
    return verdict::AC;
  case run_cause::memory:
    return verdict::MLE;
  case run_cause::cpu_time:
  case run_cause::wall_time:
    return verdict::TLE;
  case run_cause::output:
    return verdict::OLE;
  case run_cause::start_failed:
  case run_cause::signal:
  case run_cause::exit_status:
    return verdict::RTE;
  }
  return verdict::JE;
}

} // namespace harness
