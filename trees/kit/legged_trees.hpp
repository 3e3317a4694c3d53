// Tree pairs shaped like the case that separates the Kuhn-marking
// revisions: a centre whose branch roots carry legs (paths) of different
// lengths, in both trees. Uniformly random trees rarely make the
// one-stamp-per-run matching miss a "Yes"; these pairs often do.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "trees/kit/problem.hpp"
#include "base/rng.hpp"

namespace harness::trees {

// A centre (vertex 1) joined to its branch roots (2, 3, ...), then, branch
// by branch and leg by leg, each leg a path leading away from its root,
// new vertices numbered consecutively. legs[b] lists the leg lengths of
// branch b.
inline tree legged_tree(const std::vector<std::vector<int>> &legs) {
  int branches = static_cast<int>(legs.size());
  tree t{1 + branches, {}};
  for (int b = 0; b < branches; ++b) t.edges.emplace_back(1, 2 + b);
  for (int b = 0; b < branches; ++b)
    for (int length : legs[b]) {
      int previous = 2 + b;
      for (int step = 0; step < length; ++step) {
        int v = ++t.n;
        t.edges.emplace_back(previous, v);
        previous = v;
      }
    }
  return t;
}

inline std::vector<std::vector<int>> random_legs(harness::rng &rng,
                                                 int branches) {
  std::vector<std::vector<int>> legs(branches);
  for (auto &branch : legs) {
    int count = 1 + rng.below(3);
    for (int i = 0; i < count; ++i) branch.push_back(1 + rng.below(5));
  }
  return legs;
}

// Pattern and host with the same number of branches, each of 1 to 3 legs
// of length 1 to 5.
inline tree_case legged_case(harness::rng &rng) {
  int branches = 3 + rng.below(2);
  return {legged_tree(random_legs(rng, branches)),
          legged_tree(random_legs(rng, branches))};
}

// The separating pair itself (host legs 4 2 1 | 5 1 1 | 4 3 | 3 3, pattern
// legs 1 1 1 | 3 3 | 4 2 | 5), with branches and legs in random order and,
// when `perturb` is set, some leg lengths changed by one.
inline tree_case separating_variant(harness::rng &rng, bool perturb) {
  std::vector<std::vector<int>> host = {{4, 2, 1}, {5, 1, 1}, {4, 3}, {3, 3}};
  std::vector<std::vector<int>> pattern = {{1, 1, 1}, {3, 3}, {4, 2}, {5}};
  for (auto *legs : {&host, &pattern}) {
    rng.shuffle(*legs);
    for (auto &branch : *legs) {
      rng.shuffle(branch);
      for (int &length : branch)
        if (perturb && rng.chance(20))
          length = std::max(1, length + (rng.chance(50) ? 1 : -1));
    }
  }
  return {legged_tree(host), legged_tree(pattern)};
}

// Half the small inputs are the ordinary random pairs (the brute force
// checks them), half legged pairs (checked against the reference solver).
// Larger sizes are the ordinary pairs.
inline std::string generate_with_legged(harness::rng &rng, int size) {
  if (size > 0 || rng.chance(50)) return generate(rng, size);
  std::vector<tree_case> cases;
  int count = 1 + rng.below(8);
  for (int i = 0; i < count; ++i) {
    int kind = rng.below(4);
    cases.push_back(kind < 2    ? separating_variant(rng, false)
                    : kind == 2 ? separating_variant(rng, true)
                                : legged_case(rng));
  }
  return input_text(cases);
}

} // namespace harness::trees
