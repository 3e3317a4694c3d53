/*
 * Routes an answer to its problem's own checker where the registry has one, and otherwise to a
 * plain comparison in which `input` plays no part.
 */
#include "harness/checkers.hpp"

#include "harness/problems.hpp"

namespace harness {

check_result check_answer(const std::string &problem, const std::string &input,
                          const std::string &expected,
                          const std::string &actual, bool strict) {
  const harness::problem *p = find_problem(problem);
  if (p && p->check) return p->check(input, expected, actual, strict);
  return strict ? compare_bytes(expected, actual)
                : compare_tokens(expected, actual);
}

} // namespace harness
