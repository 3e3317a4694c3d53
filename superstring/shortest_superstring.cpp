// shortest_superstring: for each test case, one shortest string that holds
// every given word as a contiguous substring.
// Input: T, then per case n >= 1 and n words. Output: one line per case.
// Method: drop words that occur in others, overlaps by the prefix function,
// then a dynamic programme over subsets of the remaining words with fixed
// tie rules, so the printed string is fully determined.
// Time per case O(n^3 * L) for the containment scan and O(2^m * m^2) for the
// programme (n words read, m <= 21 left, L the longest word); memory
// O(m * 2^m) for the table (176 MiB at m = 21) plus the words.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "common/cases.hpp"
#include "common/checked_read.hpp"
#include "common/error_exit.hpp"
#include "common/runner.hpp"
#include "superstring/limits.hpp"
#include "superstring/superstring.hpp"

namespace {

std::vector<std::string> read_words(std::int32_t n) {
  std::vector<std::string> words;
  for (std::int32_t w = 1; w <= n; ++w)
    words.push_back(
        common::read_word([w] { return "word " + std::to_string(w); }));
  return words;
}

void check_total_length(const std::vector<std::string> &words) {
  std::int64_t total = 0;
  for (const auto &word : words)
    total += static_cast<std::int64_t>(word.size());
  common::check_range<std::int64_t>(total, superstring::min_total_length,
                                    superstring::max_total_length,
                                    "the total length of the words left");
}

void solve() {
  const std::int32_t n = common::read_int32("the word count");
  common::check_range(n, superstring::min_words, superstring::max_words_read,
                      "the word count");
  std::vector<std::string> words = read_words(n);
  if (!superstring::drop_contained(words, superstring::max_words))
    common::fail("more than " + std::to_string(superstring::max_words) +
                 " words are left after dropping the contained ones");
  check_total_length(words);
  std::cout << superstring::shortest_superstring(words) << "\n";
}

int run() {
  common::run_cases([](int) { solve(); });
  return 0;
}

} // namespace

int main() {
  common::input_only_console_setup();
  return common::run_on_large_stack("shortest_superstring", run);
}
