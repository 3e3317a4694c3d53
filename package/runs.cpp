/*
 * Runs submissions on tests and turns the measured CPU times into verdicts and a time limit.
 * run_table keeps one result per submission and test, and complete fills in those that are missing
 * or were stopped too early. slowest_of and time_limit_of then derive a limit from such runs, and
 * verdict_at judges a stored run at a limit without running it again.
 */
#include "package/runs.hpp"

#include <algorithm>
#include <cmath>

#include "harness/parallel.hpp"

namespace package {

namespace {

test_run run_on_test(const program &p, const package_test &test,
                     const answer_judge &judge, const package_limits &limits,
                     double cap) {
  const harness::limits l = run_limits(limits, cap);
  auto r =
      run_unlimited_stack(p.command, {}, test.input, harness::run_limits_of(l));
  test_run run{true, {}, r.cpu_seconds, cap};
  switch (harness::run_cause cause = harness::cause_of(r, l)) {
  case harness::run_cause::finished:
    run.result = judge.check(test, r.out);
    break;
  case harness::run_cause::start_failed:
    run.result = {verdict::JE, r.start_error};
    break;
  default:
    run.result = {harness::verdict_of(cause), harness::describe(r)};
    // The time is raised to the cap, so a stopped run does not look faster than it was allowed to
    // be.
    if (run.result.what == verdict::TLE) run.cpu = std::max(r.cpu_seconds, cap);
  }
  return run;
}

} // namespace

harness::limits run_limits(const package_limits &limits, double cap) {
  harness::limits l;
  l.time_seconds = cap;
  l.memory = harness::memory_rule::address_space;
  l.memory_bytes = limits.memory_bytes;
  l.output_bytes = limits.output_bytes;
  l.wall_extra_seconds = 10;
  return l;
}

verdict verdict_at(const test_run &run, double limit) {
  // A stopped run is TLE at any limit, so asking about a limit above its cap tells nothing.
  if (run.result.what == verdict::TLE || run.cpu > limit) return verdict::TLE;
  return run.result.what;
}

int time_limit_of(double slowest, double multiplier) {
  // The small subtraction keeps a rounding error from adding a second: 1.2 times 5 gives 6, not 7.
  double limit = std::ceil(slowest * multiplier - 1e-9);
  // A slowest time of 0 gives 1, and the upper bound keeps the cast within int.
  return static_cast<int>(std::max(1.0, std::min(limit, 1e6)));
}

double slowest_of(const std::vector<test_run> &runs) {
  double slowest = 0;
  for (const auto &r : runs) slowest = std::max(slowest, r.cpu);
  return slowest;
}

// Tests and judge are held by reference and must outlive the table.
run_table::run_table(std::vector<std::optional<program>> built,
                     const std::vector<package_test> &tests,
                     const answer_judge &judge, const package_limits &limits,
                     int jobs)
    : built_(std::move(built)), tests_(tests), judge_(judge), limits_(limits),
      jobs_(jobs), runs_(built_.size(), std::vector<test_run>(tests.size())) {}

void run_table::complete(const std::vector<bool> &chosen, double cap) {
  std::vector<std::pair<std::size_t, std::size_t>> tasks;
  for (std::size_t who = 0; who < built_.size(); ++who)
    for (std::size_t t = 0; chosen[who] && built(who) && t < tests_.size();
         ++t) {
      const test_run &r = runs_[who][t];
      // A TLE at cap 2 is run again for cap 10, but a wrong answer stands.
      if (!r.done || (r.result.what == verdict::TLE && r.cap < cap))
        tasks.emplace_back(who, t);
    }
  // Each task writes its own preallocated cell, so the results need no lock.
  harness::in_parallel(tasks.size(), jobs_, [&](std::size_t i) {
    auto [who, t] = tasks[i];
    runs_[who][t] = run_on_test(*built_[who], tests_[t], judge_, limits_, cap);
  });
}

} // namespace package
