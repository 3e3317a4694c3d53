// The registry's entry of this problem: everything the tools know of it.
#pragma once

#include <sstream>
#include <string>

#include "base/problem.hpp"
#include "trees/kit/legged_trees.hpp"
#include "trees/kit/limit_inputs.hpp"
#include "trees/kit/package_inputs.hpp"
#include "trees/kit/problem.hpp"
#include "trees/counter_line.hpp"
#include "trees/kit/steps.hpp"

namespace harness::trees {

// The flawed tree revision may answer "No" where the truth is "Yes", case
// by case, and nothing else.
inline bool flawed_answers(harness::role role, const std::string &expected,
                           const std::string &actual) {
  if (!documents_wrong_answers(role)) return false;
  std::istringstream want(expected), got(actual);
  std::string a, b;
  bool any = false;
  while (true) {
    bool more_a = static_cast<bool>(std::getline(want, a));
    bool more_b = static_cast<bool>(std::getline(got, b));
    if (more_a != more_b) return false;
    if (!more_a) return any;
    if (a == b) continue;
    if (a != "YES" || b != "NO") return false;
    any = true;
  }
}

inline harness::problem entry() {
  harness::problem e{"trees", generate_with_legged, brute, canonical,
                     flawed_answers, reductions, size_of};
  e.limit_inputs = limit_inputs;
  e.package_inputs = package_inputs;
  e.counter_head = std::string(::tree_embed::counter_head);
  return e;
}

} // namespace harness::trees
