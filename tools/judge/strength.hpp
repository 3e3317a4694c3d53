// judge --strength: how many wrong programs a problem's tests reject.
// A solver's self-contained source (the one the export files) gets one
// seeded edit per mutant (tools/judge/mutation.hpp); each mutant that
// compiles, built with the package compile line and kept by its source in
// the judge's cache folder, is judged on the chosen groups at the usual
// limits. Any rejection kills it, and the first test of each group that
// rejects it is kept. Each mutant no group kills is run against the
// unedited source on further inputs (the groups left out, then fresh
// random inputs of every size) within a budget: one that never differs is
// possibly equivalent and left out of the score; one that differs is a
// real survivor, reported with its edit and that input shrunk by the
// problem's reduction steps. The score is killed / (killed + real
// survivors), overall and per group.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness/judge_tests.hpp"
#include "harness/problems.hpp"
#include "tools/judge/mutation.hpp"
#include "tools/judge/options.hpp"
#include "tools/judge/run.hpp"

namespace judge {

// What rejected a mutant: a test and its verdict.
struct kill {
  std::string group, test;
  outcome result;
};

enum class mutant_state { not_compiled, killed, equivalent, survivor };

struct mutant_result {
  mutation edit;
  mutant_state state = mutant_state::not_compiled;
  std::vector<std::optional<kill>> by_group; // per chosen group
  // A real survivor: the separating input, shrunk, and both answers.
  std::string input, expected, actual;
  outcome result;
  long long steps = 0;
  bool minimal = true;
};

struct strength_report {
  std::string problem, solver, family, folder, truth;
  std::vector<std::string> groups;
  std::size_t sites = 0; // the edits the source allows
  std::vector<mutant_result> mutants;
  limits used;
  std::size_t count(mutant_state s) const;
  std::size_t killed_by(std::size_t group) const;
  double score() const; // 1 when nothing is counted
};

// The --strength run of `opt`: `solver` mutated, judged on `tests` against
// `truth`, with the limits `resolve` sets from the truths' times. Prints the
// report; returns the exit status (1 below --min-score, 2 when a truth
// gives no answer or the solver's own source does not build).
int run_strength(
    const options &opt, const harness::problem &p,
    const harness::solver_entry &solver, const truth_solver &truth,
    const std::vector<harness::judge_test> &tests,
    const std::function<limits(const std::vector<test_result> &)> &resolve);

// The solver --strength mutates: --solver, else --as, else the reference.
// Throws usage_error for one that is not the problem's.
harness::solver_entry strength_solver(const options &opt);

void print_strength_text(const options &opt, const strength_report &r);
void print_strength_json(const options &opt, const strength_report &r);

} // namespace judge
