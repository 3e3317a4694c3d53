// Input validator of the tree pairs (the package's domain, kit/domain.hpp):
// T >= 1, then per case the host tree (n of 1 .. 100000 vertices, then its
// n - 1 edges "a b", one per line) and the pattern tree (m of 1 .. 20000,
// then its m - 1 edges). Over all cases n + m sums to at most 200000 and
// n * m to at most 10^7. Every vertex number lies in 1 .. n (1 .. m), and
// the edges of each tree form a tree: no loop, no repeated edge, nothing
// apart.
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "base/strict_input.hpp"
#include "trees/kit/domain.hpp"

namespace {

using harness::input_validators::strict_input;
namespace limits = harness::trees::domain;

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

int check_tree(strict_input &in, const std::string &tree, std::int64_t hi) {
  const int n = static_cast<int>(
      in.number(1, hi, "the number of " + tree + " vertices"));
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
  return n;
}

void check(strict_input &in) {
  const std::int64_t cases = in.number(limits::min_cases, limits::max_vertex_sum,
                                       "the test count");
  in.newline();
  std::int64_t vertices = 0, products = 0;
  for (std::int64_t k = 1; k <= cases; ++k) {
    const std::int64_t n = check_tree(in, "host", limits::max_host);
    const std::int64_t m = check_tree(in, "pattern", limits::max_pattern);
    vertices += n + m;
    products += n * m;
    if (vertices > limits::max_vertex_sum)
      in.fail("the trees of cases 1 .. " + std::to_string(k) + " have " +
              std::to_string(vertices) + " vertices, more than " +
              std::to_string(limits::max_vertex_sum));
    if (products > limits::max_product_sum)
      in.fail("n * m summed over cases 1 .. " + std::to_string(k) + " is " +
              std::to_string(products) + ", more than " +
              std::to_string(limits::max_product_sum));
  }
}

} // namespace

int main() { return harness::input_validators::validate(check); }
