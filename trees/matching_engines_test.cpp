// The three matching engines against a table of small graphs and against a
// brute-force maximum matching on random graphs. Each engine lives in its
// own namespace, so the test can hold the two MatchingDinic classes side
// by side; the deliverables never do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/rng.hpp"
#include "trees/matching_dinic_flow.hpp"
#include "trees/matching_dinic_layered.hpp"
#include "trees/matching_kuhn.hpp"

namespace {

using edge_list = std::vector<std::pair<int, int>>; // (left, right)

struct engine_result {
  int size = 0;
  std::vector<int> reachable; // asked only when size == L - 1
  bool operator==(const engine_result &) const = default;
};

template <class Engine>
engine_result run_graph(Engine &engine, int left, const edge_list &edges) {
  for (auto [k, r] : edges) engine.add_edge(k, r);
  engine_result result;
  result.size = engine.matching_size();
  if (result.size == left - 1) result.reachable = engine.free_reachable();
  return result;
}

// A fresh engine for the graph.
template <class Engine>
engine_result run_engine(int left, int right, const edge_list &edges) {
  Engine engine(left, right);
  return run_graph(engine, left, edges);
}

// One engine of each kind for the whole test, reset for every graph, as
// the solvers use them: nothing of an earlier graph may show in a later
// one, whatever their sizes.
template <class Engine>
engine_result run_reused(int left, int right, const edge_list &edges) {
  static Engine engine;
  engine.reset(left, right);
  return run_graph(engine, left, edges);
}

template <class Engine> class MatchingEngine : public ::testing::Test {};

using engines = ::testing::Types<matching::flow_form::MatchingDinic,
                                 matching::layered_form::MatchingDinic,
                                 matching::MatchingKuhn>;

class engine_names {
public:
  template <class Engine> static std::string GetName(int index) {
    const char *names[] = {"FlowDinic", "LayeredDinic", "Kuhn"};
    return names[index];
  }
};

TYPED_TEST_SUITE(MatchingEngine, engines, engine_names);

struct graph_case {
  const char *title;
  int left, right;
  edge_list edges;
  engine_result want;
};

const graph_case graph_cases[] = {
    {"no left vertices", 0, 0, {}, {0, {}}},
    {"no left vertices, some right", 0, 3, {}, {0, {}}},
    {"one left vertex, no right", 1, 0, {}, {0, {0}}},
    {"complete 4 x 4",
     4,
     4,
     {{0, 0},
      {0, 1},
      {0, 2},
      {0, 3},
      {1, 0},
      {1, 1},
      {1, 2},
      {1, 3},
      {2, 0},
      {2, 1},
      {2, 2},
      {2, 3},
      {3, 0},
      {3, 1},
      {3, 2},
      {3, 3}},
     {4, {}}},
    {"every left vertex may stay free",
     3,
     2,
     {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
     {2, {0, 1, 2}}},
    {"vertex 2 is matched in every maximum matching",
     3,
     2,
     {{0, 0}, {1, 0}, {2, 1}},
     {2, {0, 1}}},
    {"the free vertex is the last and reaches nothing",
     3,
     2,
     {{0, 0}, {1, 1}},
     {2, {2}}},
    {"the free vertex is the first", 3, 3, {{1, 0}, {2, 1}, {1, 2}}, {2, {0}}},
    {"the last vertex needs an augmenting path through all others",
     4,
     4,
     {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 0}},
     {4, {}}},
    {"two free left vertices: size only",
     4,
     2,
     {{0, 0}, {1, 0}, {2, 1}, {3, 1}},
     {2, {}}},
    {"more right than left vertices, one left without edges",
     2,
     5,
     {{0, 4}, {0, 3}},
     {1, {1}}},
};

TYPED_TEST(MatchingEngine, SmallGraphs) {
  for (const auto &c : graph_cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(run_engine<TypeParam>(c.left, c.right, c.edges), c.want);
    // The answer does not depend on the order the edges arrive in, nor on
    // the graphs the engine held before.
    edge_list reversed(c.edges.rbegin(), c.edges.rend());
    EXPECT_EQ(run_reused<TypeParam>(c.left, c.right, reversed), c.want);
  }
}

// Maximum matching by a programme over subsets of the right side; left
// vertex `skip` (if any) takes no part.
int brute_matching(int left, int right, const edge_list &edges, int skip) {
  std::vector<int> allowed(left, 0);
  for (auto [k, r] : edges) allowed[k] |= 1 << r;
  std::vector<int> best(1 << right, -1); // best[mask] over the left prefix
  best[0] = 0;
  for (int k = 0; k < left; ++k) {
    if (k == skip) continue;
    std::vector<int> next = best;
    for (int mask = 0; mask < (1 << right); ++mask) {
      if (best[mask] < 0) continue;
      for (int r = 0; r < right; ++r) {
        if (!(allowed[k] >> r & 1) || (mask >> r & 1)) continue;
        int &slot = next[mask | 1 << r];
        slot = std::max(slot, best[mask] + 1);
      }
    }
    best = std::move(next);
  }
  return *std::max_element(best.begin(), best.end());
}

// The size, and when one left vertex stays free, the left vertices that
// are free in some maximum matching.
engine_result brute_result(int left, int right, const edge_list &edges) {
  engine_result result;
  result.size = brute_matching(left, right, edges, -1);
  if (result.size == left - 1) {
    for (int k = 0; k < left; ++k)
      if (brute_matching(left, right, edges, k) == result.size)
        result.reachable.push_back(k);
  }
  return result;
}

edge_list random_edges(harness::rng &rng, int left, int right) {
  int density = rng.range(5, 90);
  edge_list edges;
  for (int k = 0; k < left; ++k)
    for (int r = 0; r < right; ++r)
      if (rng.chance(density)) edges.emplace_back(k, r);
  rng.shuffle(edges);
  return edges;
}

template <class Engine>
engine_result run_shuffled(harness::rng &rng, int left, int right,
                           edge_list edges) {
  rng.shuffle(edges);
  return run_reused<Engine>(left, right, edges);
}

TEST(MatchingEngines, AgreeWithBruteForceOnRandomGraphs) {
  harness::rng rng(20260301);
  int with_one_free = 0;
  for (int i = 0; i < 4000; ++i) {
    int left = rng.range(0, 8), right = rng.range(0, 8);
    // Often exactly one vertex too many on the left, where free_reachable
    // is asked.
    if (rng.chance(40)) right = std::max(0, left - 1);
    edge_list edges = random_edges(rng, left, right);
    engine_result want = brute_result(left, right, edges);
    if (want.size == left - 1) ++with_one_free;
    SCOPED_TRACE("graph " + std::to_string(i));
    using namespace matching;
    EXPECT_EQ((run_shuffled<flow_form::MatchingDinic>(rng, left, right, edges)),
              want);
    EXPECT_EQ(
        (run_shuffled<layered_form::MatchingDinic>(rng, left, right, edges)),
        want);
    EXPECT_EQ((run_shuffled<MatchingKuhn>(rng, left, right, edges)), want);
  }
  EXPECT_GT(with_one_free, 1000); // the reachable sets were really compared
}

// Larger graphs, beyond the brute force: long augmenting paths, several
// phases, current arcs that must not skip live edges.
TEST(MatchingEngines, AgreeWithEachOtherOnLargerGraphs) {
  harness::rng rng(77);
  for (int i = 0; i < 300; ++i) {
    int left = rng.range(1, 60);
    int right = rng.chance(50) ? left - 1 : rng.range(0, 60);
    edge_list edges = random_edges(rng, left, right);
    // Keep the graphs sparse enough that matchings are not trivial.
    if (rng.chance(70))
      edges.resize(std::min<std::size_t>(edges.size(), rng.range(0, 3 * left)));
    SCOPED_TRACE("graph " + std::to_string(i));
    using namespace matching;
    auto want = run_engine<MatchingKuhn>(left, right, edges);
    EXPECT_EQ((run_shuffled<flow_form::MatchingDinic>(rng, left, right, edges)),
              want);
    EXPECT_EQ(
        (run_shuffled<layered_form::MatchingDinic>(rng, left, right, edges)),
        want);
  }
}

} // namespace
