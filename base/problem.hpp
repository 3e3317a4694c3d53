// What the tools know of one problem, as its kit gives it to the registry
// (PROBLEM/kit/entry.hpp): its generator, brute force, answer form, the
// differences its solvers' roles document, the reduction steps that shrink
// a failing input, the judge's checker and its limits inputs. The registry
// is generated from the manifest, so the tools name no problem.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/check_result.hpp"
#include "base/reduction.hpp"
#include "base/rng.hpp"
#include "base/roles.hpp"

namespace harness {

// One of the judge's limits inputs: a name ("zigzag-70000"), one line of
// description, and the input.
struct limit_input {
  std::string name, description, input;
};

struct problem {
  std::string name;
  std::function<std::string(harness::rng &, int)> generate;
  std::function<std::optional<std::string>(const std::string &)> brute;
  // The answer of a solver of `family` ("" for a program no family lists)
  // in the form all of the problem's solvers share.
  std::function<std::string(const std::string &family, const std::string &input,
                            const std::string &output)>
      canonical;
  // Whether a solver of this role may print `actual` where the truth is
  // `expected` (both canonical).
  std::function<bool(harness::role role, const std::string &expected,
                     const std::string &actual)>
      documented;
  // The ways to make an input smaller, big cuts first, each inside every
  // solver's domain; and the size of an input in the problem's own terms
  // ("host 23, pattern 22").
  std::function<harness::reductions(const std::string &)> reduce;
  std::function<std::string(const std::string &)> size_of;
  // Where a problem's families read some inputs differently: the brute
  // force's answer for the solvers of one family (used instead of `brute`).
  std::function<std::optional<std::string>(const std::string &input,
                                           const std::string &family)>
      brute_for = nullptr;
  // The judge's checker where an answer has many right forms (nullptr:
  // the answers are compared as tokens, or bytes when `strict`).
  std::function<check_result(const std::string &input,
                             const std::string &expected,
                             const std::string &actual, bool strict)>
      check = nullptr;
  // What the counter line starts with, for the problem's solvers whose
  // answers also write one on standard error ("" where none does).
  std::string counter_head = "";
  // The judge's limits inputs for the solvers of one family.
  std::function<std::vector<limit_input>(const std::string &family)>
      limit_inputs = nullptr;
  // The package's own worst cases, at the limits of its narrower domain
  // (PROBLEM/kit/package_inputs.hpp; nullptr where the limits group holds
  // them all).
  std::function<std::vector<limit_input>()> package_inputs = nullptr;
};

inline bool nothing_documented(harness::role, const std::string &,
                               const std::string &) {
  return false;
}

} // namespace harness
