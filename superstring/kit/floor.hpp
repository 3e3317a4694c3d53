// The method floor of shortest_superstring: its method (contained words
// dropped and overlaps found by the prefix function, then the programme
// over subsets with its tie rules) as lean loops over the input text, with
// nothing else (no checks, no streams, no limits). bench/floor runs it as
// `floor --method shortest_superstring`; bench/run times it beside the
// solver and checks that it prints the same bytes.
#pragma once

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// Table entries of the programme, in the solver's two widths: the lengths
// in 32 bits, or, for words of total length at most 32767, the lengths
// less 32768 in 16 bits (none is then 0 and found lengths are negative).
// The table takes no memory advice: huge-page advice made its first
// writes wait while the kernel compacted memory.
struct wide {
  using type = std::int32_t;
  using vec = std::int32_t __attribute__((vector_size(16)));
  static constexpr type none = superstring_detail::none;
  static constexpr std::int32_t bias = 0;
};
struct narrow {
  using type = std::int16_t;
  using vec = std::int16_t __attribute__((vector_size(16)));
  static constexpr type none = 0;
  static constexpr std::int32_t bias = 32768;
};
constexpr std::size_t narrow_total = 32767;

template <class E> typename E::vec at(const typename E::type *p) {
  typename E::vec v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class V> V least(V a, V b) { return a < b ? a : b; }

// The least lane of m.
template <class E> typename E::type lowest(typename E::vec m) {
  if constexpr (sizeof m / sizeof m[0] == 8) {
    m = least(m, __builtin_shufflevector(m, m, 4, 5, 6, 7, 0, 1, 2, 3));
    m = least(m, __builtin_shufflevector(m, m, 2, 3, 0, 1, 6, 7, 4, 5));
    m = least(m, __builtin_shufflevector(m, m, 1, 0, 3, 2, 5, 4, 7, 6));
  } else {
    m = least(m, __builtin_shufflevector(m, m, 2, 3, 0, 1));
    m = least(m, __builtin_shufflevector(m, m, 1, 0, 3, 2));
  }
  return m[0];
}

// One shortest superstring of words, none inside another, with the
// programme's entries in E.
template <class E> std::string order_words(const std::vector<word> &w) {
  using T = typename E::type;
  using V = typename E::vec;
  constexpr std::size_t L = sizeof(V) / sizeof(T);
  const std::size_t n = w.size(), s = n < L ? L : n;
  std::vector<T> into(n * s, 0); // into[j * s + k] = cost k -> j
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t k = 0; k < n; ++k)
      if (k != j)
        into[j * s + k] =
            static_cast<T>(w[j].size() - match(w[j], w[k], false));
  const auto best = std::make_unique_for_overwrite<T[]>(s << n);
  T *b = best.get();
  const V none = V{} + E::none;
  auto clear = [&](T *row) {
    for (std::size_t k = 0; k + L <= s; k += L)
      std::memcpy(row + k, &none, sizeof none);
    std::memcpy(row + s - L, &none, sizeof none);
  };
  clear(b);
  for (std::uint32_t mask = 1; mask < 1u << n; ++mask) {
    T *row = b + mask * s;
    clear(row);
    for (std::uint32_t js = mask; js != 0; js &= js - 1) {
      const int j = std::countr_zero(js);
      const std::uint32_t prev = mask & ~(1u << j);
      const T *c = &into[j * s], *r = b + prev * s;
      const T v = prev ? E::none : T(std::int32_t(w[j].size()) - E::bias);
      V m = V{} + v;
      for (std::size_t k = 0; k + L <= s; k += L)
        m = least(m, at<E>(c + k) + at<E>(r + k));
      m = least(m, at<E>(c + s - L) + at<E>(r + s - L));
      row[j] = lowest<E>(m);
    }
  }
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

// The programme on two-byte entries where they hold it.
inline std::string order_words(const std::vector<word> &w) {
  std::size_t total = 0;
  for (word x : w) total += x.size();
  return total <= narrow_total ? order_words<narrow>(w) : order_words<wide>(w);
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
