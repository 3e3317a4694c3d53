// The method floor of the tree_contains family: the containment programme
// written as one lean loop, to show how far each solver is from what its
// method costs. Per case: flat adjacency of both trees, the host in
// post-order from vertex 1, one table row of 2m ints per host vertex, and
// for every (host vertex, pattern vertex) pair passing the degree test a
// bipartite matching between the pattern vertex's neighbours and the host
// vertex's children (Kuhn's augmenting paths on flat arrays), then the
// alternating search from the free neighbour that fills the row. A pattern
// larger than its host is answered at once.
//
// tree_contains_floor(input) returns what tree_contains writes for that
// input: "YES\n" or "NO\n" per case. The input must be valid (no checks).
// At the end, for bench/floor: the read floor's reading of the input and
// the list of the method floors.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace bench_floor {

namespace detail {

class number_reader {
public:
  explicit number_reader(const std::string &text)
      : at_(text.data()), end_(text.data() + text.size()) {}

  int next() {
    while (at_ < end_ && (*at_ < '0' || *at_ > '9') && *at_ != '-') ++at_;
    bool negative = at_ < end_ && *at_ == '-';
    if (negative) ++at_;
    int value = 0;
    while (at_ < end_ && *at_ >= '0' && *at_ <= '9')
      value = value * 10 + (*at_++ - '0');
    return negative ? -value : value;
  }

private:
  const char *at_;
  const char *end_;
};

// Adjacency of a tree as flat lists: list v is item[first[v] .. first[v+1]).
struct flat_tree {
  std::vector<int> first, item, id;

  // Reads n - 1 edges; edge i gets id 2i from its first end to its second
  // and 2i + 1 back.
  void read(number_reader &in, int n) {
    std::vector<int> ends(2 * static_cast<std::size_t>(n > 0 ? n - 1 : 0));
    first.assign(n + 1, 0);
    for (auto &end : ends) {
      end = in.next() - 1;
      ++first[end + 1];
    }
    for (int v = 0; v < n; ++v) first[v + 1] += first[v];
    item.resize(ends.size());
    id.resize(ends.size());
    std::vector<int> slot(first.begin(), first.end() - 1);
    for (std::size_t e = 0; e < ends.size(); e += 2) {
      int a = ends[e], b = ends[e + 1];
      item[slot[a]] = b;
      id[slot[a]++] = static_cast<int>(e);
      item[slot[b]] = a;
      id[slot[b]++] = static_cast<int>(e + 1);
    }
  }
  int degree(int v) const { return first[v + 1] - first[v]; }
};

class containment {
public:
  bool solve(const flat_tree &host, const flat_tree &pattern, int n, int m) {
    if (m > n) return false;
    width_ = 2 * static_cast<std::size_t>(m);
    dp_.assign(static_cast<std::size_t>(n) * width_, 0);
    order_host(host, n);
    for (int v : order_) {
      children_.clear();
      for (int i = host.first[v]; i < host.first[v + 1]; ++i)
        if (host.item[i] != parent_[v]) children_.push_back(host.item[i]);
      for (int j = 0; j < m; ++j)
        if (fits(pattern, v, j)) return true;
    }
    return false;
  }

private:
  std::size_t width_ = 0;
  std::vector<int> dp_, order_, parent_, children_;
  std::vector<int> adj_first_, adj_, match_;
  std::vector<long long> seen_; // visit stamps, never cleared
  long long stamp_ = 0;

  // Post-order from vertex 0 with an explicit stack.
  void order_host(const flat_tree &host, int n) {
    order_.clear();
    parent_.assign(n, -1);
    std::vector<int> stack{0}, next(host.first.begin(), host.first.end() - 1);
    while (!stack.empty()) {
      int v = stack.back();
      if (next[v] == host.first[v + 1]) {
        order_.push_back(v);
        stack.pop_back();
        continue;
      }
      int u = host.item[next[v]++];
      if (u == parent_[v]) continue;
      parent_[u] = v;
      stack.push_back(u);
    }
  }

  bool augment(int k) {
    seen_[k] = stamp_;
    for (int i = adj_first_[k]; i < adj_first_[k + 1]; ++i) {
      int r = adj_[i], w = match_[r];
      if (w == -1 || (seen_[w] != stamp_ && augment(w))) {
        match_[r] = k;
        return true;
      }
    }
    return false;
  }

  // Marks the left vertices reachable from k along alternating paths.
  void mark(int k) {
    seen_[k] = stamp_;
    for (int i = adj_first_[k]; i < adj_first_[k + 1]; ++i) {
      int w = match_[adj_[i]];
      if (w != -1 && seen_[w] != stamp_) mark(w);
    }
  }

  bool fits(const flat_tree &pattern, int v, int j) {
    const int f = pattern.degree(j), c = static_cast<int>(children_.size());
    if (f - 1 > c) return false;
    const int *ids = pattern.id.data() + pattern.first[j];
    adj_first_.resize(f + 1);
    adj_.clear();
    for (int k = 0; k < f; ++k) {
      adj_first_[k] = static_cast<int>(adj_.size());
      for (int p = 0; p < c; ++p)
        if (dp_[children_[p] * width_ + ids[k]]) adj_.push_back(p);
    }
    adj_first_[f] = static_cast<int>(adj_.size());
    match_.assign(c, -1);
    if (seen_.size() < static_cast<std::size_t>(f)) seen_.resize(f, 0);
    int size = 0, free_left = -1;
    for (int k = 0; k < f; ++k) {
      ++stamp_;
      if (augment(k))
        ++size;
      else if (free_left == -1)
        free_left = k;
    }
    if (size == f) return true;
    if (size == f - 1) {
      ++stamp_;
      mark(free_left);
      int *row = dp_.data() + v * width_;
      for (int k = 0; k < f; ++k)
        if (seen_[k] == stamp_) row[ids[k] ^ 1] = 1;
    }
    return false;
  }
};

} // namespace detail

inline std::string tree_contains_floor(const std::string &input) {
  detail::number_reader in(input);
  detail::flat_tree host, pattern;
  detail::containment programme;
  std::string answers;
  for (int t = in.next(); t > 0; --t) {
    int n = in.next();
    host.read(in, n);
    int m = in.next();
    pattern.read(in, m);
    answers += programme.solve(host, pattern, n, m) ? "YES\n" : "NO\n";
  }
  return answers;
}

} // namespace bench_floor

namespace bench_floor::trees {

// The read floor's tokens, in the order of the input format: the case
// count, then per case the host and the pattern, each its vertex count and
// its n - 1 edges. Tokens is bench/floor's reader (number(), word(),
// numbers(K), words(K)).
template <class Tokens> void read_input(Tokens &in) {
  for (auto cases = in.number(); cases > 0; --cases) {
    for (int tree = 0; tree < 2; ++tree) {
      const auto n = in.number();
      in.numbers(n > 0 ? 2 * (n - 1) : 0);
    }
  }
}

// The method floors: solver, the name of its loop, the loop.
template <class Method>
inline constexpr std::array<Method, 3> methods{{
    {"tree_contains", "tree_contains_floor", tree_contains_floor},
    {"tree_contains_2", "tree_contains_floor", tree_contains_floor},
    {"tree_contains_3", "tree_contains_floor", tree_contains_floor},
}};

} // namespace bench_floor::trees
