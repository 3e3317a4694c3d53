// Answer checkers for the judge: how a program's output is held against
// the truth solver's output on the same input. Problems with one right
// answer compare tokens (or bytes, when strict); problems with many right
// answers check the properties of the answer instead, and every checker
// names the first fault it finds. A problem's own checker is its kit's
// checker.hpp, reached through the registry; its property checks are
// shared with the exported output validator.
#pragma once

#include <string>

#include "base/check_result.hpp"
#include "base/comparison.hpp"

namespace harness {

// The problem's checker. `expected` is the truth solver's output on
// `input`. A problem with a checker of its own accepts every valid answer
// (and with `strict` only the bytes its solvers write); the others, and
// unknown problems, compare tokens (bytes when `strict`).
check_result check_answer(const std::string &problem, const std::string &input,
                          const std::string &expected,
                          const std::string &actual, bool strict);

} // namespace harness
