// The counterexample of a failing random test: its input shrunk by the
// problem's reduction steps (harness/shrinking.hpp) to one that still fails
// the same way: the same verdict, for RTE the same signal or exit status,
// and for WA a wrong answer against the truth's answer on the smaller input
// itself. Candidates run with the limits of the tests, `jobs` at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "harness/problems.hpp"
#include "harness/shrinking.hpp"
#include "tools/judge/run.hpp"

namespace judge {

struct failure_shown {
  std::string expected, actual;
  outcome result;
};

struct counterexample {
  const test_result *from = nullptr; // the random test it was shrunk from
  std::string input;
  failure_shown shown;
  long long steps = 0, tried = 0;
  bool minimal = true;
};

inline bool same_failure(const outcome &was, const outcome &now) {
  if (was.what != now.what) return false;
  return was.what != verdict::RTE || was.message == now.message;
}

// The first random test that failed by its answer or its end (WA, RTE),
// if any. Limits are left out: a smaller input rarely passes a time,
// memory or output limit again, and every candidate would cost up to the
// limit itself; a JE is the judge's, not the program's.
inline const test_result *
first_random_failure(const std::vector<test_result> &results) {
  for (const auto &t : results)
    if (t.test->group == "random" &&
        (t.result.what == verdict::WA || t.result.what == verdict::RTE))
      return &t;
  return nullptr;
}

inline counterexample shrink_failure(const harness::problem &p,
                                     const truth_solver &truth,
                                     const std::vector<std::string> &command,
                                     const limits &l, bool strict,
                                     const test_result &failing, int jobs,
                                     double seconds) {
  auto shows = [&](const std::string &input) -> std::optional<failure_shown> {
    truth_answer expected = run_truth(truth, input);
    if (!expected.answered) return std::nullopt;
    test_result t =
        judge_input(p.name, command, input, expected.answer, l, strict);
    if (!same_failure(failing.result, t.result)) return std::nullopt;
    return failure_shown{expected.answer, t.output, t.result};
  };
  auto found = harness::shrink_input<failure_shown>(
      harness::input_of(*failing.test), p.reduce, shows, jobs, seconds);
  counterexample c;
  c.from = &failing;
  c.input = std::move(found.input);
  c.shown = found.evidence ? std::move(*found.evidence)
                           : failure_shown{failing.truth.answer, failing.output,
                                           failing.result};
  c.steps = found.steps;
  c.tried = found.tried;
  c.minimal = found.minimal;
  return c;
}

} // namespace judge
