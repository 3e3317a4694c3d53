// The explicit-stack passes over the packed lists must number the groups
// exactly as the plain recursive passes over per-item lists built in input
// order do: same first-pass finishing order, same second-pass discovery
// order.
#include "sink_groups/sink_group_counter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/rng.hpp"

namespace {

using adjacency = std::vector<std::vector<int>>;

// Appends v only after the calls for its successors return, so the last entry of `order` is a
// vertex from which no unfinished one was left; the relation 0 -> 1 gives the order 1, 0.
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

std::vector<int> recursive_groups(int n, const adjacency &graph,
                                  const adjacency &reverse_graph) {
  std::vector<bool> visited(n, false);
  std::vector<int> order;
  for (int v = 0; v < n; ++v) recursive_top_sort(v, graph, order, visited);
  // Both passes share `visited`; without this reset the second would find every vertex taken and
  // leave all components 0.
  visited.assign(n, false);
  std::vector<int> component(n, 0);
  int c = 0;
  // The test for a visited vertex looks redundant, as recursive_dfs makes it too, but it keeps c++
  // from running for vertices already placed, which would leave gaps in the numbers. For 0 -> 1,
  // vertex 0 starts group 0 and vertex 1 group 1.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (!visited[*it])
      recursive_dfs(*it, reverse_graph, visited, c++, component);
  return component;
}

TEST(SinkGroupCounter, GroupNumbersMatchTheRecursivePasses) {
  harness::rng rng(71);
  for (int round = 0; round < 2000; ++round) {
    int n = static_cast<int>(rng.range(1, 12));
    adjacency graph(n), reverse_graph(n);
    std::vector<std::pair<int, int>> pairs;
    int m = static_cast<int>(rng.range(0, 3 * n));
    for (int j = 0; j < m; ++j) {
      int a = rng.below(n), b = rng.below(n);
      pairs.emplace_back(a, b);
      // Both lists grow in the order of `pairs`, since neighbour order decides the numbering;
      // self-relations and repeats stay in.
      graph[a].push_back(b);
      reverse_graph[b].push_back(a);
    }
    int groups = 0;
    ASSERT_EQ(
        sink_groups::find_groups(sink_groups::make_relation(n, pairs), groups),
        recursive_groups(n, graph, reverse_graph))
        << "round " << round;
  }
}

} // namespace
