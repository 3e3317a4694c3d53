// The explicit-stack passes over the packed lists must number the groups
// exactly as the plain recursive passes over per-item lists built in input
// order do: same first-pass finishing order, same second-pass discovery
// order. The name table must resolve names as the ordered dictionary does.
#include "sink_groups/sink_group_counter.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "harness/rng.hpp"

namespace {

using adjacency = std::vector<std::vector<int>>;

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
  visited.assign(n, false);
  std::vector<int> component(n, 0);
  int c = 0;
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

sink_groups::name_table table_of(const std::vector<std::string> &names) {
  sink_groups::name_table table;
  for (const auto &s : names) table.add(s);
  table.build();
  return table;
}

TEST(NameTable, LaterListingWinsAndUnlistedNamesAreItemZero) {
  auto table = table_of({"x", "y", "x", "w", "x"});
  EXPECT_EQ(table.find("x"), 4);
  EXPECT_EQ(table.find("y"), 1);
  EXPECT_EQ(table.find("w"), 3);
  for (const char *unlisted : {"q", "", "xx", "a", "zzz"})
    EXPECT_EQ(table.find(unlisted), 0) << unlisted;
  EXPECT_EQ(table_of({}).find("x"), 0);
}

// The table against the ordered dictionary filled the plain way: a later
// listing overwrites an earlier one, a missing name is entered as 0.
// Names share prefixes and lengths around the 8-byte key and hold zero and
// high bytes, so every tie-break of the key is exercised.
TEST(NameTable, ResolvesLikeTheOrderedDictionary) {
  const std::string pieces[] = {"a",        "ab",        std::string(1, '\0'),
                                "\x7f",     "\xff",      "abcdefg",
                                "abcdefgh", "abcdefghi", "z"};
  harness::rng rng(72);
  auto random_name = [&] {
    std::string s;
    for (int k = rng.below(3); k >= 0; --k) s += pieces[rng.below(9)];
    return s;
  };
  for (int round = 0; round < 500; ++round) {
    std::vector<std::string> pool;
    for (int k = rng.below(20) + 1; k > 0; --k) pool.push_back(random_name());
    std::vector<std::string> names;
    std::map<std::string, int> index_of;
    for (int i = 0, n = rng.below(30); i < n; ++i) {
      names.push_back(pool[rng.below(static_cast<int>(pool.size()))]);
      index_of[names.back()] = i;
    }
    auto table = table_of(names);
    for (int k = 0; k < 40; ++k) {
      std::string s = rng.chance(50)
                          ? pool[rng.below(static_cast<int>(pool.size()))]
                          : random_name();
      ASSERT_EQ(table.find(s), index_of[s])
          << "round " << round << ", name of " << s.size() << " bytes";
    }
  }
}

// Enough names that the index probes past full runs of slots: names of
// every length around the 8-byte hash step, many listed twice.
TEST(NameTable, ManyNamesAndRepeats) {
  harness::rng rng(74);
  std::vector<std::string> names;
  std::map<std::string, int> index_of;
  for (int i = 0; i < 20000; ++i) {
    std::string s = i % 3 == 0 && i > 0 ? names[rng.below(i)] : "";
    for (int k = rng.below(18); s.empty() && k >= 0; --k)
      s += static_cast<char>('a' + rng.below(4));
    names.push_back(s);
    index_of[s] = i;
  }
  auto table = table_of(names);
  for (const auto &[s, item] : index_of) ASSERT_EQ(table.find(s), item) << s;
  for (int k = 0; k < 2000; ++k) {
    std::string s(static_cast<std::size_t>(rng.range(1, 20)), 'e');
    ASSERT_EQ(table.find(s), 0) << s;
  }
}

} // namespace
