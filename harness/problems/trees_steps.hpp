// Reduction steps for tree pairs: drop cases; replace the host or the
// pattern by the part on one side of one of its edges (smallest parts
// first); drop leaves of the host or of the pattern. Every step keeps each
// tree a tree of at least one vertex, numbered 1..n in the old order with
// its edges in their old order, so equal-degree neighbours keep their
// input order.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "harness/problems/trees.hpp"
#include "harness/reduction.hpp"

namespace trees_test {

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

// The vertices on b's side of the edge a-b, as a mark per vertex.
inline std::vector<char> side_of(const tree &t, int a, int b) {
  auto adjacent = neighbours(t);
  std::vector<char> inside(t.n + 1, 0);
  std::vector<int> todo{b};
  inside[a] = inside[b] = 1;
  while (!todo.empty()) {
    int v = todo.back();
    todo.pop_back();
    for (int u : adjacent[v])
      if (!inside[u]) inside[u] = 1, todo.push_back(u);
  }
  inside[a] = 0;
  return inside;
}

// Both sides of every edge a-b, smallest first: (vertices on the side,
// (edge index, 1 for b's side and 0 for a's)).
inline std::vector<std::pair<int, std::pair<int, int>>>
sides_by_size(const tree &t) {
  auto adjacent = neighbours(t);
  std::vector<int> parent(t.n + 1, 0), order{1}, size(t.n + 1, 1);
  for (std::size_t i = 0; i < order.size(); ++i)
    for (int u : adjacent[order[i]])
      if (u != parent[order[i]]) parent[u] = order[i], order.push_back(u);
  for (std::size_t i = order.size(); i-- > 1;)
    size[parent[order[i]]] += size[order[i]];
  std::vector<std::pair<int, std::pair<int, int>>> sides;
  for (int e = 0; e < static_cast<int>(t.edges.size()); ++e) {
    auto [a, b] = t.edges[e];
    int towards_b = parent[b] == a ? size[b] : t.n - size[a];
    sides.push_back({towards_b, {e, 1}});
    sides.push_back({t.n - towards_b, {e, 0}});
  }
  std::stable_sort(
      sides.begin(), sides.end(),
      [](const auto &x, const auto &y) { return x.first < y.first; });
  return sides;
}

inline std::vector<int> leaves_of(const tree &t) {
  auto adjacent = neighbours(t);
  std::vector<int> leaves;
  for (int v = 1; v <= t.n; ++v)
    if (adjacent[v].size() == 1) leaves.push_back(v);
  return leaves;
}

// The steps on one tree (`which` picks the host or the pattern of case k).
inline void add_tree_steps(support::reductions &out,
                           std::shared_ptr<const std::vector<tree_case>> cases,
                           std::size_t k, tree tree_case::*which) {
  const tree &t = (*cases)[k].*which;
  auto with = [cases, k, which](tree replaced) {
    auto changed = *cases;
    changed[k].*which = std::move(replaced);
    return input_text(changed);
  };
  auto sides = sides_by_size(t);
  out.push_back({sides.size(), [t, sides, with](std::size_t i) {
                   auto [a, b] = t.edges[sides[i].second.first];
                   if (!sides[i].second.second) std::swap(a, b);
                   auto inside = side_of(t, a, b);
                   for (char &in : inside) in = !in;
                   return std::optional<std::string>(
                       with(without_vertices(t, inside)));
                 }});
  auto leaves = leaves_of(t);
  support::add_drops(out, leaves.size(), 0,
                     [t, leaves, with](std::size_t begin, std::size_t end) {
                       std::vector<char> dropped(t.n + 1, 0);
                       for (std::size_t i = begin; i < end; ++i)
                         dropped[leaves[i]] = 1;
                       tree smaller = without_vertices(t, dropped);
                       if (smaller.n == 0) return std::optional<std::string>();
                       return std::optional<std::string>(with(smaller));
                     });
}

inline support::reductions reductions(const std::string &input) {
  support::reductions out;
  auto parsed = parse_input(input);
  if (!parsed) return out;
  auto cases = std::make_shared<const std::vector<tree_case>>(*parsed);
  support::add_drops(out, cases->size(), 1,
                     [cases](std::size_t begin, std::size_t end) {
                       auto kept = *cases;
                       kept.erase(kept.begin() + begin, kept.begin() + end);
                       return input_text(kept);
                     });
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

} // namespace trees_test
