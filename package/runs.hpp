// The runs of a package's submissions on its tests, as verifiers make
// them: an unlimited stack, the package's memory as an address-space
// limit, its output limit, and a CPU-time cap; the verdict of a run comes
// from the judge's rule (harness/verdict.hpp), its answer from the output
// validator. A run is made once at a cap and judged at any limit below it,
// so a submission is run once and judged at the time limit and at the
// limit times the safety margin.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "harness/verdict.hpp"
#include "package/data.hpp"
#include "package/output_validation.hpp"
#include "package/problem_yaml.hpp"
#include "package/programs.hpp"

namespace package {

// One run of a submission on one test. A run stopped at its cap is TLE
// with a CPU time of the cap at least; a program that could not start is
// the verifier's fault, JE.
struct test_run {
  bool done = false;
  outcome result;
  double cpu = 0, cap = 0; // CPU time; the CPU time it was stopped at
};

// The limits of a run stopped at `cap` CPU seconds under the package's
// limits. The wall backstop leaves room for a loaded machine: the runs'
// verdicts go by their CPU time.
harness::limits run_limits(const package_limits &limits, double cap);

// The verdict of a run judged at the time limit `limit`.
verdict verdict_at(const test_run &run, double limit);

// The time limit a package's slowest accepted run gives: `multiplier`
// times it, rounded up to a whole second, at least 1 s.
int time_limit_of(double slowest, double multiplier);

// The slowest CPU time of the runs.
double slowest_of(const std::vector<test_run> &runs);

// CPU time given to the runs that set the time limit, before it is known.
constexpr double reference_cap_seconds = 60;

// Every submission's runs on every test, made as the filing or the check
// needs them, `jobs` at once.
class run_table {
public:
  run_table(std::vector<std::optional<program>> built,
            const std::vector<package_test> &tests, const answer_judge &judge,
            const package_limits &limits, int jobs);

  bool built(std::size_t who) const { return built_[who].has_value(); }
  const std::vector<test_run> &runs(std::size_t who) const {
    return runs_[who];
  }

  // Runs each chosen submission that built on every test it has no run of
  // yet, or only one stopped below `cap`, stopping the runs at `cap`.
  void complete(const std::vector<bool> &chosen, double cap);

private:
  std::vector<std::optional<program>> built_;
  const std::vector<package_test> &tests_;
  const answer_judge &judge_;
  package_limits limits_;
  int jobs_;
  std::vector<std::vector<test_run>> runs_;
};

} // namespace package
