// move_direction: whether the given sequence of positions differs from the
// positions listed in ascending order of their values by one element moved
// towards the beginning ("begin") or towards the end ("end").
// Input: n, n values, n position numbers (32-bit). Output: "begin", "end"
// or "impossible".
// Method: sort (value, position) pairs by value alone, find the first
// stretch where sorted and given positions disagree, and look where the
// stretch's first sorted position ended up. Time O(n log n), memory O(n).
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"
#include "common/runner.hpp"
#include "move_direction/limits.hpp"

namespace {

using entry = std::pair<std::int32_t, std::int32_t>; // (value, position)

// The arrays start with at most this many slots and grow as numbers arrive,
// so a huge n in front of a short input cannot claim memory it never fills.
constexpr std::int32_t initial_capacity = 1 << 20;

// Reads number `index` (0-based) of a list of `count`.
std::int32_t read_entry(const char *what, std::int32_t index,
                        std::int32_t count) {
  return common::read_int32([=] {
    return std::string(what) + " " + std::to_string(index + 1) + " of " +
           std::to_string(count);
  });
}

// s: the sorted list, g: the given sequence, both of the same length n > 0.
const char *direction(const std::vector<entry> &s,
                      const std::vector<std::int32_t> &g) {
  const std::size_t n = g.size();
  std::size_t f = 0;
  while (f < n && s[f].second == g[f]) ++f;
  if (f == n) return "impossible\n";
  std::size_t l = f + 1;
  while (l < n && s[l].second != g[l]) ++l;
  if (l - f == 2) return "impossible\n";
  // Only the stretch's last entry is looked at.
  return g[l - 1] == s[f].second ? "end\n" : "begin\n";
}

int run() {
  const std::int32_t n = common::read_int32("the value count");
  common::check_range(n, move_direction::min_count, move_direction::max_count,
                      "the value count");
  if (n == 0) {
    std::cout << "impossible\n";
    return 0;
  }
  std::vector<entry> list;
  std::vector<std::int32_t> given;
  list.reserve(std::min(n, initial_capacity));
  given.reserve(std::min(n, initial_capacity));
  for (std::int32_t i = 0; i < n; ++i)
    list.emplace_back(read_entry("value", i, n), i + 1);
  for (std::int32_t i = 0; i < n; ++i)
    given.push_back(read_entry("position number", i, n));
  std::sort(list.begin(), list.end(),
            [](const entry &a, const entry &b) { return a.first < b.first; });
  std::cout << direction(list, given);
  return 0;
}

} // namespace

int main() { return common::run_on_large_stack("move_direction", run); }
