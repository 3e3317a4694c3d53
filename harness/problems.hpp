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

namespace stress {

struct problem {
  std::string name;
  std::function<std::string(support::rng &, int)> generate;
  std::function<std::optional<std::string>(const std::string &)> brute;
  std::function<std::string(const std::string &, const std::string &,
                            const std::string &)>
      canonical;
  // Whether a solver of this role may print `actual` where the truth is
  // `expected` (both canonical).
  std::function<bool(const std::string &role, const std::string &expected,
                     const std::string &actual)>
      documented;
  // The ways to make an input smaller, big cuts first, each inside every
  // solver's domain; and the size of an input in the problem's own terms
  // ("host 23, pattern 22").
  std::function<support::reductions(const std::string &)> reduce;
  std::function<std::string(const std::string &)> size_of;
  // Where a problem's families read some inputs differently: the brute
  // force's answer for the solvers of one family (used instead of `brute`).
  std::function<std::optional<std::string>(const std::string &input,
                                           const std::string &family)>
      brute_for = nullptr;
};

// The brute force's answer for one solver, where it reaches.
inline std::optional<std::string>
brute_answer(const problem &p, const support::solver_entry &solver,
             const std::string &input) {
  return p.brute_for ? p.brute_for(input, solver.family) : p.brute(input);
}

// The brute force's answer for each solver of a case, computed once per
// family.
inline std::vector<std::optional<std::string>>
brute_answers(const problem &p,
              const std::vector<support::solver_entry> &solvers,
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
inline std::string generate_ships(support::rng &rng, int size) {
  return size == 0 ? ships_test::generate_any(rng, size)
                   : ships_test::generate(rng, size);
}

inline bool nothing_documented(const std::string &, const std::string &,
                               const std::string &) {
  return false;
}

// The flawed tree revision may answer "No" where the truth is "Yes", case
// by case, and nothing else.
inline bool flawed_tree_answers(const std::string &role,
                                const std::string &expected,
                                const std::string &actual) {
  if (role != "flawed") return false;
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
      {"ships", generate_ships, ships_test::brute, ships_test::canonical,
       nothing_documented, ships_test::reductions, ships_test::size_of,
       ships_test::brute_for},
      {"trees", trees_test::generate_with_legged, trees_test::brute,
       trees_test::canonical, flawed_tree_answers, trees_test::reductions,
       trees_test::size_of},
      {"sink_groups", sink_groups_test::generate, sink_groups_test::brute,
       sink_groups_test::canonical, nothing_documented,
       sink_groups_test::reductions, sink_groups_test::size_of},
      {"segment_chains", segment_chains_test::generate,
       segment_chains_test::brute, segment_chains_test::canonical,
       nothing_documented, segment_chains_test::reductions,
       segment_chains_test::size_of},
      {"superstring", superstring_test::generate, superstring_test::brute,
       superstring_test::canonical, nothing_documented,
       superstring_test::reductions, superstring_test::size_of},
      {"weighted_centre", weighted_centre_test::generate,
       weighted_centre_test::brute, weighted_centre_test::canonical,
       nothing_documented, weighted_centre_test::reductions,
       weighted_centre_test::size_of},
      {"sequence_term", sequence_term_test::generate, sequence_term_test::brute,
       sequence_term_test::canonical, nothing_documented,
       sequence_term_test::reductions, sequence_term_test::size_of},
      {"move_direction", move_direction_test::generate,
       move_direction_test::brute, move_direction_test::canonical,
       nothing_documented, move_direction_test::reductions,
       move_direction_test::size_of},
      {"removal_walk", removal_walk_test::generate, removal_walk_test::brute,
       removal_walk_test::canonical, nothing_documented,
       removal_walk_test::reductions, removal_walk_test::size_of},
  };
  return all;
}

inline const problem *find_problem(const std::string &name) {
  for (const auto &p : problems())
    if (p.name == name) return &p;
  return nullptr;
}

} // namespace stress
