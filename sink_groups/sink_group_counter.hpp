// Counts the sink groups of a relation over named items: the strongly
// connected groups that no relation leaves. Kosaraju's two passes find the
// groups. Both deliverables run `run` unchanged; they differ only in the
// console set-up done before it.
//
// Input: n, m, n names, m pairs of names "a b" (a relation from a to b).
// Items are numbered by the order of their names; a name listed twice keeps
// its later index (the earlier one stays an item that nothing names), and a
// relation name that is not listed stands for item 0. Output: the count,
// without a newline.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"
#include "sink_groups/limits.hpp"
#include "sink_groups/name_table.hpp"

namespace sink_groups {

// The lists of every item, packed: the entries of item v are
// items[start[v]] .. items[start[v + 1] - 1]. One array for all lists
// instead of one allocation per item keeps a pass's reads sequential and
// costs 4 bytes per entry plus 4 per item.
struct packed_lists {
  std::vector<int> start;
  std::vector<int> items;
};

struct relation {
  int n = 0;
  packed_lists graph;         // targets of each item, in input order
  packed_lists reverse_graph; // sources of each item, in input order
};

// Packs the first (`by_first`) or the second members of `pairs` into the
// lists of the other member, in pair order (a counting sort).
inline packed_lists pack(int n, const std::vector<std::pair<int, int>> &pairs,
                         bool by_first) {
  packed_lists lists;
  lists.start.assign(static_cast<std::size_t>(n) + 1, 0);
  for (const auto &[a, b] : pairs) ++lists.start[(by_first ? a : b) + 1];
  for (int v = 0; v < n; ++v) lists.start[v + 1] += lists.start[v];
  std::vector<int> next(lists.start.begin(), lists.start.end() - 1);
  lists.items.resize(pairs.size());
  for (const auto &[a, b] : pairs)
    lists.items[next[by_first ? a : b]++] = by_first ? b : a;
  return lists;
}

// The relation over n items from its (source, target) pairs in input order.
inline relation make_relation(int n,
                              const std::vector<std::pair<int, int>> &pairs) {
  return {n, pack(n, pairs, true), pack(n, pairs, false)};
}

// Frames of the explicit depth-first stack: an item and the position in
// `lists.items` of the next entry of its list to follow.
using walk_stack = std::vector<std::pair<int, int>>;

// Depth-first visit of the unvisited items reachable from v along `lists`,
// each list in order. `enter(u)` runs when u is marked, `leave(u)` when its
// list is done: the same orders as the recursive visit, but the depth of a
// relation chain costs heap, not stack.
template <class Enter, class Leave>
void depth_first(int v, const packed_lists &lists, std::vector<bool> &visited,
                 walk_stack &stack, Enter enter, Leave leave) {
  if (visited[v]) return;
  visited[v] = true;
  enter(v);
  stack.emplace_back(v, lists.start[v]);
  while (!stack.empty()) {
    auto &[u, next] = stack.back();
    if (next < lists.start[u + 1]) {
      int w = lists.items[next++];
      if (visited[w]) continue;
      visited[w] = true;
      enter(w);
      stack.emplace_back(w, lists.start[w]);
    } else {
      leave(u);
      stack.pop_back();
    }
  }
}

// First pass: appends the items reachable from v to `order` as they finish.
inline void top_sort(int v, const packed_lists &graph, std::vector<int> &order,
                     std::vector<bool> &visited, walk_stack &stack) {
  depth_first(
      v, graph, visited, stack, [](int) {},
      [&order](int u) { order.push_back(u); });
}

// Second pass: gives group number c to the unvisited items that reach v.
inline void dfs(int v, const packed_lists &reverse_graph,
                std::vector<bool> &visited, int c, std::vector<int> &component,
                walk_stack &stack) {
  depth_first(
      v, reverse_graph, visited, stack,
      [&component, c](int u) { component[u] = c; }, [](int) {});
}

// Relations are looked up this many at a time: the slots of all their
// names are requested before the first is read.
inline constexpr int lookup_batch = 16;

// The names of one batch of relations, kept from batch to batch so their
// storage is reused.
using batch_names = std::array<std::string, 2 * lookup_batch>;

// Reads `count` relations (at most lookup_batch), numbered from `first`
// on, and appends them to `pairs` as item pairs.
inline void read_relations(std::istream &in, const name_table &index_of,
                           int first, int count, batch_names &names,
                           std::vector<std::pair<int, int>> &pairs) {
  std::uint64_t keys[2 * lookup_batch];
  for (int k = 0; k < 2 * count; k += 2) {
    const int i = first + k / 2;
    common::read_word(
        in, [i] { return "relation " + std::to_string(i); }, names[k]);
    common::read_word(
        in, [i] { return "the second name of relation " + std::to_string(i); },
        names[k + 1]);
    keys[k] = index_of.key(names[k]);
    keys[k + 1] = index_of.key(names[k + 1]);
  }
  for (int k = 0; k < 2 * count; k += 2)
    pairs.emplace_back(index_of.find(names[k], keys[k]),
                       index_of.find(names[k + 1], keys[k + 1]));
}

// Reads the n names into a table, then the m relations as item pairs.
// Lists are packed only once every pair is known, and the name table is
// gone by then.
inline relation read_relation(std::istream &in) {
  int n = common::read_int32(in, "the item count");
  common::check_range(n, min_items, max_items, "the item count");
  int m = common::read_int32(in, "the relation count");
  common::check_range(m, min_relations,
                      n == 0 ? max_relations_without_items : max_relations,
                      "the relation count");

  std::vector<std::pair<int, int>> pairs;
  {
    name_table index_of;
    std::string name;
    for (int i = 0; i < n; ++i) {
      common::read_word(
          in, [i] { return "name " + std::to_string(i + 1); }, name);
      index_of.add(name);
    }
    index_of.build();
    batch_names names;
    for (int done = 0; done < m;) {
      const int count = std::min(lookup_batch, m - done);
      read_relations(in, index_of, done + 1, count, names, pairs);
      done += count;
    }
  }
  return make_relation(n, pairs);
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
    for (int k = rel.graph.start[j]; k < rel.graph.start[j + 1]; ++k)
      if (component[j] != component[rel.graph.items[k]])
        ++out_count[component[j]];
  return static_cast<int>(std::count(out_count.begin(), out_count.end(), 0));
}

// Reads the relation from standard input, all of it in blocks whatever the
// console set-up, and writes the count.
inline int run() {
  common::read_in_blocks();
  std::cout << count_sink_groups(read_relation(std::cin));
  return 0;
}

} // namespace sink_groups
