// The judge's verdicts and limits, and the verdict of one run of the
// judged program. A run is judged in this order: MLE (the memory limit
// ended it, or its peak resident memory reached the limit, also when it
// then died of a failed allocation), TLE (out of CPU time, or of the wall
// backstop, so a sleeper is TLE too), OLE, RTE (a signal or a non-zero exit
// status), then the checker: WA or AC. JE is the judge's own failure (the
// truth solver did not answer) and never the program's.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "harness/checkers.hpp"
#include "harness/process.hpp"

namespace judge {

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

constexpr std::size_t mib = std::size_t{1} << 20;

struct limits {
  double time_seconds = 1; // CPU time
  std::string time_rule;   // how it was set: "5x the truth's 0.04 s"
  std::size_t memory_bytes = 2048 * mib, output_bytes = 64 * mib;
};

// The run limits of one test: CPU time, with a wall backstop of twice the
// limit and a second; resident memory; standard output. The address space
// is not capped: a program may reserve far more than it touches (a large
// stack, a sanitizer's shadow memory), and only what it touches counts.
inline harness::run_limits run_limits_of(const limits &l) {
  harness::run_limits r;
  r.cpu_seconds = l.time_seconds;
  r.wall_seconds = 2 * l.time_seconds + 1;
  r.output_bytes = l.output_bytes;
  r.memory_bytes = l.memory_bytes;
  return r;
}

struct outcome {
  verdict what = verdict::AC;
  std::string message; // empty for AC
};

inline std::string mib_text(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB",
                static_cast<double>(bytes) / static_cast<double>(mib));
  return text;
}

inline std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

// How the run ended, if it did not end by itself with status 0.
inline std::optional<outcome> run_fault(const harness::run_result &r,
                                        const limits &l) {
  using harness::run_end;
  if (r.end == run_end::memory_limit || r.peak_rss_bytes >= l.memory_bytes)
    return outcome{verdict::MLE, "peak memory " + mib_text(r.peak_rss_bytes) +
                                     " reached the limit of " +
                                     mib_text(l.memory_bytes)};
  if (r.cpu_seconds > l.time_seconds ||
      (r.end == run_end::timed_out && r.cpu_limited))
    return outcome{verdict::TLE, "CPU time " + seconds_text(r.cpu_seconds) +
                                     " passed the limit of " +
                                     seconds_text(l.time_seconds)};
  if (r.end == run_end::timed_out)
    return outcome{verdict::TLE, "wall time " + seconds_text(r.seconds) +
                                     " passed the backstop of " +
                                     seconds_text(r.limits.wall_seconds) +
                                     " (CPU " + seconds_text(r.cpu_seconds) +
                                     ")"};
  if (r.end == run_end::output_limit)
    return outcome{verdict::OLE,
                   "output passed the limit of " + mib_text(l.output_bytes)};
  if (r.end == run_end::start_failed)
    return outcome{verdict::RTE, r.start_error};
  if (r.end == run_end::signalled)
    return outcome{verdict::RTE, "killed by " + harness::signal_name(r.signal)};
  if (r.status != 0)
    return outcome{verdict::RTE, "exit status " + std::to_string(r.status)};
  return std::nullopt;
}

// The verdict of run `r` on `input`, whose right answer is `expected`.
inline outcome judge_run(const std::string &problem, const std::string &input,
                         const std::string &expected,
                         const harness::run_result &r, const limits &l,
                         bool strict) {
  if (auto fault = run_fault(r, l)) return *fault;
  auto check = harness::check_answer(problem, input, expected, r.out, strict);
  if (check.accepted) return {};
  return {verdict::WA, check.message.empty() ? "wrong answer" : check.message};
}

} // namespace judge
