// The stress tool's registry: for every problem, its generator, brute
// force, canonical form, the differences its solvers' roles document and
// the reduction steps that shrink a failing input. The generators and brute
// forces are harness/problems/PROBLEM.hpp, shared with the differential
// tests and the bench tools; the steps are harness/problems/PROBLEM_steps.hpp.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/problems/legged_trees.hpp"
#include "harness/problems/move_direction_steps.hpp"
#include "harness/problems/removal_walk_steps.hpp"
#include "harness/problems/segment_chains_steps.hpp"
#include "harness/problems/sequence_term_steps.hpp"
#include "harness/problems/ships_steps.hpp"
#include "harness/problems/sink_groups_steps.hpp"
#include "harness/problems/superstring_steps.hpp"
#include "harness/problems/trees_steps.hpp"
#include "harness/problems/weighted_centre_steps.hpp"
#include "harness/reduction.hpp"
#include "harness/rng.hpp"

namespace harness {

struct problem {
  std::string name;
  std::function<std::string(harness::rng &, int)> generate;
  std::function<std::optional<std::string>(const std::string &)> brute;
  std::function<std::string(const std::string &, const std::string &,
                            const std::string &)>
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
};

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

// Ship fields: the smallest ones also hold characters the two families
// read differently, each solver checked against its own family's count;
// larger fields hold '.', 'o' and 'x' only, where every solver must agree.
inline std::string generate_ships(harness::rng &rng, int size) {
  return size == 0 ? harness::ships::generate_any(rng, size)
                   : harness::ships::generate(rng, size);
}

inline bool nothing_documented(harness::role, const std::string &,
                               const std::string &) {
  return false;
}

// The flawed tree revision may answer "No" where the truth is "Yes", case
// by case, and nothing else.
inline bool flawed_tree_answers(harness::role role, const std::string &expected,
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

inline const std::vector<problem> &problems() {
  static const std::vector<problem> all = {
      {"ships", generate_ships, harness::ships::brute,
       harness::ships::canonical, nothing_documented,
       harness::ships::reductions, harness::ships::size_of,
       harness::ships::brute_for},
      {"trees", harness::trees::generate_with_legged, harness::trees::brute,
       harness::trees::canonical, flawed_tree_answers,
       harness::trees::reductions, harness::trees::size_of},
      {"sink_groups", harness::sink_groups::generate,
       harness::sink_groups::brute, harness::sink_groups::canonical,
       nothing_documented, harness::sink_groups::reductions,
       harness::sink_groups::size_of},
      {"segment_chains", harness::segment_chains::generate,
       harness::segment_chains::brute, harness::segment_chains::canonical,
       nothing_documented, harness::segment_chains::reductions,
       harness::segment_chains::size_of},
      {"superstring", harness::superstring::generate,
       harness::superstring::brute, harness::superstring::canonical,
       nothing_documented, harness::superstring::reductions,
       harness::superstring::size_of},
      {"weighted_centre", harness::weighted_centre::generate,
       harness::weighted_centre::brute, harness::weighted_centre::canonical,
       nothing_documented, harness::weighted_centre::reductions,
       harness::weighted_centre::size_of},
      {"sequence_term", harness::sequence_term::generate,
       harness::sequence_term::brute, harness::sequence_term::canonical,
       nothing_documented, harness::sequence_term::reductions,
       harness::sequence_term::size_of},
      {"move_direction", harness::move_direction::generate,
       harness::move_direction::brute, harness::move_direction::canonical,
       nothing_documented, harness::move_direction::reductions,
       harness::move_direction::size_of},
      {"removal_walk", harness::removal_walk::generate,
       harness::removal_walk::brute, harness::removal_walk::canonical,
       nothing_documented, harness::removal_walk::reductions,
       harness::removal_walk::size_of},
  };
  return all;
}

inline const problem *find_problem(const std::string &name) {
  for (const auto &p : problems())
    if (p.name == name) return &p;
  return nullptr;
}

} // namespace harness
