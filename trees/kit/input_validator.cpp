// Input validator of the tree pairs (the domain of tree_contains): T, then
// per case the host tree (n of 1 .. 100000 vertices, then its n - 1 edges
// "a b", one per line) and the pattern tree (m of 0 .. 100000, then its
// m - 1 edges). Every vertex number lies in 1 .. n (1 .. m), and the edges
// of each tree form a tree: no loop, no repeated edge, nothing apart.
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "base/strict_input.hpp"
#include "trees/limits.hpp"

namespace {

using harness::input_validators::strict_input;
namespace limits = tree_containment;

// A union-find forest: an edge whose ends are joined already closes a
// cycle, so n - 1 edges form a tree exactly when none does.
struct forest {
  std::vector<int> root;

  explicit forest(int n) : root(static_cast<std::size_t>(n)) {
    std::iota(root.begin(), root.end(), 0);
  }
  int find(int x) {
    while (root[x] != x) x = root[x] = root[root[x]];
    return x;
  }
  bool join(int a, int b) {
    a = find(a), b = find(b);
    if (a == b) return false;
    root[a] = b;
    return true;
  }
};

void check_tree(strict_input &in, const std::string &tree, int lo) {
  const int n = static_cast<int>(in.number(
      lo, limits::max_vertices, "the number of " + tree + " vertices"));
  in.newline();
  forest f(n);
  for (int i = 1; i < n; ++i) {
    auto edge = [&] { return tree + " edge " + std::to_string(i); };
    const int a = static_cast<int>(
        in.number(1, n, [&] { return "the first vertex of " + edge(); }));
    in.space();
    const int b = static_cast<int>(
        in.number(1, n, [&] { return "the second vertex of " + edge(); }));
    if (!f.join(a - 1, b - 1))
      in.fail(edge() + " (" + std::to_string(a) + " " + std::to_string(b) +
              ") closes a cycle, so the " + tree + " edges do not form a tree");
    in.newline();
  }
}

void check(strict_input &in) {
  const std::int64_t cases = in.number(0, INT32_MAX, "the test count");
  in.newline();
  for (std::int64_t k = 1; k <= cases; ++k) {
    check_tree(in, "host", limits::min_host_vertices);
    check_tree(in, "pattern", limits::min_pattern_vertices);
  }
}

} // namespace

int main() { return harness::input_validators::validate(check); }
