// The judge's limits inputs of this problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions. Built
// deterministically; each stays inside the family's input domain.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "trees/kit/legged_trees.hpp"
#include "trees/kit/problem.hpp"
#include "trees/limits.hpp"

namespace harness::trees {

namespace limits_detail {

using inputs = std::vector<limit_input>;
// The pair becomes an input of a single case, so the text starts with the line "1", then the host,
// then the pattern. Swapping the arguments would ask the opposite question.
inline std::string tree_input(const trees::tree &host, const trees::tree &pattern) {
  return trees::input_text({{host, pattern}});
}

// `count` small random cases of up to `largest` host vertices.
inline std::string many_tree_cases(int count, int largest, int max_pattern) {
  // The generator is local and has a fixed seed, so equal arguments give the same text on each
  // call, whatever ran before.
  harness::rng rng(11);
  std::vector<trees::tree_case> cases;
  // With 12 and 8 as the bounds a case has at most 20 vertices, so 2000 cases stay within 40000.
  for (int k = 0; k < count; ++k)
    cases.push_back(trees::random_case(rng, largest, max_pattern));
  return trees::input_text(cases);
}

inline inputs trees_limits(const std::string &family) {
  // Any name other than "embed" gets the tree_containment limits and the empty pattern; an unknown
  // family raises no error here.
  const bool embed = family == "embed";
  const int n = embed ? ::tree_embed::max_n : tree_containment::max_vertices;
  const int m = embed ? ::tree_embed::max_m : tree_containment::max_vertices;
  inputs all = {
      {"path-" + std::to_string(n) + "-in-path-8",
       "the deepest host: a path of the most vertices (deep recursion)",
       [=] { return tree_input(trees::path_tree(n), trees::path_tree(8)); }},
      {"star-" + std::to_string(n) + "-star-60",
       "the widest host: a star of the most vertices, a star pattern",
       [=] { return tree_input(trees::star_tree(n), trees::star_tree(60)); }},
      {"path-" + std::to_string(n) + "-spider-3",
       "a path host and a spider of 3 legs, which a path never holds",
       [=] {
         // The 9 vertices around the centre make 3 legs of 3. The centre has degree 3, but a path
         // vertex has at most 2 neighbours, so no host vertex can take it.
         return tree_input(trees::path_tree(n), trees::spider_tree(10, 3));
       }},
      {"random-3000-in-itself",
       "a random tree of 3000 vertices in a relabelled copy of itself",
       [] {
         harness::rng rng(5);
         const trees::tree random_host = trees::random_tree(rng, 3000);
         // Relabelling continues the same random stream, so drawing anything in between would
         // change the pattern.
         return tree_input(random_host, trees::relabelled(rng, random_host));
       }},
      {"many-cases-2000", "2000 small random cases: state reset between cases",
       [] { return many_tree_cases(2000, 12, 8); }},
  };
  if (embed)
    all.push_back({"pattern-" + std::to_string(m) + "-host-10",
                   "the largest pattern, in a host of 10 vertices: No",
                   [=] {
                     return tree_input(trees::path_tree(10),
                                       trees::star_tree(m));
                   }});
  else
    all.push_back({"path-" + std::to_string(n) + "-empty-pattern",
                   "the largest host and a pattern of 0 vertices: NO",
                   [=] {
                     // The empty tree is written as the line "0" with no edge lines after it, and
                     // brute_contains also answers false for it.
                     return tree_input(trees::path_tree(n),
                                       trees::tree{0, {}});
                   }});
  return all;
}

} // namespace limits_detail

inline std::vector<limit_input> limit_inputs(const std::string &family) {
  using namespace limits_detail;
  return trees_limits(family);
}

} // namespace harness::trees
