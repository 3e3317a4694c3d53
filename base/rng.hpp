// The project's one seeded random generator: splitmix64 with its own
// bounded mapping, so a seed gives the same sequence with every compiler
// and standard library.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace harness {

class rng {
public:
  explicit rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Uniform integer in [lo, hi] (lo <= hi), by rejection: no modulo bias.
  std::int64_t range(std::int64_t lo, std::int64_t hi) {
    std::uint64_t span =
        static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    if (span == UINT64_MAX) return static_cast<std::int64_t>(next());
    std::uint64_t bound = span + 1;
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x;
    do x = next();
    while (x >= limit);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) +
                                     x % bound);
  }

  int below(int n) { return static_cast<int>(range(0, n - 1)); }
  bool chance(int percent) { return below(100) < percent; }

  template <class T> void shuffle(std::vector<T> &items) {
    for (std::size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[below(static_cast<int>(i))]);
  }

  // Edges (1-based, parent then child) of a uniformly shaped random tree
  // on n vertices: vertex i attaches to a random earlier vertex, then the
  // labels are shuffled.
  std::vector<std::pair<int, int>> random_tree(int n) {
    std::vector<int> label(n);
    for (int i = 0; i < n; ++i) label[i] = i + 1;
    shuffle(label);
    std::vector<std::pair<int, int>> edges;
    for (int i = 1; i < n; ++i) edges.emplace_back(label[below(i)], label[i]);
    shuffle(edges);
    return edges;
  }

private:
  std::uint64_t state_;
};

} // namespace harness
