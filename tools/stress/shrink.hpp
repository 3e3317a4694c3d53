// Shrinking, after the cases: each example the report shows (a solver's
// first disagreement, a flawed revision's smallest documented difference)
// is made as small as the problem's reduction steps allow while the same
// difference still shows on the real executables: the same solver, against
// the same judge (the brute force or the same other solver), disagreeing or
// differing as documented as before, and, where its run failed, failing the
// same way. A step that gives such an input is kept and the steps go on
// from there; shrinking ends after a pass over every step of the current
// input keeps none (no single step can make it smaller), or when its time
// budget is spent. Candidates are tried opt.jobs at a time and the first in
// step order that keeps the difference is taken, so the result is the same
// for every number of jobs. The loop itself is harness/shrinking.hpp.
#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "harness/problems.hpp"
#include "harness/process.hpp"
#include "harness/shrinking.hpp"
#include "tools/stress/options.hpp"
#include "tools/stress/runner.hpp"
#include "tools/stress/verdict.hpp"

namespace stress {

// The two answers where a candidate shows the difference.
struct shown {
  std::string expected, actual;
};

// Whether solver `self` shows on `input` the difference `what` of example
// s, against the same judge and failing as it did.
inline std::optional<shown> shows(const problem &p, const problem_run &r,
                                  const options &opt, std::size_t self,
                                  outcome what, const sample &s,
                                  const std::string &input) {
  auto run = [&](std::size_t i) {
    return canonical_run(
        p, r.solvers[i].name, input,
        harness::run_program(std::vector<std::string>{r.paths[i]}, input,
                             run_limits_of(opt)));
  };
  solver_run mine = run(self);
  if (mine.timed_out || failure_of(mine) != s.failure) return std::nullopt;
  std::optional<std::string> expected;
  if (s.judge == judge_brute) {
    expected = brute_answer(p, r.solvers[self], input);
  } else if (s.judge == judge_none) {
    expected = clean_exit_expected;
  } else if (solver_run judge = run(static_cast<std::size_t>(s.judge));
             judge.clean) {
    expected = judge.canon;
  }
  if (!expected ||
      outcome_of(p, r.solvers[self].role, *expected, mine.canon) != what)
    return std::nullopt;
  return shown{*expected, mine.canon};
}

// Shrinks solver self's example s; `tried` counts the candidates run.
inline shrunk_sample shrink(const problem &p, const problem_run &r,
                            const options &opt, std::size_t self, outcome what,
                            const sample &s, long long &tried) {
  auto shows_on = [&](const std::string &input) {
    return shows(p, r, opt, self, what, s, input);
  };
  auto found = harness::shrink_input<shown>(s.input, p.reduce, shows_on,
                                            opt.jobs, opt.shrink_seconds);
  tried += found.tried;
  if (!found.evidence) return {s.input, s.expected, s.actual, 0, found.minimal};
  return {std::move(found.input), std::move(found.evidence->expected),
          std::move(found.evidence->actual), found.steps, found.minimal};
}

// Shrinks, in the order of the report, every example of r's solvers; the
// progress and timings go to standard error.
inline void shrink_examples(const problem &p, const options &opt,
                            problem_run &r) {
  for (std::size_t i = 0; i < r.solvers.size(); ++i) {
    tally &t = r.tallies[i];
    for (auto [example, what, label] :
         {std::make_tuple(&t.first_disagreement, outcome::disagreed,
                          "disagreement"),
          std::make_tuple(&t.smallest_documented, outcome::documented,
                          "documented difference")}) {
      if (!*example) continue;
      auto start = clock_type::now();
      long long tried = 0;
      sample &s = **example;
      std::fprintf(stderr, "stress %s: shrinking %s's %s (%s)\n",
                   r.name.c_str(), r.solvers[i].name.c_str(), label,
                   p.size_of(s.input).c_str());
      s.shrunk = shrink(p, r, opt, i, what, s, tried);
      std::fprintf(
          stderr,
          "stress %s: shrank %s's %s from %s to %s in %lld step%s "
          "(%lld input%s tried, %.1f s)%s\n",
          r.name.c_str(), r.solvers[i].name.c_str(), label,
          p.size_of(s.input).c_str(), p.size_of(s.shrunk->input).c_str(),
          s.shrunk->steps, s.shrunk->steps == 1 ? "" : "s", tried,
          tried == 1 ? "" : "s",
          std::chrono::duration<double>(clock_type::now() - start).count(),
          s.shrunk->minimal ? "" : "; out of time");
    }
  }
}

} // namespace stress
