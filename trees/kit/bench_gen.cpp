// gen_trees: tree-pair inputs for both tree-containment families.
//
//   gen_trees HOST N PATTERN M SEED   one case: a host of N vertices and a
//                                     pattern of M vertices
//   gen_trees small T SEED            T small random cases (hosts up to 12
//                                     vertices, patterns up to 8)
//   gen_trees legged T SEED           T legged pairs shaped like the case
//                                     that separates the Kuhn-marking
//                                     revisions, a third of them that case
//
// HOST:    path           1 - 2 - ... - N, rooted at an end: the deepest
//                         recursion a host of N vertices can give
//          random         uniformly shaped random tree, random labels
//          star           centre 1 with N - 1 leaves
//          star_of_paths  centre 1 with about sqrt(N) legs of equal length
//          caterpillar    a spine of N / 5 vertices, the rest as leaves
//          legs_and_leaves  centre 1 with (N - 1) / 4 legs of length 3,
//                         the other vertices as leaves: many branches
//                         that fail a wide pattern vertex together
// PATTERN: path, random, star, caterpillar (spine M / 5) as above;
//          spider         centre 1 with max(3, sqrt(M)) legs of equal length
//          spider:L       centre 1 with L legs of nearly equal length
//          short_spider   centre 1 with (M - 1) / 2 legs of length 2
//          embed          a random connected part of the host, relabelled:
//                         always contained
//
// Every shape is seeded by SEED through the project's generator, so an
// input is the same on every machine.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "trees/kit/legged_trees.hpp"
#include "base/rng.hpp"

namespace {

using harness::trees::tree;

[[noreturn]] void usage(const std::string &why) {
  std::cerr << "gen_trees: " << why
            << "\nusage: gen_trees HOST N PATTERN M SEED | gen_trees "
               "small|legged T SEED\n";
  std::exit(2);
}

int legs_for(int n, int at_least) {
  int legs = static_cast<int>(std::lround(std::sqrt(std::max(0, n - 1))));
  return std::max(legs, at_least);
}

tree shape(harness::rng &rng, const std::string &kind, int n) {
  if (kind == "path") return harness::trees::path_tree(n);
  if (kind == "random") return harness::trees::random_tree(rng, n);
  if (kind == "star") return harness::trees::star_tree(n);
  if (kind == "star_of_paths")
    return harness::trees::spider_tree(n, legs_for(n, 1));
  if (kind == "spider") return harness::trees::spider_tree(n, legs_for(n, 3));
  if (kind.rfind("spider:", 0) == 0 && std::atoi(kind.c_str() + 7) > 0)
    return harness::trees::spider_tree(n, std::atoi(kind.c_str() + 7));
  if (kind == "legs_and_leaves" || kind == "short_spider") {
    // Legs hang from branch roots of the centre: a leg of length L is a
    // branch root with a path of L - 1 below it.
    int legs = kind == "short_spider" ? (n - 1) / 2 : (n - 1) / 4;
    int length = kind == "short_spider" ? 2 : 3;
    std::vector<std::vector<int>> branches(legs, {length - 1});
    branches.resize(legs + (n - 1 - legs * length));
    return harness::trees::legged_tree(branches);
  }
  if (kind == "caterpillar")
    return harness::trees::caterpillar_tree(rng, n, std::max(1, n / 5));
  usage("unknown shape '" + kind + "'");
}

int positive(const char *text, const char *what) {
  char *end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 1 || value > 100000000)
    usage(std::string(what) + " must be a positive number");
  return static_cast<int>(value);
}

} // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::vector<harness::trees::tree_case> cases;
  if (args.size() == 3 && (args[0] == "small" || args[0] == "legged")) {
    int count = positive(argv[2], "T");
    harness::rng rng(std::strtoull(argv[3], nullptr, 10));
    for (int i = 0; i < count; ++i)
      if (args[0] == "small")
        cases.push_back(
            harness::trees::random_case(rng, harness::trees::brute_max_host,
                                        harness::trees::brute_max_pattern));
      else
        cases.push_back(i % 3 == 0
                            ? harness::trees::separating_variant(rng, false)
                            : harness::trees::legged_case(rng));
  } else if (args.size() == 5) {
    int n = positive(argv[2], "N");
    int m = positive(argv[4], "M");
    harness::rng rng(std::strtoull(argv[5], nullptr, 10));
    harness::trees::tree_case c;
    c.host = shape(rng, args[0], n);
    if (args[2] == "embed") {
      if (m > n) usage("an embedded pattern cannot exceed the host");
      c.pattern = harness::trees::relabelled(
          rng, harness::trees::random_subtree(rng, c.host, m));
    } else {
      c.pattern = shape(rng, args[2], m);
    }
    cases.push_back(c);
  } else {
    usage("wrong number of arguments");
  }
  std::string text = harness::trees::input_text(cases);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
