// Tree containment: random tree pairs, a brute-force containment search
// and the canonical form of an answer, shared by the differential tests,
// the benchmark generator and the stress tool.
//
// Input format: T, then per case n, n-1 host edges, m, m-1 pattern edges
// (1-based vertex pairs). The question: is the pattern tree isomorphic to a
// subgraph of the host tree? One family answers "YES"/"NO", the other
// "Yes"/"No" (plus a counter line on standard error); the canonical form is
// the upper-case word, one line per case.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/rng.hpp"

namespace harness::trees {

// The largest trees the brute force takes: host 12, pattern 8 vertices.
inline constexpr int brute_max_host = 12;
inline constexpr int brute_max_pattern = 8;

// n vertices numbered 1..n; n - 1 edges for a tree.
struct tree {
  int n = 0;
  std::vector<std::pair<int, int>> edges;
};

struct tree_case {
  tree host, pattern;
};

inline void append_tree(std::string &text, const tree &t) {
  text += std::to_string(t.n) + "\n";
  for (auto [a, b] : t.edges)
    text += std::to_string(a) + " " + std::to_string(b) + "\n";
}

inline std::string input_text(const std::vector<tree_case> &cases) {
  std::string text = std::to_string(cases.size()) + "\n";
  for (const auto &c : cases) {
    append_tree(text, c.host);
    append_tree(text, c.pattern);
  }
  return text;
}

// --- shapes --------------------------------------------------------------

inline tree path_tree(int n) {
  tree t{n, {}};
  for (int v = 1; v < n; ++v) t.edges.emplace_back(v, v + 1);
  return t;
}

// Every labelled tree on n vertices, decoded from its Pruefer sequences;
// the edge order is that of the decoding, so ties in degree orders vary.
inline std::vector<tree> all_labelled_trees(int n) {
  std::vector<tree> trees;
  if (n <= 2) {
    trees.push_back(path_tree(n));
    return trees;
  }
  std::vector<int> code(n - 2, 1);
  for (;;) {
    std::vector<int> degree(n + 1, 1);
    for (int x : code) ++degree[x];
    tree t{n, {}};
    for (int x : code) {
      int leaf = 1;
      while (degree[leaf] != 1) ++leaf;
      t.edges.emplace_back(leaf, x);
      --degree[leaf];
      --degree[x];
    }
    int u = 1;
    while (degree[u] != 1) ++u;
    int w = u + 1;
    while (degree[w] != 1) ++w;
    t.edges.emplace_back(u, w);
    trees.push_back(t);
    int i = 0;
    while (i < n - 2 && code[i] == n) code[i++] = 1;
    if (i == n - 2) break;
    ++code[i];
  }
  return trees;
}

// Vertex 1 is the centre.
inline tree star_tree(int n) {
  tree t{n, {}};
  for (int v = 2; v <= n; ++v) t.edges.emplace_back(1, v);
  return t;
}

// A centre (vertex 1) with `legs` paths hanging from it, the n - 1 other
// vertices shared out as evenly as possible; each leg is numbered
// consecutively, leading away from the centre.
inline tree spider_tree(int n, int legs) {
  tree t{n, {}};
  legs = std::max(1, std::min(legs, n - 1));
  int next = 2;
  for (int leg = 0; leg < legs && next <= n; ++leg) {
    int length = (n - 1) / legs + (leg < (n - 1) % legs ? 1 : 0);
    int previous = 1;
    for (int i = 0; i < length; ++i, ++next) {
      t.edges.emplace_back(previous, next);
      previous = next;
    }
  }
  return t;
}

// A spine path with the remaining vertices hung as leaves on random spine
// vertices.
inline tree caterpillar_tree(harness::rng &rng, int n, int spine) {
  spine = std::max(1, std::min(spine, n));
  tree t = path_tree(spine);
  t.n = n;
  for (int v = spine + 1; v <= n; ++v)
    t.edges.emplace_back(1 + rng.below(spine), v);
  return t;
}

inline tree random_tree(harness::rng &rng, int n) {
  return tree{n, rng.random_tree(n)};
}

// Renumbers the vertices at random, shuffles the edge order and flips each
// edge's direction with probability one half: the same tree as the reader
// may meet it.
inline tree relabelled(harness::rng &rng, const tree &t) {
  std::vector<int> label(t.n + 1);
  for (int v = 1; v <= t.n; ++v) label[v] = v;
  std::vector<int> tail(label.begin() + 1, label.end());
  rng.shuffle(tail);
  std::copy(tail.begin(), tail.end(), label.begin() + 1);
  tree out{t.n, {}};
  for (auto [a, b] : t.edges) {
    if (rng.chance(50)) std::swap(a, b);
    out.edges.emplace_back(label[a], label[b]);
  }
  rng.shuffle(out.edges);
  return out;
}

// A connected part of `host` with `size` vertices (size <= host.n), grown
// from a random vertex by random frontier edges, numbered 1..size in the
// order the vertices joined.
inline tree random_subtree(harness::rng &rng, const tree &host, int size) {
  std::vector<std::vector<int>> adjacent(host.n + 1);
  for (auto [a, b] : host.edges) {
    adjacent[a].push_back(b);
    adjacent[b].push_back(a);
  }
  std::vector<int> number(host.n + 1, 0);
  std::vector<std::pair<int, int>> frontier; // (inside vertex, outside one)
  int start = 1 + rng.below(host.n);
  number[start] = 1;
  for (int u : adjacent[start]) frontier.emplace_back(start, u);
  tree out{1, {}};
  while (out.n < size && !frontier.empty()) {
    int pick = rng.below(static_cast<int>(frontier.size()));
    auto [inside, outside] = frontier[pick];
    frontier[pick] = frontier.back();
    frontier.pop_back();
    if (number[outside] != 0) continue;
    number[outside] = ++out.n;
    out.edges.emplace_back(number[inside], out.n);
    for (int u : adjacent[outside])
      if (number[u] == 0) frontier.emplace_back(outside, u);
  }
  return out;
}

// Hangs a new leaf on a random vertex: a pattern that just misses often.
inline tree with_extra_leaf(harness::rng &rng, tree t) {
  t.edges.emplace_back(1 + rng.below(t.n), t.n + 1);
  ++t.n;
  return t;
}

// A random shape with n vertices: uniform random, path, star, spider or
// caterpillar.
inline tree random_shape(harness::rng &rng, int n) {
  switch (rng.below(6)) {
  case 0:
    return path_tree(n);
  case 1:
    return star_tree(n);
  case 2:
    return spider_tree(n, 2 + rng.below(4));
  case 3:
    return caterpillar_tree(rng, n, 1 + rng.below(n));
  default:
    return random_tree(rng, n);
  }
}

// One case with 1 <= host.n <= max_host and 1 <= pattern.n <= max_pattern.
// About half the patterns are taken from the host (so the answer is "YES"
// unless a leaf was added), the rest are random shapes.
inline tree_case random_case(harness::rng &rng, int max_host, int max_pattern) {
  tree_case c;
  int n = 1 + rng.below(max_host);
  c.host = random_shape(rng, n);
  int m = 1 + rng.below(std::min(max_pattern, n + 1));
  if (rng.chance(50) && m <= n) {
    c.pattern = random_subtree(rng, c.host, m);
    if (rng.chance(30) && c.pattern.n < max_pattern)
      c.pattern = with_extra_leaf(rng, c.pattern);
  } else {
    c.pattern = random_shape(rng, m);
  }
  c.host = relabelled(rng, c.host);
  c.pattern = relabelled(rng, c.pattern);
  return c;
}

// --- brute force ---------------------------------------------------------

namespace detail {

using adjacency = std::vector<std::vector<int>>; // 0-based

inline adjacency adjacency_of(const tree &t) {
  adjacency adj(t.n);
  for (auto [a, b] : t.edges) {
    adj[a - 1].push_back(b - 1);
    adj[b - 1].push_back(a - 1);
  }
  return adj;
}

struct search {
  const adjacency &host, &pattern;
  std::vector<int> order, parent; // pattern vertices, parents first
  std::vector<int> image;         // host vertex of each pattern vertex
  std::vector<char> taken;        // host vertex already used

  // Maps order[at..] given the images of order[0..at-1].
  bool place(std::size_t at) {
    if (at == order.size()) return true;
    int x = order[at];
    std::vector<int> candidates;
    if (parent[x] < 0) {
      for (int h = 0; h < static_cast<int>(host.size()); ++h)
        candidates.push_back(h);
    } else {
      candidates = host[image[parent[x]]];
    }
    for (int h : candidates) {
      if (taken[h] || host[h].size() < pattern[x].size()) continue;
      taken[h] = 1;
      image[x] = h;
      if (place(at + 1)) return true;
      taken[h] = 0;
    }
    return false;
  }
};

} // namespace detail

// Tries every injective map of the pattern's vertices along its edges
// (breadth-first from pattern vertex 1, each vertex onto a free host
// neighbour of its parent's image). Only for small trees. An empty pattern
// (m = 0) has the answer "NO" in this problem.
inline bool brute_contains(const tree_case &c) {
  if (c.pattern.n == 0 || c.pattern.n > c.host.n) return false;
  auto host = detail::adjacency_of(c.host);
  auto pattern = detail::adjacency_of(c.pattern);
  detail::search s{host, pattern, {}, {}, {}, {}};
  s.parent.assign(c.pattern.n, -1);
  s.image.assign(c.pattern.n, -1);
  s.taken.assign(c.host.n, 0);
  std::vector<char> seen(c.pattern.n, 0);
  s.order.push_back(0);
  seen[0] = 1;
  for (std::size_t i = 0; i < s.order.size(); ++i) {
    for (int y : pattern[s.order[i]]) {
      if (seen[y]) continue;
      seen[y] = 1;
      s.parent[y] = s.order[i];
      s.order.push_back(y);
    }
  }
  return s.place(0);
}

// Reads the cases of a well-formed input; std::nullopt when it does not
// parse.
inline std::optional<std::vector<tree_case>>
parse_input(const std::string &input) {
  std::istringstream in(input);
  long long count;
  if (!(in >> count) || count < 0) return std::nullopt;
  std::vector<tree_case> cases;
  auto read_tree = [&in](tree &t) {
    if (!(in >> t.n) || t.n < 0) return false;
    for (int i = 0; i + 1 < t.n; ++i) {
      int a, b;
      if (!(in >> a >> b)) return false;
      t.edges.emplace_back(a, b);
    }
    return true;
  };
  for (long long i = 0; i < count; ++i) {
    tree_case c;
    if (!read_tree(c.host) || !read_tree(c.pattern)) return std::nullopt;
    cases.push_back(std::move(c));
  }
  return cases;
}

// --- the stress interface ------------------------------------------------

// size 0: up to 8 cases small enough for the brute force; 1: a few cases
// with hosts up to 2000 and patterns up to 40 vertices; 2: one or two
// cases with hosts up to 100000 and patterns up to 60 vertices. Always
// n >= 1 and m >= 1, inside the domain of both families.
inline std::string generate(harness::rng &rng, int size) {
  std::vector<tree_case> cases;
  if (size <= 0) {
    int count = 1 + rng.below(8);
    for (int i = 0; i < count; ++i)
      cases.push_back(random_case(rng, brute_max_host, brute_max_pattern));
  } else if (size == 1) {
    int count = 1 + rng.below(4);
    for (int i = 0; i < count; ++i) cases.push_back(random_case(rng, 2000, 40));
  } else {
    int count = 1 + rng.below(2);
    for (int i = 0; i < count; ++i)
      cases.push_back(random_case(rng, 100000, 60));
  }
  return input_text(cases);
}

// "YES\n" / "NO\n" per case, or std::nullopt when a tree is larger than
// the brute force takes or the input does not parse.
inline std::optional<std::string> brute(const std::string &input) {
  auto cases = parse_input(input);
  if (!cases) return std::nullopt;
  std::string answer;
  for (const auto &c : *cases) {
    if (c.host.n > brute_max_host || c.pattern.n > brute_max_pattern)
      return std::nullopt;
    answer += brute_contains(c) ? "YES\n" : "NO\n";
  }
  return answer;
}

// Upper-cases every output line ("Yes" -> "YES", "No" -> "NO"); standard
// error is not part of the answer. The flawed revision tree_embed_2 may
// still answer "NO" where the truth is "YES": that difference is real and
// is not hidden here.
inline std::string canonical(const std::string &family,
                             const std::string &input,
                             const std::string &output) {
  (void)family;
  (void)input;
  std::string text = output;
  for (char &ch : text)
    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

} // namespace harness::trees
