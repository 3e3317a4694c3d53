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
// for every number of jobs.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "harness/problems.hpp"
#include "harness/process.hpp"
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
    return canonical_run(p, r.solvers[i].name, input,
                         harness::run_program(r.paths[i], input, opt.timeout));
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
      compare(p, r.solvers[self].role, *expected, mine.canon) != what)
    return std::nullopt;
  return shown{*expected, mine.canon};
}

// Tries the candidates at once, one thread each; the position of the first
// that shows the difference, with its answers.
template <class Shows>
std::optional<std::pair<std::size_t, shown>>
first_showing(const std::vector<std::string> &candidates, Shows shows_on) {
  std::vector<std::optional<shown>> found(candidates.size());
  std::vector<std::thread> others;
  for (std::size_t i = 1; i < candidates.size(); ++i)
    others.emplace_back([&, i] { found[i] = shows_on(candidates[i]); });
  found[0] = shows_on(candidates[0]);
  for (auto &t : others) t.join();
  for (std::size_t i = 0; i < found.size(); ++i)
    if (found[i]) return std::make_pair(i, std::move(*found[i]));
  return std::nullopt;
}

// Shrinks solver self's example s; `tried` counts the candidates run.
inline shrunk_sample shrink(const problem &p, const problem_run &r,
                            const options &opt, std::size_t self, outcome what,
                            const sample &s, long long &tried) {
  shrunk_sample best{s.input, s.expected, s.actual, 0, true};
  auto deadline = clock_type::now() +
                  std::chrono::duration_cast<clock_type::duration>(
                      std::chrono::duration<double>(opt.shrink_seconds));
  auto shows_on = [&](const std::string &input) {
    return shows(p, r, opt, self, what, s, input);
  };
  // Hashes of the inputs already found not to show the difference (steps
  // often give the same input, and do again in the next pass): they are
  // not run again.
  std::unordered_set<std::size_t> failed;
  const std::hash<std::string> hash;
  harness::reductions steps = p.reduce(best.input);
  std::size_t kind = 0, index = 0;
  bool kept_in_pass = false;
  while (true) {
    if (kind >= steps.size()) {
      if (!kept_in_pass) break;
      kept_in_pass = false;
      kind = index = 0;
      continue;
    }
    if (clock_type::now() >= deadline) {
      best.minimal = false;
      break;
    }
    // The next candidates of this kind of step, one per job.
    std::vector<std::string> batch;
    std::vector<std::size_t> at;
    for (; index < steps[kind].count &&
           batch.size() < static_cast<std::size_t>(opt.jobs);
         ++index)
      if (auto candidate = steps[kind].make(index);
          candidate && *candidate != best.input &&
          !failed.count(hash(*candidate)) &&
          std::find(batch.begin(), batch.end(), *candidate) == batch.end()) {
        batch.push_back(std::move(*candidate));
        at.push_back(index);
      }
    if (batch.empty()) {
      ++kind, index = 0;
      continue;
    }
    tried += static_cast<long long>(batch.size());
    auto found = first_showing(batch, shows_on);
    for (std::size_t i = 0; i < batch.size() && (!found || i < found->first);
         ++i)
      failed.insert(hash(batch[i]));
    if (!found) continue;
    best.input = std::move(batch[found->first]);
    best.expected = std::move(found->second.expected);
    best.actual = std::move(found->second.actual);
    ++best.steps;
    kept_in_pass = true;
    // Go on from the same place: the candidates after the kept one.
    steps = p.reduce(best.input);
    index = at[found->first];
  }
  return best;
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
