// Shortest common superstring of a word set: words found inside others are
// dropped, overlaps come from the prefix function, and a dynamic programme
// over subsets of the remaining words orders them.
//
// The prefix function runs over "first, separator, second" where the
// separator is a symbol that equals no character, so containment and
// overlaps are right for words made of any bytes ('#' included).
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "superstring/limits.hpp"

namespace superstring {

// Entry of `best` that stands for "no string found yet".
inline constexpr std::int32_t no_string = 1'000'000'000;

// Every real length (at most max_total_length) stays below no_string, and
// every sum addCost + best, no_string included, within 32 bits.
static_assert(max_total_length < no_string);
static_assert(max_total_length + no_string <= INT32_MAX);

// Prefix function of the sequence first, separator, second (length
// |first| + 1 + |second|): entry i is the length of the longest proper
// prefix of positions 0..i that is also a suffix of them. The separator
// equals no character, so no such border reaches across it.
inline std::vector<std::int32_t> pi(const std::string &first,
                                    const std::string &second) {
  const std::size_t sep = first.size();
  const std::size_t length = sep + 1 + second.size();
  // Characters as 0..255, the separator as -1.
  auto at = [&](std::size_t p) -> int {
    if (p < sep) return static_cast<unsigned char>(first[p]);
    if (p == sep) return -1;
    return static_cast<unsigned char>(second[p - sep - 1]);
  };
  std::vector<std::int32_t> p(length, 0);
  for (std::size_t i = 1; i < length; ++i) {
    const int c = at(i);
    std::int32_t j = p[i - 1];
    while (j > 0 && at(j) != c) j = p[j - 1];
    if (at(j) == c) ++j;
    p[i] = j;
  }
  return p;
}

// True when a occurs in b as a contiguous substring.
inline bool contains(const std::string &a, const std::string &b) {
  if (a.size() > b.size()) return false;
  const std::vector<std::int32_t> p = pi(a, b);
  const auto whole = static_cast<std::int32_t>(a.size());
  return std::find(p.begin() + a.size() + 1, p.end(), whole) != p.end();
}

// Length of the longest suffix of a that is also a prefix of b.
inline std::int32_t getCommon(const std::string &a, const std::string &b) {
  return pi(b, a).back();
}

// True when words[j] occurs in some other word of the set.
inline bool inside_another(const std::vector<std::string> &words,
                           std::size_t j) {
  for (std::size_t i = 0; i < words.size(); ++i)
    if (i != j && contains(words[j], words[i])) return true;
  return false;
}

// Erases every word that occurs in another: scans from the last word down
// and starts again from the new last word after each erasure, so of equal
// words the first in input order stays; the others keep their order.
// A word found inside nothing stays inside nothing (erasing only removes
// containers), so once one scan has passed more than `limit` such words,
// more than `limit` are sure to be left: then it stops and returns false.
inline bool drop_contained(std::vector<std::string> &words, std::size_t limit) {
  for (;;) {
    std::size_t passed = 0;
    bool erased = false;
    for (std::size_t j = words.size(); j-- > 0;) {
      if (inside_another(words, j)) {
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(j));
        erased = true;
        break;
      }
      if (++passed > limit) return false;
    }
    if (!erased) return true;
  }
}

// addCost[j][i]: characters appended when word i follows word j.
inline std::vector<std::vector<std::int32_t>>
add_costs(const std::vector<std::string> &words) {
  const std::size_t n = words.size();
  std::vector<std::vector<std::int32_t>> addCost(
      n, std::vector<std::int32_t>(n, 0));
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t i = 0; i < n; ++i)
      if (i != j)
        addCost[j][i] = static_cast<std::int32_t>(words[i].size()) -
                        getCommon(words[j], words[i]);
  return addCost;
}

// best[j][mask]: length of the shortest string that holds the words of mask
// and ends with word j. Stored mask-major, so that the scan over the last
// word but one reads adjacent entries.
class subset_table {
public:
  explicit subset_table(int n)
      : n_(static_cast<std::size_t>(n)), entries_(n_ << n, no_string) {}

  std::int32_t &operator()(int j, std::uint32_t mask) {
    return entries_[mask * n_ + static_cast<std::size_t>(j)];
  }

private:
  std::size_t n_;
  std::vector<std::int32_t> entries_;
};

// Fills best for every mask in increasing order: best[j][mask] is the
// least addCost[k][j] + best[k][mask without j] over the words k of mask.
// k = j never gives less (best[j][mask without j] is still no_string), so
// only the words of mask without j are tried.
inline void fill_best(subset_table &best,
                      const std::vector<std::vector<std::int32_t>> &addCost,
                      const std::vector<std::string> &words) {
  const int n = static_cast<int>(words.size());
  for (int i = 0; i < n; ++i)
    best(i, 1u << i) = static_cast<std::int32_t>(words[i].size());
  // into[j * n + k] = addCost[k][j], so the scan over k reads one row.
  std::vector<std::int32_t> into(static_cast<std::size_t>(n) * n);
  for (int j = 0; j < n; ++j)
    for (int k = 0; k < n; ++k) into[j * n + k] = addCost[k][j];
  const std::uint32_t full = (1u << n) - 1;
  for (std::uint32_t mask = 1; mask <= full; ++mask) {
    for (std::uint32_t js = mask; js != 0; js &= js - 1) {
      const int j = std::countr_zero(js);
      const std::uint32_t prev = mask & ~(1u << j);
      const std::int32_t *cost = &into[j * n];
      const std::int32_t *before = &best(0, prev);
      std::int32_t value = best(j, mask);
      for (std::uint32_t ks = prev; ks != 0; ks &= ks - 1) {
        const int k = std::countr_zero(ks);
        value = std::min(value, cost[k] + before[k]);
      }
      best(j, mask) = value;
    }
  }
}

// Word indices of the answer from first to last. The last word is the
// lowest index among the minima; each predecessor is the highest index
// that reaches the entry.
inline std::vector<int>
word_order(subset_table &best,
           const std::vector<std::vector<std::int32_t>> &addCost, int n) {
  const std::uint32_t full = (1u << n) - 1;
  int last = 0;
  for (int i = 1; i < n; ++i)
    if (best(i, full) < best(last, full)) last = i;
  std::vector<int> order{last};
  for (std::uint32_t mask = full; static_cast<int>(order.size()) < n;) {
    const int cur = order.back();
    const std::uint32_t prev = mask & ~(1u << cur);
    int pick = -1;
    for (int k = n - 1; k >= 0 && pick < 0; --k)
      if ((mask >> k & 1) && addCost[k][cur] + best(k, prev) == best(cur, mask))
        pick = k;
    assert(pick >= 0);
    order.push_back(pick);
    mask = prev;
  }
  std::reverse(order.begin(), order.end());
  return order;
}

// One shortest superstring of words, which must be 1..max_words words none
// of which occurs in another, of total length at most max_total_length.
inline std::string shortest_superstring(const std::vector<std::string> &words) {
  const int n = static_cast<int>(words.size());
  const auto addCost = add_costs(words);
  subset_table best(n);
  fill_best(best, addCost, words);
  const std::vector<int> order = word_order(best, addCost, n);
  std::string answer = words[order[0]];
  for (int p = 1; p < n; ++p) {
    const std::string &word = words[order[p]];
    answer.append(word, word.size() - addCost[order[p - 1]][order[p]]);
  }
  return answer;
}

} // namespace superstring
