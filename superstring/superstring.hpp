// Shortest common superstring of a word set: words found inside others are
// dropped, overlaps come from the prefix function, and a dynamic programme
// over subsets of the remaining words orders them.
//
// The prefix function runs over "first, separator, second" where the
// separator is a symbol that equals no character, so containment and
// overlaps are right for words made of any bytes ('#' included).
//
// The subset table takes no advice on its memory. Advised onto transparent
// huge pages (madvise), its first writes waited, on kernels whose defrag
// setting compacts memory for advised regions, while the kernel compacted
// memory to find them: a few runs of a series took several times the
// median. Plain pages fault once per 4 KiB, but never wait so; two-byte
// entries, where the words' total length allows them, halve those faults.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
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

// Entries of the subset table, in one of two widths. Every length the
// programme finds, and every sum of a cost and a found length that it
// forms, is at most the total length of the words.

// Four-byte entries holding the lengths themselves: for any words.
struct wide_entries {
  using type = std::int32_t;
  // Four entries at once: GCC's vector extension, which the compiler turns
  // into SSE2 code at -O2 on any x86-64 (no -march needed), and into plain
  // code elsewhere.
  using vec = std::int32_t __attribute__((vector_size(16)));
  static constexpr type none = no_string;
  static type of(std::int32_t length) { return length; }
};

// Total length of the words up to which narrow_entries hold the programme.
inline constexpr std::int64_t narrow_total = 32767;

// Two-byte entries for words of total length at most narrow_total: a
// length is stored less 32768, so that "no string yet" (32768) is 0, found
// lengths are negative and signed order is the order of lengths. Costs
// stay as they are (0..32767), so every sum of a cost and an entry lies in
// -32767..32767. Half the bytes of wide_entries, eight to a vector.
struct narrow_entries {
  using type = std::int16_t;
  using vec = std::int16_t __attribute__((vector_size(16)));
  static constexpr std::int32_t bias = 32768;
  static constexpr type none = 0;
  static type of(std::int32_t length) {
    return static_cast<type>(length - bias);
  }
};

static_assert(narrow_total < narrow_entries::bias);
static_assert(narrow_total <= INT16_MAX);

// Entries per vector.
template <class Entries>
inline constexpr std::size_t lanes = sizeof(typename Entries::vec) /
                                     sizeof(typename Entries::type);

// best[j][mask]: length of the shortest string that holds the words of mask
// and ends with word j, as Entries store it. Stored mask-major, so that the
// scan over the last word but one reads adjacent entries. A row has
// `stride` entries: n, or the scan's vector width when n is smaller, the
// entries past n staying none. Each row is written whole when the
// programme reaches its mask (fill_best), so the table is written once, in
// address order, and is allocated unwritten.
template <class Entries> class subset_table {
public:
  using entry = typename Entries::type;

  explicit subset_table(int n)
      : stride_(std::max(static_cast<std::size_t>(n), lanes<Entries>)),
        entries_(std::make_unique_for_overwrite<entry[]>(stride_ << n)) {}

  std::size_t stride() const { return stride_; }

  entry *row(std::uint32_t mask) { return entries_.get() + mask * stride_; }

  entry &operator()(int j, std::uint32_t mask) {
    return row(mask)[static_cast<std::size_t>(j)];
  }

private:
  std::size_t stride_;
  std::unique_ptr<entry[]> entries_;
};

template <class Entries>
typename Entries::vec load(const typename Entries::type *p) {
  typename Entries::vec v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The lesser of a and b; of two vectors, lane by lane.
template <class T> T smaller(T a, T b) { return a < b ? a : b; }

// The least lane of v, by halving: each step takes the lanewise minimum
// with the lanes swapped in pairs of halves, quarters, eighths.
template <class Entries>
typename Entries::type least_lane(typename Entries::vec v) {
  if constexpr (lanes<Entries> == 8) {
    v = smaller(v, __builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3));
    v = smaller(v, __builtin_shufflevector(v, v, 2, 3, 0, 1, 6, 7, 4, 5));
    v = smaller(v, __builtin_shufflevector(v, v, 1, 0, 3, 2, 5, 4, 7, 6));
  } else {
    static_assert(lanes<Entries> == 4);
    v = smaller(v, __builtin_shufflevector(v, v, 2, 3, 0, 1));
    v = smaller(v, __builtin_shufflevector(v, v, 1, 0, 3, 2));
  }
  return v[0];
}

// The least of value and cost[k] + before[k] over k < stride, stride being
// at least one vector: the scan over the last word but one. It runs over
// every k, a vector at a time; where stride is not a multiple of the
// vector width, the last vector's entries are scanned once more (a minimum
// may see an entry twice). The words outside the mask change nothing:
// their entries in before are none, and no sum with them is below it.
template <class Entries>
typename Entries::type least_sum(const typename Entries::type *cost,
                                 const typename Entries::type *before,
                                 std::size_t stride,
                                 typename Entries::type value) {
  constexpr std::size_t width = lanes<Entries>;
  using vec = typename Entries::vec;
  vec least = vec{} + value;
  auto take = [&](std::size_t k) {
    least = smaller(least, load<Entries>(cost + k) + load<Entries>(before + k));
  };
  std::size_t k = 0;
  for (; k + width <= stride; k += width) take(k);
  if (k < stride) take(stride - width);
  return least_lane<Entries>(least);
}

// Sets the `stride` entries at row to none, stride being at least one
// vector: a vector at a time, the last one overlapping the one before
// where stride is not a multiple of the vector width.
template <class Entries>
void clear_row(typename Entries::type *row, std::size_t stride) {
  constexpr std::size_t width = lanes<Entries>;
  const typename Entries::vec none = typename Entries::vec{} + Entries::none;
  std::size_t k = 0;
  for (; k + width <= stride; k += width)
    std::memcpy(row + k, &none, sizeof none);
  if (k < stride) std::memcpy(row + stride - width, &none, sizeof none);
}

// Fills best for every mask in increasing order: best[j][mask] is the
// least addCost[k][j] + best[k][mask without j] over the words k of mask,
// starting from length(word j) for mask = {j} and from none for the
// others. k = j never gives less (best[j][mask without j] is none).
template <class Entries>
void fill_best(subset_table<Entries> &best,
               const std::vector<std::vector<std::int32_t>> &addCost,
               const std::vector<std::string> &words) {
  using entry = typename Entries::type;
  const int n = static_cast<int>(words.size());
  const std::size_t stride = best.stride();
  // into[j * stride + k] = addCost[k][j], so the scan over k reads one
  // row; its padding is 0, beside before's none.
  std::vector<entry> into(static_cast<std::size_t>(n) * stride, 0);
  for (int j = 0; j < n; ++j)
    for (int k = 0; k < n; ++k)
      into[j * stride + k] = static_cast<entry>(addCost[k][j]);
  clear_row<Entries>(best.row(0), stride);
  const std::uint32_t full = (1u << n) - 1;
  for (std::uint32_t mask = 1; mask <= full; ++mask) {
    entry *out = best.row(mask);
    clear_row<Entries>(out, stride);
    for (std::uint32_t js = mask; js != 0; js &= js - 1) {
      const int j = std::countr_zero(js);
      const std::uint32_t prev = mask & ~(1u << j);
      const entry start =
          prev == 0 ? Entries::of(static_cast<std::int32_t>(words[j].size()))
                    : Entries::none;
      out[j] =
          least_sum<Entries>(&into[j * stride], best.row(prev), stride, start);
    }
  }
}

// Word indices of the answer from first to last. The last word is the
// lowest index among the minima; each predecessor is the highest index
// that reaches the entry. Entries of both widths compare and add as the
// lengths do (narrow ones less the same bias on both sides; none plus a
// cost matches no found length).
template <class Entries>
std::vector<int>
word_order(subset_table<Entries> &best,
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

// The word order of the answer, by the programme on Entries.
template <class Entries>
std::vector<int> order_by(const std::vector<std::vector<std::int32_t>> &addCost,
                          const std::vector<std::string> &words) {
  const int n = static_cast<int>(words.size());
  subset_table<Entries> best(n);
  fill_best(best, addCost, words);
  return word_order(best, addCost, n);
}

inline std::int64_t total_length(const std::vector<std::string> &words) {
  std::int64_t total = 0;
  for (const auto &word : words)
    total += static_cast<std::int64_t>(word.size());
  return total;
}

// The answer from its word order.
inline std::string joined(const std::vector<std::string> &words,
                          const std::vector<std::vector<std::int32_t>> &addCost,
                          const std::vector<int> &order) {
  std::string answer = words[order[0]];
  for (std::size_t p = 1; p < order.size(); ++p) {
    const std::string &word = words[order[p]];
    answer.append(word, word.size() - addCost[order[p - 1]][order[p]]);
  }
  return answer;
}

// One shortest superstring of words, which must be 1..max_words words none
// of which occurs in another, of total length at most max_total_length.
// The programme runs on two-byte entries where they hold it.
inline std::string shortest_superstring(const std::vector<std::string> &words) {
  const auto addCost = add_costs(words);
  const bool narrow = total_length(words) <= narrow_total;
  return joined(words, addCost,
                narrow ? order_by<narrow_entries>(addCost, words)
                       : order_by<wide_entries>(addCost, words));
}

} // namespace superstring
