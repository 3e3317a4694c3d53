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

// How the names of one input are spelt: half the inputs use the pool's
// names as they are; the others put them after a prefix that every name
// shares (of 1 to 40 letters, often 8 or just past it, where a name
// compared by a fixed number of leading bytes goes wrong) or before a long
// shared suffix, and in some one pool name in five is padded to up to 140
// bytes.
struct name_style {
  std::string prefix, suffix;
  bool padded = false;
};

inline name_style draw_name_style(harness::rng &rng) {
  name_style style;
  if (rng.chance(50)) return style;
  auto letters = [&](int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
      text += static_cast<char>('a' + rng.below(26));
    return text;
  };
  const int lengths[] = {static_cast<int>(rng.range(1, 7)),  8, 8, 9, 16,
                         static_cast<int>(rng.range(10, 40))};
  int length = lengths[rng.below(6)];
  if (rng.chance(75))
    style.prefix = letters(length);
  else
    style.suffix = letters(length);
  style.padded = rng.chance(30);
  return style;
}

// Pool name k in `style`: the same k is always the same name.
inline std::string styled_name(const name_style &style, int k) {
  std::string name = style.prefix + pool_name(k) + style.suffix;
  if (style.padded && k % 5 == 0)
    name += std::string(static_cast<std::size_t>(k % 97), 'z');
  return name;
}

// Lists n names drawn from a pool a little larger than n, so some repeat
// and some pool names stay unlisted, spelt in a style drawn per input;
// relations mostly name listed items, with self relations, repeated
// relations and unlisted names mixed in.
inline std::string generate(harness::rng &rng, int size) {
  static const int max_items[] = {7, 300, 20000};
  static const int relations_per_item[] = {2, 5, 5};
  int n =
      static_cast<int>(rng.range(::sink_groups::min_items, max_items[size]));
  int m = n == 0 ? ::sink_groups::max_relations_without_items
                 : static_cast<int>(rng.range(::sink_groups::min_relations,
                                              relations_per_item[size] * n));
  int pool = n + n / 4 + 1;
  name_style style = draw_name_style(rng);
  relation_text r;
  for (int i = 0; i < n; ++i)
    r.names.push_back(styled_name(style, rng.chance(90) ? i : rng.below(pool)));
  auto pick = [&] {
    if (rng.chance(5)) // maybe unlisted
      return styled_name(style, rng.below(pool));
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
