// The method floors of the tree_contains family: the containment programme
// written as one lean loop per matching engine, to show how far each
// solver is from what its own method costs. Per case: flat adjacency of
// both trees, the host in post-order from vertex 1, and for every (host vertex,
// pattern vertex) pair passing the degree test a bipartite matching between the
// pattern vertex's neighbours and the host vertex's children, built in the
// solvers' edge order, then the alternating search from the free
// neighbour that fills the row. A pattern larger than its host is
// answered at once. The engines are the solvers' three:
//
//   tree_contains_floor: Dinic's maximum flow on the unit network (source,
//     neighbours, children, sink; edges in residual pairs), levels by a
//     full breadth-first search, blocking flows with current arcs;
//   tree_contains_layered_floor: layered augmenting paths on the
//     bipartite graph itself (tree_contains_2);
//   tree_contains_kuhn_floor: Kuhn's augmenting paths in phases with a
//     shared visit stamp (tree_contains_3).
//
// Each keeps its engine's steps and its solver's table, one row of 2m ints
// per host vertex in a storage of its own (kept from case to case for the
// first two, rebuilt for every case for the third), and drops the
// solvers' checked reading, tree check, adjacency vectors and streams.
// Each returns what the solvers write for that input: "YES\n" or "NO\n"
// per case. The input must be valid (no checks). At the end, for
// bench/floor: the read floor's reading of the input and the list of the
// method floors.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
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

// The three matching engines, each as lean as its method allows: storage
// that only grows, no checks. Per graph: reset(L, R), add(k, r) for every
// edge, size() once, then reachable() at most once when size() is L - 1:
// the left vertices joined to the free one by alternating paths.

// Dinic's maximum flow on the unit network: left k is node k, right r node
// L + r, then the source and the sink; edges in pairs (forward x, reverse
// x ^ 1) with their residual capacity, each node's arcs in one flat list.
class flow_engine {
public:
  void reset(int left, int right) {
    L_ = left, R_ = right, nodes_ = left + right + 2;
    const int s = left + right;
    head_.resize(2 * std::size_t(s)), cap_.resize(2 * std::size_t(s));
    first_.assign(nodes_ + 2, 1); // first_[u + 2]: the arcs of node u
    for (int k = 0, x = 0; k < left; ++k, x += 2) set_pair(x, k, s);
    for (int r = 0, x = 2 * left; r < right; ++r, x += 2)
      set_pair(x, s + 1, left + r);
    first_[s + 2] = left, first_[s + 3] = right;
  }
  void add(int k, int r) {
    head_.push_back(L_ + r), cap_.push_back(1);
    head_.push_back(k), cap_.push_back(0);
    ++first_[k + 2], ++first_[L_ + r + 2];
  }

  int size() {
    group();
    const int s = L_ + R_;
    for (;;) {
      levels();
      if (level_[s + 1] == nodes_) break;
      while (push(s, nodes_) > 0) {
      }
    }
    int flow = 0;
    for (int k = 0; k < L_; ++k) flow += cap_[2 * k + 1];
    return flow;
  }
  template <class Visit> void reachable(Visit visit) {
    levels();
    for (int k = 0; k < L_; ++k)
      if (level_[k] < nodes_) visit(k);
  }

private:
  int L_ = 0, R_ = 0, nodes_ = 0;
  std::vector<int> head_, cap_, first_, arc_, level_, next_, fifo_;

  // Edge x to `to` with capacity 1, its reverse x + 1 back to `from`.
  void set_pair(int x, int to, int from) {
    head_[x] = to, cap_[x] = 1;
    head_[x + 1] = from, cap_[x + 1] = 0;
  }

  // Each node's arcs in increasing edge index: the source's and the
  // sink's edges, each vertex's edge to the source or the sink, then the
  // added edges (forward at the left end, reverse at the right end).
  void group() {
    const int s = L_ + R_;
    first_[0] = first_[1] = 0;
    for (int u = 2; u < nodes_ + 2; ++u) first_[u] += first_[u - 1];
    arc_.resize(head_.size());
    int *next = first_.data() + 1;
    for (int k = 0; k < L_; ++k)
      arc_[next[s]++] = 2 * k, arc_[next[k]++] = 2 * k + 1;
    for (int r = 0, x = 2 * L_; r < R_; ++r, x += 2)
      arc_[next[L_ + r]++] = x, arc_[next[s + 1]++] = x + 1;
    for (int x = 2 * s; x < int(head_.size()); x += 2)
      arc_[next[head_[x + 1]]++] = x, arc_[next[head_[x]]++] = x + 1;
    if (level_.size() < std::size_t(nodes_))
      level_.resize(nodes_), next_.resize(nodes_), fifo_.resize(nodes_);
  }
  // Breadth-first distances from the source over residual edges, to the
  // end of the search; each reached node's current arc reset.
  void levels() {
    std::fill_n(level_.begin(), nodes_, nodes_);
    int head = 0, tail = 0;
    fifo_[tail++] = L_ + R_;
    level_[L_ + R_] = 0;
    next_[L_ + R_] = first_[L_ + R_];
    while (head < tail) {
      const int u = fifo_[head++];
      for (int i = first_[u]; i < first_[u + 1]; ++i) {
        const int x = arc_[i], t = head_[x];
        if (cap_[x] == 0 || level_[t] <= level_[u] + 1) continue;
        level_[t] = level_[u] + 1, next_[t] = first_[t], fifo_[tail++] = t;
      }
    }
  }
  // Pushes up to `limit` units from v to the sink along level edges.
  int push(int v, int limit) {
    if (v == L_ + R_ + 1) return limit;
    int pushed = 0;
    for (; next_[v] < first_[v + 1]; ++next_[v]) {
      const int x = arc_[next_[v]], t = head_[x];
      if (cap_[x] == 0 || level_[t] != level_[v] + 1) continue;
      const int got = push(t, std::min(limit, cap_[x]));
      if (got == 0) continue;
      cap_[x] -= got, cap_[x ^ 1] += got, pushed += got, limit -= got;
      if (limit == 0 || cap_[x] > 0) return pushed;
    }
    return pushed;
  }
};

// Left-side adjacency in one flat list, for the two engines without a
// network.
class left_lists {
public:
  void reset(int left) { first_.assign(left + 2, 0), pending_.clear(); }
  void add(int k, int r) { ++first_[k + 2], pending_.push_back({k, r}); }
  void build() {
    for (std::size_t i = 2; i < first_.size(); ++i) first_[i] += first_[i - 1];
    item_.resize(pending_.size());
    for (auto [k, r] : pending_) item_[first_[k + 1]++] = r;
  }
  const int *begin(int k) const { return item_.data() + first_[k]; }
  const int *end(int k) const { return item_.data() + first_[k + 1]; }

private:
  std::vector<int> first_, item_;
  std::vector<std::pair<int, int>> pending_;
};

// Layered augmenting paths on the bipartite graph: each phase labels the
// left vertices by alternating distance from the free ones, then searches
// from every free left vertex along the layers to any free right vertex.
class layered_engine {
public:
  void reset(int left, int right) {
    L_ = left, adj_.reset(left);
    partner_.assign(right, -1), matched_.assign(left, 0);
    level_.resize(left), next_.resize(left), fifo_.resize(left);
  }
  void add(int k, int r) { adj_.add(k, r); }
  int size() {
    adj_.build();
    int count = 0;
    while (levels())
      for (int k = 0; k < L_; ++k)
        if (!matched_[k] && augment(k)) ++count;
    return count;
  }
  template <class Visit> void reachable(Visit visit) {
    levels();
    for (int k = 0; k < L_; ++k)
      if (level_[k] < unreached()) visit(k);
  }

private:
  int L_ = 0;
  left_lists adj_;
  std::vector<int> partner_, matched_, level_, next_, fifo_;

  int unreached() const { return L_ + int(partner_.size()); }
  bool levels() {
    std::fill(level_.begin(), level_.end(), unreached());
    int head = 0, tail = 0;
    for (int k = 0; k < L_; ++k)
      if (!matched_[k]) level_[k] = 0, next_[k] = 0, fifo_[tail++] = k;
    bool found = false;
    while (head < tail) {
      const int a = fifo_[head++];
      for (const int *r = adj_.begin(a); r != adj_.end(a); ++r) {
        const int w = partner_[*r];
        if (w == -1)
          found = true;
        else if (level_[a] + 1 < level_[w])
          level_[w] = level_[a] + 1, next_[w] = 0, fifo_[tail++] = w;
      }
    }
    return found;
  }
  bool augment(int v) {
    const int *arcs = adj_.begin(v), n = int(adj_.end(v) - arcs);
    for (; next_[v] < n; ++next_[v]) {
      const int r = arcs[next_[v]], w = partner_[r];
      if (w == -1 || (level_[w] == level_[v] + 1 && augment(w))) {
        partner_[r] = v, matched_[v] = 1;
        return true;
      }
    }
    return false;
  }
};

// Kuhn's augmenting paths in phases: the searches of a phase share one
// visit stamp, until a phase augments nothing.
class kuhn_engine {
public:
  void reset(int left, int right) {
    L_ = left, adj_.reset(left);
    partner_.assign(right, -1), matched_.assign(left, 0);
    seen_.assign(left, 0), stamp_ = 0;
  }
  void add(int k, int r) { adj_.add(k, r); }
  int size() {
    adj_.build();
    int count = 0;
    for (bool more = L_ > 0; more;) {
      ++stamp_, more = false;
      for (int k = 0; k < L_; ++k)
        if (!matched_[k] && seen_[k] != stamp_ && augment(k))
          ++count, more = true;
    }
    return count;
  }
  template <class Visit> void reachable(Visit visit) {
    int k = 0;
    while (matched_[k]) ++k;
    ++stamp_;
    augment(k);
    for (k = 0; k < L_; ++k)
      if (seen_[k] == stamp_) visit(k);
  }

private:
  int L_ = 0, stamp_ = 0;
  left_lists adj_;
  std::vector<int> partner_, matched_, seen_;

  bool augment(int v) {
    seen_[v] = stamp_;
    for (const int *r = adj_.begin(v); r != adj_.end(v); ++r) {
      const int w = partner_[*r];
      if (w == -1 || (seen_[w] != stamp_ && augment(w))) {
        partner_[*r] = v, matched_[v] = 1;
        return true;
      }
    }
    return false;
  }
};

// The table as the solvers store it, one row of 2m ints per host vertex in
// a storage of its own. Kept rows (tree_contains, tree_contains_2) are
// refilled in place, their storage kept from case to case; rebuilt rows
// (tree_contains_3) are released and made anew for every case.
template <bool rebuilt> struct row_table {
  std::vector<std::vector<int>> rows;

  void reset(int n, std::size_t width) {
    if (rebuilt) {
      std::vector<std::vector<int>>().swap(rows);
      rows.assign(n, std::vector<int>(width, 0));
      return;
    }
    if (rows.size() < std::size_t(n)) rows.resize(n);
    for (int v = 0; v < n; ++v) rows[v].assign(width, 0);
  }
  int *row(int v) { return rows[v].data(); }
};

template <class Engine, bool rebuilt> class containment {
public:
  bool solve(const flat_tree &host, const flat_tree &pattern, int n, int m) {
    if (m > n) return false;
    dp_.reset(n, 2 * static_cast<std::size_t>(m));
    order_host(host, n);
    for (int v : order_) {
      children(host, v);
      for (int j = 0; j < m; ++j)
        if (fits(pattern, v, j)) return true;
    }
    return false;
  }

private:
  row_table<rebuilt> dp_;
  std::vector<int> order_, parent_, children_;
  Engine engine_;

  // Post-order from vertex 0 with an explicit stack, children in the
  // order of the host's lists.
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

  // The children of v as the solvers list them: the host's list with the
  // parent's place taken by the last entry.
  void children(const flat_tree &host, int v) {
    children_.assign(host.item.begin() + host.first[v],
                     host.item.begin() + host.first[v + 1]);
    for (int &u : children_)
      if (u == parent_[v]) {
        u = children_.back();
        children_.pop_back();
        break;
      }
  }

  // The pair (v, j): left k is j's k-th neighbour, right p v's p-th child.
  bool fits(const flat_tree &pattern, int v, int j) {
    const int f = pattern.degree(j), c = static_cast<int>(children_.size());
    if (f - 1 > c) return false;
    const int *ids = pattern.id.data() + pattern.first[j];
    engine_.reset(f, c);
    for (int p = 0; p < c; ++p) {
      const int *child = dp_.row(children_[p]);
      for (int k = 0; k < f; ++k)
        if (child[ids[k]]) engine_.add(k, p);
    }
    const int size = engine_.size();
    if (size == f) return true;
    if (size == f - 1) {
      int *row = dp_.row(v);
      engine_.reachable([&](int k) { row[ids[k] ^ 1] = 1; });
    }
    return false;
  }
};

} // namespace detail

namespace detail {

template <class Engine, bool rebuilt>
std::string contains_floor(const std::string &input) {
  number_reader in(input);
  flat_tree host, pattern;
  containment<Engine, rebuilt> programme;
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

} // namespace detail

// tree_contains's engine: Dinic's flow on the unit network.
inline std::string tree_contains_floor(const std::string &input) {
  return detail::contains_floor<detail::flow_engine, false>(input);
}

// tree_contains_2's engine: layered augmenting paths, no network.
inline std::string tree_contains_layered_floor(const std::string &input) {
  return detail::contains_floor<detail::layered_engine, false>(input);
}

// tree_contains_3's engine: Kuhn's augmenting paths in phases.
inline std::string tree_contains_kuhn_floor(const std::string &input) {
  return detail::contains_floor<detail::kuhn_engine, true>(input);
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
    {"tree_contains_2", "tree_contains_layered_floor",
     tree_contains_layered_floor},
    {"tree_contains_3", "tree_contains_kuhn_floor", tree_contains_kuhn_floor},
}};

} // namespace bench_floor::trees
