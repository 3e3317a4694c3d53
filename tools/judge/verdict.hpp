// The verdict of one run of the judged program: the shared rule of
// harness/verdict.hpp (MLE, TLE, OLE, RTE, then the checker: WA or AC)
// with the judge's messages, which name the figure that decided it. JE is
// the judge's own failure (the truth solver did not answer) and never the
// program's.
#pragma once

#include <optional>
#include <string>

#include "cli/text.hpp"
#include "harness/checkers.hpp"
#include "harness/process.hpp"
#include "harness/verdict.hpp"

namespace judge {

using cli::seconds_text;
using harness::combined;
using harness::limits;
using harness::mib;
using harness::mib_text;
using harness::name_of;
using harness::outcome;
using harness::run_limits_of;
using harness::verdict;

// What the judge says of a run that ended by `cause`, not by itself.
inline std::string fault_message(harness::run_cause cause,
                                 const harness::run_result &r,
                                 const limits &l) {
  using harness::run_cause;
  switch (cause) {
  case run_cause::memory:
    return "peak memory " + mib_text(r.peak_rss_bytes) +
           " reached the limit of " + mib_text(l.memory_bytes);
  case run_cause::cpu_time:
    return "CPU time " + seconds_text(r.cpu_seconds) + " passed the limit of " +
           seconds_text(l.time_seconds);
  case run_cause::wall_time:
    return "wall time " + seconds_text(r.seconds) + " passed the backstop of " +
           seconds_text(r.limits.wall_seconds) + " (CPU " +
           seconds_text(r.cpu_seconds) + ")";
  case run_cause::output:
    return "output passed the limit of " + mib_text(l.output_bytes);
  case run_cause::start_failed:
    return r.start_error;
  case run_cause::signal:
    return "killed by " + harness::signal_name(r.signal);
  case run_cause::exit_status:
    return "exit status " + std::to_string(r.status);
  case run_cause::finished:
    break;
  }
  return "";
}

// How the run ended, if it did not end by itself with status 0.
inline std::optional<outcome> run_fault(const harness::run_result &r,
                                        const limits &l) {
  auto cause = harness::cause_of(r, l);
  if (cause == harness::run_cause::finished) return std::nullopt;
  return outcome{harness::verdict_of(cause), fault_message(cause, r, l)};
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
