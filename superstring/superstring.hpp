// Shortest common superstring of a word set: words found inside others are
// dropped, overlaps come from the prefix function, and a dynamic programme
// over subsets of the remaining words orders them.
//
// The prefix function runs over "first, separator, second" where the
// separator is a symbol that equals no character, so containment and
// overlaps are right for words made of any bytes ('#' included).
//
// The subset table takes no huge-page advice. Advised onto transparent
// huge pages (madvise), its first writes waited, on kernels whose defrag
// setting compacts memory for advised regions, while the kernel compacted
// memory to find them: a few runs of a series took several times the
// median. Plain pages never wait so; where the platform can, they are
// faulted in by the one call that maps the table.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#if defined(MAP_POPULATE) && defined(MAP_ANONYMOUS)
#define SUPERSTRING_POPULATE 1
#endif
#endif

// On x86-64 Linux, fill_best is built three times, for AVX2, for SSE4.1
// (whose signed 32-bit minimum is one instruction, against four in SSE2)
// and for any x86-64, and the loader picks the one the processor runs
// (g++ only: clang 14 fails on these clones).
#if defined(__x86_64__) && defined(__linux__) && defined(__has_attribute) && \
    !defined(__clang__)
#if __has_attribute(target_clones)
#define SUPERSTRING_CLONES                                                     \
  __attribute__((target_clones("avx2", "sse4.1", "default")))
#endif
#endif
#ifndef SUPERSTRING_CLONES
#define SUPERSTRING_CLONES
#endif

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

// Storage of a table of 32-bit entries, never advised onto huge pages.
// Where the platform maps memory with MAP_POPULATE, the block is an
// anonymous mapping whose pages the kernel faults in by the one call that
// maps it; elsewhere it comes from the allocator, unwritten.
class table_storage {
public:
  explicit table_storage(std::size_t entries)
      : bytes_(entries * sizeof(std::int32_t)), data_(allocate(bytes_)) {}
  ~table_storage() { release(data_, bytes_); }
  table_storage(const table_storage &) = delete;
  table_storage &operator=(const table_storage &) = delete;

  std::int32_t *data() { return data_; }

private:
  static std::int32_t *allocate(std::size_t bytes) {
#if defined(SUPERSTRING_POPULATE)
    void *block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
#else
    void *block = std::malloc(bytes);
    if (block == nullptr) throw std::bad_alloc();
#endif
    return static_cast<std::int32_t *>(block);
  }

  static void release(std::int32_t *data, std::size_t bytes) {
#if defined(SUPERSTRING_POPULATE)
    munmap(data, bytes);
#else
    (void)bytes;
    std::free(data);
#endif
  }

  std::size_t bytes_;
  std::int32_t *data_;
};

// best[j][mask]: length of the shortest string that holds the words of mask
// and ends with word j. Stored mask-major, so that the scan over the last
// word but one reads adjacent entries. A row has `stride` entries: n, or
// 4 (the scan's vector width) when n is smaller, the entries past n
// staying no_string. Each row is written whole when the programme reaches
// its mask (fill_best), so the table is written once, in address order.
class subset_table {
public:
  explicit subset_table(int n)
      : stride_(std::max<std::size_t>(static_cast<std::size_t>(n), 4)),
        storage_(stride_ << n) {}

  std::size_t stride() const { return stride_; }

  std::int32_t *row(std::uint32_t mask) {
    return storage_.data() + mask * stride_;
  }

  std::int32_t &operator()(int j, std::uint32_t mask) {
    return row(mask)[static_cast<std::size_t>(j)];
  }

private:
  std::size_t stride_;
  table_storage storage_;
};

// Four entries at once: GCC's vector extension, which the compiler turns
// into SSE2 code at -O2 on any x86-64 (no -march needed), and into plain
// code elsewhere.
using vec4 = std::int32_t __attribute__((vector_size(16)));

inline vec4 load4(const std::int32_t *p) {
  vec4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline vec4 min4(vec4 a, vec4 b) { return a < b ? a : b; }

// The least lane of v: the lanewise minimum with the halves swapped, then
// with the lanes of each half swapped.
inline std::int32_t least_lane(vec4 v) {
  v = min4(v, __builtin_shufflevector(v, v, 2, 3, 0, 1));
  v = min4(v, __builtin_shufflevector(v, v, 1, 0, 3, 2));
  return v[0];
}

// The least of value and cost[k] + before[k] over k < stride, stride being
// at least 4: the scan over the last word but one. It runs over every k,
// four at a time; where stride is not a multiple of four, the last four
// entries are scanned once more (a minimum may see an entry twice). The
// words outside the mask change nothing: their entries in before are
// no_string, and no sum with them is below it.
inline std::int32_t least_sum(const std::int32_t *cost,
                              const std::int32_t *before, std::size_t stride,
                              std::int32_t value) {
  vec4 least = vec4{} + value;
  std::size_t k = 0;
  for (; k + 4 <= stride; k += 4)
    least = min4(least, load4(cost + k) + load4(before + k));
  if (k < stride)
    least = min4(least, load4(cost + stride - 4) + load4(before + stride - 4));
  return least_lane(least);
}

// Sets the `stride` entries at row to no_string, stride being at least 4:
// four at a time, the last four overlapping the ones before where stride
// is not a multiple of four.
inline void clear_row(std::int32_t *row, std::size_t stride) {
  const vec4 none = vec4{} + no_string;
  std::size_t k = 0;
  for (; k + 4 <= stride; k += 4) std::memcpy(row + k, &none, sizeof none);
  if (k < stride) std::memcpy(row + stride - 4, &none, sizeof none);
}

// Fills best for every mask in increasing order: best[j][mask] is the
// least addCost[k][j] + best[k][mask without j] over the words k of mask,
// starting from length(word j) for mask = {j} and from no_string for the
// others. k = j never gives less (best[j][mask without j] is no_string).
SUPERSTRING_CLONES inline void fill_best(subset_table &best,
                      const std::vector<std::vector<std::int32_t>> &addCost,
                      const std::vector<std::string> &words) {
  const int n = static_cast<int>(words.size());
  const std::size_t stride = best.stride();
  // into[j * stride + k] = addCost[k][j], so the scan over k reads one
  // row; its padding is 0, beside before's no_string.
  std::vector<std::int32_t> into(static_cast<std::size_t>(n) * stride, 0);
  for (int j = 0; j < n; ++j)
    for (int k = 0; k < n; ++k) into[j * stride + k] = addCost[k][j];
  clear_row(best.row(0), stride);
  const std::uint32_t full = (1u << n) - 1;
  for (std::uint32_t mask = 1; mask <= full; ++mask) {
    std::int32_t *out = best.row(mask);
    clear_row(out, stride);
    for (std::uint32_t js = mask; js != 0; js &= js - 1) {
      const int j = std::countr_zero(js);
      const std::uint32_t prev = mask & ~(1u << j);
      const std::int32_t start =
          prev == 0 ? static_cast<std::int32_t>(words[j].size()) : no_string;
      out[j] = least_sum(&into[j * stride], best.row(prev), stride, start);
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
