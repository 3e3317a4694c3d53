// The ordered removal walk that both revisions share: reading the sequence,
// the search, the walk and the output. A revision supplies its step cost
// and its `find`, which asserts that the search found the number.
//
// The sequence is held in reverse input order (the last number read is
// entry 0). The cursor is a gap: gap c lies just before entry c. Removing
// value i costs the steps from the cursor to the nearer side of i plus one;
// the cursor then rests in the gap that i leaves. Each removal searches the
// sequence and closes the gap, so a run takes O(n^2) time and O(n) memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"
#include "removal_walk/limits.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  common::check_range(n, min_length, max_length, "the sequence length");
  sequence numbers;
  numbers.reserve(std::min(n, initial_capacity));
  for (std::int32_t k = 0; k < n; ++k) numbers.push_back(read_number(k, n));
  std::reverse(numbers.begin(), numbers.end());
  return numbers;
}

// The smallest index of `value` among data[0 .. size), or size when no
// entry holds it. With SSE2 (every x86-64) sixteen entries are compared per
// step and only a block that holds the value is looked at entry by entry;
// elsewhere, and for the last entries, one entry at a time.
inline std::size_t first_index(const std::int32_t *data, std::size_t size,
                               std::int32_t value) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i key = _mm_set1_epi32(value);
  const auto equal = [&](std::size_t at) {
    const auto *block = reinterpret_cast<const __m128i *>(data + at);
    return _mm_cmpeq_epi32(_mm_loadu_si128(block), key);
  };
  for (; i + 16 <= size; i += 16) {
    const __m128i a = equal(i), b = equal(i + 4);
    const __m128i c = equal(i + 8), d = equal(i + 12);
    const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
    if (_mm_movemask_epi8(any) != 0) break; // the value is in this block
  }
#endif
  for (; i < size; ++i)
    if (data[i] == value) return i;
  return size;
}

// Index of `value` in the sequence; none when it does not hold it.
inline std::optional<std::int32_t> index_of(const sequence &numbers,
                                            std::int32_t value) {
  const std::size_t at = first_index(numbers.data(), numbers.size(), value);
  if (at == numbers.size()) return std::nullopt;
  return static_cast<std::int32_t>(at);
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
