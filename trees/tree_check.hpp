// Reading the tree pairs of both containment families (the test count is
// read by common::run_cases): each tree's vertex count within the family's
// capacity, its edges with every vertex number in range, and the check that the
// n - 1 edges form a tree; and the adjacency lists both families build. One set
// of item names, so the same fault reads the same in every solver:
//
//   the number of host vertices is 0, outside 1..100000
//   the second vertex of pattern edge 1 is "2.0", not a 32-bit integer
//   input ended before the first vertex of host edge 2
//   host edge 3 (3 1) closes a cycle, so the host edges do not form a tree
//
// A case reads both trees in full before either shape is judged, so a
// shape fault never hides a reading fault later in the case.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "common/cases.hpp"
#include "common/checked_read.hpp"
#include "common/error_exit.hpp"

namespace trees {

// The vertex count of the host or pattern tree (`tree` names it), within
// lo..hi.
inline int read_vertex_count(const char *tree, int lo, int hi) {
  auto what = [tree] {
    return std::string("the number of ") + tree + " vertices";
  };
  int count = common::read_int32(what);
  common::check_range(count, lo, hi, what);
  return count;
}

// The first edge of a list that closes a cycle, found with a union-find
// forest over the tree's vertices. n - 1 edges form a tree exactly when
// none of them does: a loop, a repeated edge and a disconnected set all
// show up that way.
class tree_check {
public:
  void reset(int vertices) {
    root_.resize(static_cast<std::size_t>(vertices));
    for (int v = 0; v < vertices; ++v) root_[v] = v;
    edges_ = 0;
    bad_edge_ = 0;
  }

  // Edge (a, b), 0-based, the next of the list.
  void add(int a, int b) {
    ++edges_;
    int ra = find(a), rb = find(b);
    if (ra != rb) {
      root_[ra] = rb;
    } else if (bad_edge_ == 0) {
      bad_edge_ = edges_;
      bad_a_ = a + 1;
      bad_b_ = b + 1;
    }
  }

  // Ends the run when an edge of the `tree` closed a cycle.
  void require_tree(const char *tree) const {
    if (bad_edge_ == 0) return;
    common::fail(std::string(tree) + " edge " + std::to_string(bad_edge_) +
                 " (" + std::to_string(bad_a_) + " " + std::to_string(bad_b_) +
                 ") closes a cycle, so the " + tree +
                 " edges do not form a tree");
  }

private:
  int find(int x) {
    while (root_[x] != x) x = root_[x] = root_[root_[x]];
    return x;
  }

  std::vector<int> root_;
  int edges_ = 0, bad_edge_ = 0, bad_a_ = 0, bad_b_ = 0;
};

// One end (0 or 1) of edge `edge` (0-based) of a tree on `count` vertices,
// 0-based. The message is built only when the number is bad.
inline int read_vertex(const char *tree, int edge, int end, int count) {
  auto what = [=] {
    return std::string(end == 0 ? "the first" : "the second") + " vertex of " +
           tree + " edge " + std::to_string(edge + 1);
  };
  int x = common::read_int32(what);
  common::check_range(x, 1, count, what);
  return x - 1;
}

// Reads the count - 1 edges of a tree on `count` vertices, calls
// add(i, a, b) for edge i with 0-based ends, and feeds them to `shape`.
template <class Add>
void read_edges(const char *tree, int count, tree_check &shape, Add &&add) {
  shape.reset(count);
  for (int i = 0; i + 1 < count; ++i) {
    int a = read_vertex(tree, i, 0, count);
    int b = read_vertex(tree, i, 1, count);
    shape.add(a, b);
    add(i, a, b);
  }
}

// The adjacency lists of a tree on `count` vertices, for both families:
// empties lists 0 .. count - 1, then reads the edges into them, each edge
// onto the lists of both its ends, so each list holds a vertex's
// neighbours in input order.
inline void read_adjacency(std::vector<int> *lists, const char *tree, int count,
                           tree_check &shape) {
  for (int i = 0; i < count; ++i) lists[i].clear();
  read_edges(tree, count, shape, [lists](int, int a, int b) {
    lists[a].push_back(b);
    lists[b].push_back(a);
  });
}

} // namespace trees
