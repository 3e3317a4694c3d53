// The verdict on one case and the tallies over many. An answer counts as
// checked only when it was compared with the brute force, or with the
// answer of another solver that finished cleanly and whose role is not
// flawed. Tallies merge in any order to the same result, so cases may
// finish in any order.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/problems.hpp"
#include "harness/process.hpp"
#include "harness/run_end.hpp"

namespace stress {

using harness::brute_answers;
using harness::problem;

enum class outcome { agreed, documented, disagreed, timed_out, not_compared };

// One solver's run on one case.
struct solver_run {
  bool timed_out = false;
  bool clean = false; // exited by itself with status 0
  std::string canon;  // canonical answer, or a line describing the failure
  double seconds = 0;
  harness::run_end end = harness::run_end::exited;
  int status = 0, signal = 0; // how the run ended
};

inline constexpr int judge_brute = -1;
inline constexpr int judge_none = -2;

struct judged {
  outcome what = outcome::not_compared;
  int judge = judge_none; // solver index, judge_brute or judge_none
};

// A solver that could not start ends the tool at once, with exit status 2
// and one line: nothing it would compare could be trusted. The first
// thread to get here reports; any other waits for the exit. Running
// solvers are killed first.
[[noreturn]] inline void stop_on_start_failure(const harness::run_result &r) {
  static std::mutex reporting;
  reporting.lock(); // never unlocked: the process ends below
  harness::kill_running_groups();
  std::fprintf(stderr, "%sstress: %s\n", isatty(2) ? "\n" : "",
               r.start_error.c_str());
  std::fflush(stderr);
  std::_Exit(2);
}

// Which captured stream passed the output limit.
inline std::string limit_stream(const harness::run_result &r) {
  return r.out.size() >= r.limits.output_bytes ? "standard output"
                                               : "standard error";
}

// The manifest family of SOLVER, "" for a program the manifest does not
// list.
inline std::string family_of_solver(const std::string &solver) {
  const harness::solver_entry *e = harness::find_solver(solver);
  return e ? e->family : "";
}

// Canonical form of one run; a run that did not answer as the harness's
// rule allows becomes a line no solver prints, never the captured bytes.
inline solver_run canonical_run(const problem &p, const std::string &solver,
                                const std::string &input,
                                const harness::run_result &r) {
  if (r.end == harness::run_end::start_failed) stop_on_start_failure(r);
  solver_run run;
  run.seconds = r.seconds;
  run.timed_out = r.timed_out;
  run.end = r.end;
  run.status = r.status;
  run.signal = r.signal;
  if (r.timed_out) return run;
  auto end = harness::judge_end(solver, r.status, r.signal, r.err);
  run.clean = r.end == harness::run_end::exited &&
              end.kind == harness::end_kind::answered;
  if (r.end == harness::run_end::output_limit)
    run.canon = "<" + harness::describe(r) + " on " + limit_stream(r) + ">\n";
  else if (r.end == harness::run_end::memory_limit)
    run.canon = "<" + harness::describe(r) + ">\n";
  else if (r.signal != 0)
    run.canon = "<killed by signal " + std::to_string(r.signal) + ">\n";
  else if (r.status != 0)
    run.canon = "<exit status " + std::to_string(r.status) + ": " +
                harness::detail::excerpt(r.err) + ">\n";
  else if (!run.clean)
    run.canon = "<" + end.what + ">\n";
  else
    run.canon = p.canonical(family_of_solver(solver), input, r.out);
  return run;
}

// The best judge for solver `self` where the brute force does not reach:
// another solver that finished cleanly, the best truth by role (the
// reference, the alternatives, the slow revisions; never a flawed one),
// first in manifest order.
inline int pick_judge(const std::vector<harness::solver_entry> &solvers,
                      const std::vector<solver_run> &runs, std::size_t self) {
  auto best = harness::best_truth(
      solvers, [&](std::size_t i) { return i != self && runs[i].clean; });
  return best ? static_cast<int>(*best) : judge_none;
}

inline outcome outcome_of(const problem &p, harness::role role,
                          const std::string &expected,
                          const std::string &actual) {
  if (actual == expected) return outcome::agreed;
  if (p.documented(role, expected, actual)) return outcome::documented;
  return outcome::disagreed;
}

// The verdict for every solver of one case. A run that failed is a
// disagreement even where nothing could be compared with it.
inline std::vector<judged>
judge_case(const problem &p, const std::vector<harness::solver_entry> &solvers,
           const std::vector<solver_run> &runs,
           const std::vector<std::optional<std::string>> &brute) {
  std::vector<judged> verdicts(solvers.size());
  for (std::size_t i = 0; i < solvers.size(); ++i) {
    judged &v = verdicts[i];
    if (runs[i].timed_out) {
      v.what = outcome::timed_out;
      continue;
    }
    v.judge = brute[i] ? judge_brute : pick_judge(solvers, runs, i);
    if (v.judge == judge_none)
      v.what = runs[i].clean ? outcome::not_compared : outcome::disagreed;
    else
      v.what =
          outcome_of(p, solvers[i].role,
                  brute[i] ? *brute[i] : runs[v.judge].canon, runs[i].canon);
  }
  return verdicts;
}

// How a failed run ended ("signal 6", "exit status 1"); empty for a clean
// run or a time-out.
inline std::string failure_of(const solver_run &run) {
  if (run.clean || run.timed_out) return "";
  if (run.end == harness::run_end::output_limit) return "output limit";
  if (run.end == harness::run_end::memory_limit) return "memory limit";
  if (run.signal != 0) return "signal " + std::to_string(run.signal);
  return "exit status " + std::to_string(run.status);
}

// An example's input made as small as the problem's reduction steps allow
// with the same difference showing, and the two answers on it.
struct shrunk_sample {
  std::string input, expected, actual;
  long long steps = 0; // reductions kept
  bool minimal = true; // false: the time budget ran out first
};

// A case kept as an example: its number, seed and input, the two answers,
// who gave the expected one (judge) and how the solver's run failed, if it
// did.
struct sample {
  long long index = 0;
  std::uint64_t seed = 0;
  std::string input, expected, expected_from, actual;
  int judge = judge_none;
  std::string failure;
  std::optional<shrunk_sample> shrunk;
};

struct tally {
  long long agreed = 0, documented = 0, disagreed = 0, timed_out = 0,
            not_compared = 0;
  double slowest = 0;
  std::optional<sample> first_disagreement, smallest_documented;
  std::optional<std::uint64_t> first_timeout, first_not_compared; // seeds

  long long checked() const { return agreed + documented + disagreed; }
};

// Keeps the lowest seed, that of the lowest-numbered case.
inline void keep_first(std::optional<std::uint64_t> &seed, std::uint64_t s) {
  if (!seed || s < *seed) seed = s;
}

// The outcome of one case, ready to merge into the tallies.
struct case_result {
  long long index = 0;
  std::uint64_t seed = 0;
  std::string input;
  // The brute force's answer for each solver, where it reaches.
  std::vector<std::optional<std::string>> brute;
  std::vector<solver_run> runs;
  std::vector<judged> verdicts;
};

// What an answer that nothing could be compared with is held to.
inline const std::string clean_exit_expected = "a clean exit\n";

inline std::string judge_name(const std::vector<harness::solver_entry> &solvers,
                              int judge) {
  if (judge == judge_brute) return "brute force";
  if (judge == judge_none) return "nothing to compare with";
  return solvers[judge].name;
}

// Solver i's example from case c.
inline sample sample_of(const case_result &c, std::size_t i,
                        const std::vector<harness::solver_entry> &solvers) {
  int judge = c.verdicts[i].judge;
  std::string expected = judge == judge_brute  ? *c.brute[i]
                         : judge == judge_none ? clean_exit_expected
                                               : c.runs[judge].canon;
  return {c.index,
          c.seed,
          c.input,
          std::move(expected),
          judge_name(solvers, judge),
          c.runs[i].canon,
          judge,
          failure_of(c.runs[i]),
          std::nullopt};
}

// Whether case c is a smaller documented example than the kept one (the
// lower case number first among equal sizes).
inline bool smaller(const std::optional<sample> &kept, const case_result &c) {
  return !kept || std::make_pair(c.input.size(), c.index) <
                      std::make_pair(kept->input.size(), kept->index);
}

inline void
merge_disagreement(tally &t, const case_result &c, std::size_t i,
                   const std::vector<harness::solver_entry> &solvers) {
  ++t.disagreed;
  if (t.first_disagreement && t.first_disagreement->index < c.index) return;
  t.first_disagreement = sample_of(c, i, solvers);
}

// Adds solver i's verdict on case c to its tally.
inline void merge(tally &t, const case_result &c, std::size_t i,
                  const std::vector<harness::solver_entry> &solvers) {
  t.slowest = std::max(t.slowest, c.runs[i].seconds);
  switch (c.verdicts[i].what) {
  case outcome::agreed:
    ++t.agreed;
    break;
  case outcome::documented:
    ++t.documented;
    if (smaller(t.smallest_documented, c))
      t.smallest_documented = sample_of(c, i, solvers);
    break;
  case outcome::disagreed:
    merge_disagreement(t, c, i, solvers);
    break;
  case outcome::timed_out:
    ++t.timed_out;
    keep_first(t.first_timeout, c.seed);
    break;
  case outcome::not_compared:
    ++t.not_compared;
    keep_first(t.first_not_compared, c.seed);
    break;
  }
}

} // namespace stress
