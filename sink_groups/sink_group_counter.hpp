// Counts the sink groups of a relation over named items: the strongly
// connected groups that no relation leaves. Kosaraju's two passes find the
// groups. Both deliverables run `run` unchanged; they differ only in the
// console set-up done before it.
//
// Input: n, m, n names, m pairs of names "a b" (a relation from a to b).
// Items are numbered by the order of their names; a name listed twice keeps
// its later index (the earlier one stays an item that nothing names), and a
// relation name that is not listed is entered with index 0, so it stands for
// item 0. Output: the count, without a newline.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"

namespace sink_groups {

using adjacency = std::vector<std::vector<int>>;

// Frames of the explicit depth-first stack: an item and the position of the
// next entry of its list to follow.
using walk_stack = std::vector<std::pair<int, std::size_t>>;

struct relation {
  int n = 0;
  adjacency graph;         // targets of each item, in input order
  adjacency reverse_graph; // sources of each item, in input order
};

// Depth-first visit of the unvisited items reachable from v along `lists`,
// each list in order. `enter(u)` runs when u is marked, `leave(u)` when its
// list is done: the same orders as the recursive visit, but the depth of a
// relation chain costs heap, not stack.
template <class Enter, class Leave>
void depth_first(int v, const adjacency &lists, std::vector<bool> &visited,
                 walk_stack &stack, Enter enter, Leave leave) {
  if (visited[v]) return;
  visited[v] = true;
  enter(v);
  stack.emplace_back(v, 0);
  while (!stack.empty()) {
    auto &[u, next] = stack.back();
    if (next < lists[u].size()) {
      int w = lists[u][next++];
      if (visited[w]) continue;
      visited[w] = true;
      enter(w);
      stack.emplace_back(w, 0);
    } else {
      leave(u);
      stack.pop_back();
    }
  }
}

// First pass: appends the items reachable from v to `order` as they finish.
inline void top_sort(int v, const adjacency &graph, std::vector<int> &order,
                     std::vector<bool> &visited, walk_stack &stack) {
  depth_first(
      v, graph, visited, stack, [](int) {},
      [&order](int u) { order.push_back(u); });
}

// Second pass: gives group number c to the unvisited items that reach v.
inline void dfs(int v, const adjacency &reverse_graph,
                std::vector<bool> &visited, int c, std::vector<int> &component,
                walk_stack &stack) {
  depth_first(
      v, reverse_graph, visited, stack,
      [&component, c](int u) { component[u] = c; }, [](int) {});
}

inline relation read_relation(std::istream &in) {
  constexpr int int_max = std::numeric_limits<std::int32_t>::max();
  relation rel;
  rel.n = common::read_int32(in, "the item count");
  common::check_range(rel.n, 0, int_max, "item count");
  int m = common::read_int32(in, "the relation count");
  common::check_range(m, 0, int_max, "relation count");
  if (rel.n == 0 && m > 0) {
    common::fail("relation count " + std::to_string(m) +
                 " is outside 0..0: there are no items");
  }

  std::map<std::string, int> index_of;
  std::string a, b;
  for (int i = 0; i < rel.n; ++i) {
    if (!(in >> a))
      common::fail("input ended before name " + std::to_string(i + 1));
    index_of[a] = i;
  }

  rel.graph.assign(rel.n, {});
  rel.reverse_graph.assign(rel.n, {});
  for (int i = 1; i <= m; ++i) {
    if (!(in >> a))
      common::fail("input ended before relation " + std::to_string(i));
    if (!(in >> b))
      common::fail("input ended inside relation " + std::to_string(i));
    int from = index_of[a], to = index_of[b];
    rel.graph[from].push_back(to);
    rel.reverse_graph[to].push_back(from);
  }
  return rel;
}

// Group number of every item, numbered in the order the second pass finds
// them; `groups` receives their count.
inline std::vector<int> find_groups(const relation &rel, int &groups) {
  std::vector<bool> visited(rel.n, false);
  std::vector<int> order;
  order.reserve(rel.n);
  walk_stack stack;
  for (int v = 0; v < rel.n; ++v) top_sort(v, rel.graph, order, visited, stack);
  std::reverse(order.begin(), order.end());

  visited.assign(rel.n, false);
  std::vector<int> component(rel.n, 0);
  int c = 0;
  for (int v : order) {
    if (visited[v]) continue;
    dfs(v, rel.reverse_graph, visited, c, component, stack);
    ++c;
  }
  groups = c;
  return component;
}

inline int count_sink_groups(const relation &rel) {
  int groups = 0;
  std::vector<int> component = find_groups(rel, groups);
  std::vector<int> out_count(groups, 0);
  for (int j = 0; j < rel.n; ++j)
    for (int u : rel.graph[j])
      if (component[j] != component[u]) ++out_count[component[j]];
  return static_cast<int>(std::count(out_count.begin(), out_count.end(), 0));
}

// Reads the relation from standard input and writes the count.
inline int run() {
  std::cout << count_sink_groups(read_relation(std::cin));
  return 0;
}

} // namespace sink_groups
