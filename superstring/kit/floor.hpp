// The method floor of shortest_superstring: its method (contained words
// dropped and overlaps found by the prefix function, then the programme
// over subsets with its tie rules) as lean loops over the input text, with
// nothing else (no checks, no streams, no limits). bench/floor runs it as
// `floor --method shortest_superstring`; bench/run times it beside the
// solver and checks that it prints the same bytes. At the end, for
// bench/floor: the read floor's reading of the input and the list of the
// method floors.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#if defined(MAP_POPULATE) && defined(MAP_ANONYMOUS)
#define FLOOR_POPULATE 1
#endif
#endif

// The programme built for AVX2, SSE4.1 and any x86-64, as the solver's.
#if defined(__x86_64__) && defined(__linux__) && defined(__has_attribute) && \
    !defined(__clang__)
#if __has_attribute(target_clones)
#define FLOOR_CLONES                                                           \
  __attribute__((target_clones("avx2", "sse4.1", "default")))
#endif
#endif
#ifndef FLOOR_CLONES
#define FLOOR_CLONES
#endif

namespace bench_floor {

namespace superstring_detail {

using word = std::string_view;
constexpr std::int32_t none = 1'000'000'000;

// Prefix function of w.
inline std::vector<std::int32_t> borders(word w) {
  std::vector<std::int32_t> p(w.size(), 0);
  for (std::size_t i = 1; i < w.size(); ++i) {
    std::int32_t j = p[i - 1];
    while (j > 0 && w[j] != w[i]) j = p[j - 1];
    p[i] = j + (w[j] == w[i]);
  }
  return p;
}

// The prefix function of pattern, separator, text at the end of text: the
// longest prefix of pattern ending there, or the whole pattern once seen
// when `stop` (the separator stops every border at the pattern's length).
inline std::size_t match(word pattern, word text, bool stop) {
  const std::vector<std::int32_t> p = borders(pattern);
  std::size_t j = 0;
  for (char c : text) {
    if (j == pattern.size()) j = p[j - 1];
    while (j > 0 && pattern[j] != c) j = p[j - 1];
    if (pattern[j] == c && ++j == pattern.size() && stop) return j;
  }
  return j;
}

inline bool inside(word a, word b) {
  return a.size() <= b.size() && match(a, b, true) == a.size();
}

// The scan from the last word down, again from the new last word after
// each erasure.
inline void drop_contained(std::vector<word> &words) {
  for (std::size_t j = words.size(); j-- > 0;)
    for (std::size_t i = 0; i < words.size(); ++i)
      if (i != j && inside(words[j], words[i])) {
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(j));
        j = words.size();
        break;
      }
}

// Uninitialised 32-bit entries, without huge-page advice (it made the
// first writes wait while the kernel compacted memory): an anonymous
// mapping faulted in by the call that maps it where MAP_POPULATE exists,
// as the solver's table is, else from the allocator.
struct table {
  explicit table(std::size_t entries) : bytes(entries * 4) {
#if defined(FLOOR_POPULATE)
    void *block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
#else
    void *block = std::malloc(bytes);
    if (block == nullptr) throw std::bad_alloc();
#endif
    data = static_cast<std::int32_t *>(block);
  }
  ~table() {
#if defined(FLOOR_POPULATE)
    munmap(data, bytes);
#else
    std::free(data);
#endif
  }
  table(const table &) = delete;
  table &operator=(const table &) = delete;
  std::size_t bytes;
  std::int32_t *data;
};

using v4 = std::int32_t __attribute__((vector_size(16)));

inline v4 at4(const std::int32_t *p) {
  v4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline v4 least(v4 a, v4 b) { return a < b ? a : b; }

// The least lane of m.
inline std::int32_t lowest(v4 m) {
  m = least(m, __builtin_shufflevector(m, m, 2, 3, 0, 1));
  m = least(m, __builtin_shufflevector(m, m, 1, 0, 3, 2));
  return m[0];
}

// The programme: b[mask * s + j] for every mask, in rows of s >= 4
// entries, into[j * s + k] being the cost of word j after word k.
FLOOR_CLONES inline void fill(std::int32_t *b, const std::int32_t *into,
                              const std::vector<word> &w, std::size_t s) {
  const std::size_t n = w.size();
  const v4 no = v4{} + none;
  auto clear = [&](std::int32_t *row) {
    for (std::size_t k = 0; k + 4 <= s; k += 4)
      std::memcpy(row + k, &no, sizeof no);
    std::memcpy(row + s - 4, &no, sizeof no);
  };
  clear(b);
  for (std::uint32_t mask = 1; mask < 1u << n; ++mask) {
    std::int32_t *row = b + mask * s;
    clear(row);
    for (std::uint32_t js = mask; js != 0; js &= js - 1) {
      const int j = std::countr_zero(js);
      const std::uint32_t prev = mask & ~(1u << j);
      const std::int32_t *c = into + j * s, *r = b + prev * s;
      v4 m = v4{} + (prev ? none : std::int32_t(w[j].size()));
      for (std::size_t k = 0; k + 4 <= s; k += 4)
        m = least(m, at4(c + k) + at4(r + k));
      m = least(m, at4(c + s - 4) + at4(r + s - 4));
      row[j] = lowest(m);
    }
  }
}

// One shortest superstring of words, none inside another.
inline std::string order_words(const std::vector<word> &w) {
  const std::size_t n = w.size(), s = n < 4 ? 4 : n;
  std::vector<std::int32_t> into(n * s, 0); // into[j * s + k] = cost k -> j
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t k = 0; k < n; ++k)
      if (k != j)
        into[j * s + k] =
            static_cast<std::int32_t>(w[j].size() - match(w[j], w[k], false));
  table best(s << n);
  std::int32_t *b = best.data;
  fill(b, into.data(), w, s);
  // The last word: the lowest index among the minima; each word before it
  // the highest index that reaches the entry.
  const std::uint32_t full = (1u << n) - 1;
  std::size_t cur = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (b[full * s + i] < b[full * s + cur]) cur = i;
  std::string out(w[cur]);
  for (std::uint32_t mask = full; mask != (1u << cur);) {
    const std::uint32_t prev = mask & ~(1u << cur);
    std::size_t k = n - 1;
    while (!(prev >> k & 1) ||
           into[cur * s + k] + b[prev * s + k] != b[mask * s + cur])
      --k;
    // Word k comes before word cur, and out starts with word cur: word k
    // adds what comes before their overlap.
    const std::size_t add = static_cast<std::size_t>(into[cur * s + k]);
    out.insert(0, w[k].substr(0, w[k].size() - (w[cur].size() - add)));
    mask = prev;
    cur = k;
  }
  return out;
}

} // namespace superstring_detail

// The answer of shortest_superstring to input, byte for byte: per test
// case one shortest superstring and a newline.
inline std::string superstring_floor(const std::string &input) {
  const char *at = input.data(), *end = at + input.size();
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  auto next = [&] {
    while (at < end && space(*at)) ++at;
    const char *from = at;
    while (at < end && !space(*at)) ++at;
    return superstring_detail::word(from, static_cast<std::size_t>(at - from));
  };
  auto count = [&] {
    const superstring_detail::word text = next();
    std::size_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  std::string out;
  for (std::size_t cases = count(); cases > 0; --cases) {
    std::vector<superstring_detail::word> words(count());
    for (auto &w : words) w = next();
    superstring_detail::drop_contained(words);
    out += superstring_detail::order_words(words);
    out += '\n';
  }
  return out;
}

} // namespace bench_floor

namespace bench_floor::superstring {

// The read floor's tokens, in the order of the input format: the case
// count, then per case the word count and the words. Tokens is
// bench/floor's reader (number(), word(), numbers(K), words(K)).
template <class Tokens> void read_input(Tokens &in) {
  for (auto cases = in.number(); cases > 0; --cases) in.words(in.number());
}

// The method floors: solver, the name of its loop, the loop.
template <class Method>
inline constexpr std::array<Method, 1> methods{{
    {"shortest_superstring", "superstring_floor", superstring_floor},
}};

} // namespace bench_floor::superstring
