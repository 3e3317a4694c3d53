// The explicit-stack passes must number the groups exactly as the plain
// recursive passes do: same first-pass finishing order, same second-pass
// discovery order.
#include "sink_groups/sink_group_counter.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/rng.hpp"

namespace {

using sink_groups::adjacency;

void recursive_top_sort(int v, const adjacency &graph, std::vector<int> &order,
                        std::vector<bool> &visited) {
  if (visited[v]) return;
  visited[v] = true;
  for (int u : graph[v]) recursive_top_sort(u, graph, order, visited);
  order.push_back(v);
}

void recursive_dfs(int v, const adjacency &reverse_graph,
                   std::vector<bool> &visited, int c,
                   std::vector<int> &component) {
  if (visited[v]) return;
  visited[v] = true;
  component[v] = c;
  for (int u : reverse_graph[v])
    recursive_dfs(u, reverse_graph, visited, c, component);
}

std::vector<int> recursive_groups(const sink_groups::relation &rel) {
  std::vector<bool> visited(rel.n, false);
  std::vector<int> order;
  for (int v = 0; v < rel.n; ++v)
    recursive_top_sort(v, rel.graph, order, visited);
  visited.assign(rel.n, false);
  std::vector<int> component(rel.n, 0);
  int c = 0;
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (!visited[*it])
      recursive_dfs(*it, rel.reverse_graph, visited, c++, component);
  return component;
}

TEST(SinkGroupCounter, GroupNumbersMatchTheRecursivePasses) {
  support::rng rng(71);
  for (int round = 0; round < 2000; ++round) {
    sink_groups::relation rel;
    rel.n = static_cast<int>(rng.range(1, 12));
    rel.graph.assign(rel.n, {});
    rel.reverse_graph.assign(rel.n, {});
    int m = static_cast<int>(rng.range(0, 3 * rel.n));
    for (int j = 0; j < m; ++j) {
      int a = rng.below(rel.n), b = rng.below(rel.n);
      rel.graph[a].push_back(b);
      rel.reverse_graph[b].push_back(a);
    }
    int groups = 0;
    ASSERT_EQ(sink_groups::find_groups(rel, groups), recursive_groups(rel))
        << "round " << round;
  }
}

} // namespace
