// Shortest superstring: random word sets, a brute force over word orders
// (a programme over subsets for more words) and the canonical answer form
// shared by the solver's tests and the stress tool.
//
// Input text: T, then per case n and n words. Several strings can be
// shortest, so answers are compared by their property: the canonical form
// holds one line per case, the answer's length when it contains every word
// of the case and an "invalid" line otherwise. The brute force writes the
// minimum length, so equal canonical forms mean "valid and shortest".
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/rng.hpp"
#include "superstring/limits.hpp"
#include "superstring/superstring.hpp"

namespace harness::superstring {

// Most words per case the brute force tries all orders of (8! orders).
inline constexpr int brute_max_permuted_words = 8;
// Most words per case the brute force takes on: above 8 words it orders
// them by a programme over subsets, O(2^n n^2).
inline constexpr int brute_max_words = 14;

using word_set = std::vector<std::string>;

// `count` random words of min_length..max_length characters of `alphabet`.
inline word_set random_words(harness::rng &rng, int count, int min_length,
                             int max_length, const std::string &alphabet) {
  word_set words;
  for (int w = 0; w < count; ++w) {
    std::string word(
        static_cast<std::size_t>(rng.range(min_length, max_length)), ' ');
    for (char &c : word)
      c = alphabet[static_cast<std::size_t>(
          rng.below(static_cast<int>(alphabet.size())))];
    words.push_back(word);
  }
  return words;
}

inline std::string input_text(const std::vector<word_set> &cases) {
  std::string text = std::to_string(cases.size()) + "\n";
  for (const auto &words : cases) {
    text += std::to_string(words.size());
    for (const auto &word : words) text += " " + word;
    text += "\n";
  }
  return text;
}

// `count` cases of 1..max_n words of 1..max_length characters.
inline std::string random_input(harness::rng &rng, int count, int max_n,
                                int max_length, const std::string &alphabet) {
  std::vector<word_set> cases;
  for (int c = 0; c < count; ++c)
    cases.push_back(random_words(rng,
                                 rng.range(::superstring::min_words, max_n), 1,
                                 max_length, alphabet));
  return input_text(cases);
}

// Size 0: up to 7 short words per case, brute force fits; 1: up to 14
// words; 2: one case of 21 words of up to 60 characters. A fifth of the
// inputs use '#' in their words. At most max_words words per case, so every
// input is valid whatever the containment scan drops.
inline std::string generate(harness::rng &rng, int size) {
  const std::string alphabet = rng.chance(20) ? "ab#" : "abc";
  if (size == 0) return random_input(rng, rng.range(1, 8), 7, 5, alphabet);
  if (size == 1) return random_input(rng, rng.range(1, 4), 14, 10, alphabet);
  return random_input(rng, 1, ::superstring::max_words, 60, alphabet);
}

inline std::vector<word_set> parse_input(const std::string &input) {
  std::istringstream in(input);
  int count = 0;
  in >> count;
  std::vector<word_set> cases(static_cast<std::size_t>(std::max(count, 0)));
  for (auto &words : cases) {
    int n = 0;
    in >> n;
    words.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (auto &word : words) in >> word;
  }
  return cases;
}

// Shortest string that holds `words` and is built by taking them in the
// given order, each appended with its longest overlap with the string so far
// unless the string already holds it. Some order gives a shortest
// superstring: that of the words of a shortest one that occur in no other
// word, by position, followed by the rest (each step adds at most what the
// overlap with the word before would leave).
inline std::size_t merged_length(const word_set &words) {
  std::string s;
  for (const auto &word : words) {
    if (s.find(word) != std::string::npos) continue;
    std::size_t overlap = std::min(s.size(), word.size());
    while (overlap > 0 &&
           s.compare(s.size() - overlap, overlap, word, 0, overlap) != 0)
      --overlap;
    s += word.substr(overlap);
  }
  return s.size();
}

inline std::size_t brute_length(word_set words) {
  std::sort(words.begin(), words.end());
  std::size_t shortest = merged_length(words);
  while (std::next_permutation(words.begin(), words.end()))
    shortest = std::min(shortest, merged_length(words));
  return shortest;
}

// The words that occur in no other word, one copy of equal ones.
inline word_set uncontained(word_set words) {
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  word_set kept;
  for (std::size_t i = 0; i < words.size(); ++i) {
    bool inside = false;
    for (std::size_t j = 0; j < words.size() && !inside; ++j)
      inside = j != i && words[j].find(words[i]) != std::string::npos;
    if (!inside) kept.push_back(words[i]);
  }
  return kept;
}

// The longest suffix of `a` that is a prefix of `b`, by direct comparison.
inline std::size_t overlap(const std::string &a, const std::string &b) {
  for (std::size_t k = std::min(a.size(), b.size()); k > 0; --k)
    if (a.compare(a.size() - k, k, b, 0, k) == 0) return k;
  return 0;
}

// The shortest superstring's length: over the uncontained words, the
// total length less the greatest sum of overlaps of consecutive words,
// found by a programme over (set of words placed, last word).
inline std::size_t subset_length(const word_set &words) {
  const word_set w = uncontained(words);
  const std::size_t n = w.size(), full = (std::size_t{1} << n) - 1;
  std::vector<std::vector<std::size_t>> joint(n, std::vector<std::size_t>(n));
  std::size_t total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    total += w[i].size();
    for (std::size_t j = 0; j < n; ++j) joint[i][j] = overlap(w[i], w[j]);
  }
  // saved[mask][last]: the most characters overlaps save, -1 unreachable.
  std::vector<std::vector<long>> saved(full + 1, std::vector<long>(n, -1));
  for (std::size_t i = 0; i < n; ++i) saved[std::size_t{1} << i][i] = 0;
  for (std::size_t mask = 1; mask <= full; ++mask)
    for (std::size_t last = 0; last < n; ++last) {
      if (saved[mask][last] < 0) continue;
      for (std::size_t next = 0; next < n; ++next) {
        if (mask >> next & 1) continue;
        long &to = saved[mask | std::size_t{1} << next][next];
        to = std::max(to,
                      saved[mask][last] + static_cast<long>(joint[last][next]));
      }
    }
  long most = 0;
  for (std::size_t i = 0; i < n; ++i) most = std::max(most, saved[full][i]);
  return total - static_cast<std::size_t>(most);
}

inline std::optional<std::string> brute(const std::string &input) {
  std::string answer;
  for (const auto &words : parse_input(input)) {
    const int n = static_cast<int>(words.size());
    if (n > brute_max_words) return std::nullopt;
    answer +=
        std::to_string(n <= brute_max_permuted_words ? brute_length(words)
                                                     : subset_length(words)) +
        "\n";
  }
  return answer;
}

// One canonical line for one answer line of a case.
inline std::string canonical_line(const word_set &words,
                                  const std::string &line) {
  for (const auto &word : words)
    if (line.find(word) == std::string::npos) return "invalid: lacks " + word;
  return std::to_string(line.size());
}

inline std::string canonical(const std::string & /*solver*/,
                             const std::string &input,
                             const std::string &output) {
  std::istringstream lines(output);
  std::string canon, line;
  for (const auto &words : parse_input(input)) {
    if (!std::getline(lines, line)) {
      canon += "missing answer\n";
      continue;
    }
    canon += canonical_line(words, line) + "\n";
  }
  if (std::getline(lines, line)) canon += "extra output: " + line + "\n";
  if (!output.empty() && output.back() != '\n')
    canon += "no newline at the end\n";
  return canon;
}

} // namespace harness::superstring
