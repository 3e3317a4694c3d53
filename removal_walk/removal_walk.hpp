// The ordered removal walk that both revisions share: reading the sequence,
// the walk and the output. A revision supplies `find` and the step cost.
//
// The sequence is held in reverse input order (the last number read is
// entry 0). The cursor is a gap: gap c lies just before entry c. Removing
// value i costs the steps from the cursor to the nearer side of i plus one;
// the cursor then rests in the gap that i leaves. Each removal searches the
// sequence and closes the gap, so a run takes O(n^2) time and O(n) memory.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"

namespace removal_walk {

using sequence = std::vector<std::int32_t>;

// The sequence starts with at most this many slots and grows as numbers
// arrive, so a huge n in front of a short input claims no memory it never
// fills.
inline constexpr std::int32_t initial_capacity = 1 << 20;

// Reads number `index` (0-based) of `count`.
inline std::int32_t read_number(std::int32_t index, std::int32_t count) {
  return common::read_int32([=] {
    return "number " + std::to_string(index + 1) + " of " +
           std::to_string(count);
  });
}

// Reads n and the n numbers. Every number is read before the walk starts,
// so input that ends early is reported as such and never reaches `find`.
inline sequence read_reversed() {
  const std::int32_t n = common::read_int32("the sequence length");
  common::check_range(n, 0, std::numeric_limits<std::int32_t>::max(),
                      "the sequence length");
  sequence numbers;
  numbers.reserve(std::min(n, initial_capacity));
  for (std::int32_t k = 0; k < n; ++k) numbers.push_back(read_number(k, n));
  std::reverse(numbers.begin(), numbers.end());
  return numbers;
}

// Removes 1 ... n in increasing order and returns the total cost.
// find(numbers, i) is the index of i (it does not return when i is
// missing); step_cost(c, p) is the cost of removing entry p from gap c.
template <class Find, class StepCost>
std::int64_t walk(sequence numbers, Find find, StepCost step_cost) {
  const std::int64_t n = static_cast<std::int64_t>(numbers.size());
  std::int64_t total = 0;
  std::int32_t cursor = 0;
  for (std::int64_t i = 1; i <= n; ++i) {
    const std::int32_t p = find(numbers, static_cast<std::int32_t>(i));
    total += step_cost(cursor, p);
    numbers.erase(numbers.begin() + p);
    cursor = p;
  }
  return total;
}

// The whole run of a revision: read, walk, write the total.
template <class Find, class StepCost> int run(Find find, StepCost step_cost) {
  std::cout << walk(read_reversed(), find, step_cost) << "\n";
  return 0;
}

} // namespace removal_walk
