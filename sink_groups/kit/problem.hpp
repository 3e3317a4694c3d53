// Sink groups: random named relations, a brute-force count by reachability
// closure, and the canonical form of an answer (the bytes as written: both
// solvers must agree exactly).
#pragma once

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/rng.hpp"
#include "sink_groups/limits.hpp"

namespace harness::sink_groups {

// Largest item count the brute force takes on (one walk per item).
inline constexpr int brute_max_items = 400;

struct relation_text {
  std::vector<std::string> names;
  std::vector<std::pair<std::string, std::string>> relations;
};

inline std::string to_input(const relation_text &r) {
  std::ostringstream out;
  out << r.names.size() << ' ' << r.relations.size() << '\n';
  for (std::size_t i = 0; i < r.names.size(); ++i)
    out << r.names[i] << (i + 1 < r.names.size() ? ' ' : '\n');
  for (const auto &[a, b] : r.relations) out << a << ' ' << b << '\n';
  return out.str();
}

// Name number k of the pool: "a" .. "z", then "ba", "bb", ...
inline std::string pool_name(int k) {
  std::string name;
  do {
    name.insert(name.begin(), static_cast<char>('a' + k % 26));
    k /= 26;
  } while (k > 0);
  return name;
}

// Lists n names drawn from a pool a little larger than n, so some repeat
// and some pool names stay unlisted; relations mostly name listed items,
// with self relations, repeated relations and unlisted names mixed in.
inline std::string generate(harness::rng &rng, int size) {
  static const int max_items[] = {7, 300, 20000};
  static const int relations_per_item[] = {2, 5, 5};
  int n =
      static_cast<int>(rng.range(::sink_groups::min_items, max_items[size]));
  int m = n == 0 ? ::sink_groups::max_relations_without_items
                 : static_cast<int>(rng.range(::sink_groups::min_relations,
                                              relations_per_item[size] * n));
  int pool = n + n / 4 + 1;
  relation_text r;
  for (int i = 0; i < n; ++i)
    r.names.push_back(pool_name(rng.chance(90) ? i : rng.below(pool)));
  auto pick = [&] {
    if (rng.chance(5)) return pool_name(rng.below(pool)); // maybe unlisted
    return r.names[rng.below(n)];
  };
  for (int j = 0; j < m; ++j) {
    std::string a = pick();
    std::string b = rng.chance(10) ? a : pick();
    r.relations.emplace_back(a, b);
    if (rng.chance(5)) r.relations.emplace_back(a, b);
  }
  return to_input(r);
}

// Item of a name: the last position where it is listed, 0 when unlisted.
inline int item_of(const std::vector<std::string> &names,
                   const std::string &name) {
  for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i)
    if (names[i] == name) return i;
  return 0;
}

// Counts the groups of mutually reachable items that no relation leaves,
// from the full reachability relation.
inline std::optional<std::string> brute(const std::string &input) {
  std::istringstream in(input);
  int n = 0, m = 0;
  in >> n >> m;
  if (n > brute_max_items) return std::nullopt;
  std::vector<std::string> names(n);
  for (auto &name : names) in >> name;
  std::vector<std::pair<int, int>> edges(m);
  std::vector<std::vector<int>> targets(n);
  for (auto &[a, b] : edges) {
    std::string x, y;
    in >> x >> y;
    a = item_of(names, x);
    b = item_of(names, y);
    targets[a].push_back(b);
  }
  std::vector<std::vector<char>> reach(n, std::vector<char>(n, 0));
  for (int s = 0; s < n; ++s) {
    std::vector<int> todo{s};
    reach[s][s] = 1;
    while (!todo.empty()) {
      int u = todo.back();
      todo.pop_back();
      for (int v : targets[u])
        if (!reach[s][v]) reach[s][v] = 1, todo.push_back(v);
    }
  }
  auto same_group = [&](int a, int b) { return reach[a][b] && reach[b][a]; };
  int count = 0;
  for (int g = 0; g < n; ++g) {
    bool first = true; // g is the lowest item of its group
    for (int h = 0; h < g && first; ++h) first = !same_group(g, h);
    if (!first) continue;
    bool left = false;
    for (auto [a, b] : edges)
      if (same_group(a, g) && !same_group(b, g)) left = true;
    if (!left) ++count;
  }
  return std::to_string(count);
}

inline std::string canonical(const std::string &, const std::string &,
                             const std::string &output) {
  return output;
}

} // namespace harness::sink_groups
