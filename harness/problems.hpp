// The problem registry: every problem of the manifest with what its kit
// (PROBLEM/kit/entry.hpp) gives the tools. The list is generated at
// configure time from the manifest, so a new problem's folder and manifest
// lines are all the tools need.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/problem.hpp"
#include "harness/manifest.hpp"

namespace harness {

// Every problem, in manifest order.
const std::vector<problem> &problems();

// The brute force's answer for one solver, where it reaches.
inline std::optional<std::string>
brute_answer(const problem &p, const harness::solver_entry &solver,
             const std::string &input) {
  return p.brute_for ? p.brute_for(input, solver.family) : p.brute(input);
}

// The brute force's answer for each solver of a case, computed once per
// family.
inline std::vector<std::optional<std::string>>
brute_answers(const problem &p,
              const std::vector<harness::solver_entry> &solvers,
              const std::string &input) {
  std::map<std::string, std::optional<std::string>> by_family;
  std::vector<std::optional<std::string>> answers;
  for (const auto &s : solvers) {
    auto found = by_family.find(s.family);
    if (found == by_family.end())
      found = by_family.emplace(s.family, brute_answer(p, s, input)).first;
    answers.push_back(found->second);
  }
  return answers;
}

inline const problem *find_problem(const std::string &name) {
  for (const auto &p : problems())
    if (p.name == name) return &p;
  return nullptr;
}

} // namespace harness
