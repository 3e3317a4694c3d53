// Reduction steps for tree pairs: drop cases; replace the host or the
// pattern by the subtree of one of its vertices, rooted at vertex 1
// (smallest first); drop leaves of the host or of the pattern. Every step keeps
// each tree a tree of at least one vertex, numbered 1..n in the old order with
// its edges in their old order, so equal-degree neighbours keep their
// input order.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "trees/kit/problem.hpp"
#include "base/reduction.hpp"

namespace harness::trees {

// The tree without the vertices marked in `dropped`, the others renumbered
// 1.. in their old order; edges with a dropped end go.
inline tree without_vertices(const tree &t, const std::vector<char> &dropped) {
  std::vector<int> number(t.n + 1, 0);
  tree out{0, {}};
  for (int v = 1; v <= t.n; ++v)
    if (!dropped[v]) number[v] = ++out.n;
  for (auto [a, b] : t.edges)
    if (number[a] && number[b]) out.edges.emplace_back(number[a], number[b]);
  return out;
}

inline std::vector<std::vector<int>> neighbours(const tree &t) {
  std::vector<std::vector<int>> adjacent(t.n + 1);
  for (auto [a, b] : t.edges) {
    adjacent[a].push_back(b);
    adjacent[b].push_back(a);
  }
  return adjacent;
}

// The tree rooted at vertex 1: each vertex's parent (0 for the root) and
// the vertices in breadth-first order.
struct rooted {
  std::vector<int> parent, order;
};

inline rooted root_at_1(const tree &t) {
  auto adjacent = neighbours(t);
  rooted r{std::vector<int>(t.n + 1, 0), {1}};
  for (std::size_t i = 0; i < r.order.size(); ++i)
    for (int u : adjacent[r.order[i]])
      if (u != r.parent[r.order[i]])
        r.parent[u] = r.order[i], r.order.push_back(u);
  return r;
}

// The vertices outside the subtree of v (rooted at vertex 1), as marks.
inline std::vector<char> outside_subtree(const rooted &r, int v) {
  std::vector<char> outside(r.parent.size(), 1);
  outside[v] = 0;
  for (int u : r.order)
    if (r.parent[u] != 0 && !outside[r.parent[u]]) outside[u] = 0;
  return outside;
}

// The vertices other than the root, smallest subtree first.
inline std::vector<int> subtree_roots(const tree &t, const rooted &r) {
  std::vector<int> size(t.n + 1, 1), roots;
  for (std::size_t i = r.order.size(); i-- > 1;)
    size[r.parent[r.order[i]]] += size[r.order[i]];
  for (int v = 2; v <= t.n; ++v) roots.push_back(v);
  std::stable_sort(roots.begin(), roots.end(),
                   [&](int a, int b) { return size[a] < size[b]; });
  return roots;
}

inline std::vector<int> leaves_of(const tree &t) {
  auto adjacent = neighbours(t);
  std::vector<int> leaves;
  for (int v = 1; v <= t.n; ++v)
    if (adjacent[v].size() == 1) leaves.push_back(v);
  return leaves;
}

// The steps on one tree (`which` picks the host or the pattern of case k).
inline void add_tree_steps(harness::reductions &out,
                           std::shared_ptr<const std::vector<tree_case>> cases,
                           std::size_t k, tree tree_case::*which) {
  const tree &t = (*cases)[k].*which;
  auto with = [cases, k, which](tree replaced) {
    auto changed = *cases;
    changed[k].*which = std::move(replaced);
    return input_text(changed);
  };
  auto r = root_at_1(t);
  auto roots = subtree_roots(t, r);
  out.push_back({roots.size(), [t, r, roots, with](std::size_t i) {
                   return std::optional<std::string>(
                       with(without_vertices(t, outside_subtree(r, roots[i]))));
                 }});
  auto leaves = leaves_of(t);
  harness::add_drops(out, leaves.size(), 0,
                     [t, leaves, with](std::size_t begin, std::size_t end) {
                       std::vector<char> dropped(t.n + 1, 0);
                       for (std::size_t i = begin; i < end; ++i)
                         dropped[leaves[i]] = 1;
                       tree smaller = without_vertices(t, dropped);
                       if (smaller.n == 0) return std::optional<std::string>();
                       return std::optional<std::string>(with(smaller));
                     });
}

inline harness::reductions reductions(const std::string &input) {
  harness::reductions out;
  auto parsed = parse_input(input);
  if (!parsed) return out;
  auto cases = std::make_shared<const std::vector<tree_case>>(*parsed);
  harness::add_erasures(out, *cases, 1,
                        [](const auto &kept) { return input_text(kept); });
  for (std::size_t k = 0; k < cases->size(); ++k) {
    add_tree_steps(out, cases, k, &tree_case::host);
    add_tree_steps(out, cases, k, &tree_case::pattern);
  }
  return out;
}

// "host 23, pattern 22" for one case; "3 cases, hosts 40, patterns 31"
// (vertices in all) for several.
inline std::string size_of(const std::string &input) {
  auto cases = parse_input(input);
  if (!cases) return std::to_string(input.size()) + " bytes";
  long long hosts = 0, patterns = 0;
  for (const auto &c : *cases) hosts += c.host.n, patterns += c.pattern.n;
  if (cases->size() == 1)
    return "host " + std::to_string(hosts) + ", pattern " +
           std::to_string(patterns);
  return std::to_string(cases->size()) + " cases, hosts " +
         std::to_string(hosts) + ", patterns " + std::to_string(patterns);
}

} // namespace harness::trees
