// The input limits of shortest_superstring, per test case: the word count
// read, and what the subset programme takes once contained words are
// dropped. The reader's checks, the generators and the tests take them
// from here. The test count is that of every multi-case solver
// (common/cases.hpp). Words may hold any bytes but whitespace, '#'
// included: the overlaps use a separator that equals no character.
#pragma once

#include <cstdint>

namespace superstring {

inline constexpr std::int32_t min_words = 1;
inline constexpr std::int32_t max_words_read = INT32_MAX;

// Most words the subset programme takes once contained words are dropped:
// its table holds n * 2^n entries of 4 bytes (176 MiB for 21 words).
inline constexpr int max_words = 21;

// Longest total length of the remaining words: every real length stays
// below the programme's "no string yet" entry, 1000000000, and every sum
// of two entries within 32 bits.
inline constexpr std::int64_t min_total_length = 1; // a word has a byte
inline constexpr std::int64_t max_total_length = 999'999'999;

} // namespace superstring
