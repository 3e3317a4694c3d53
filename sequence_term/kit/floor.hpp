// The method floor of sequence_term: its method, a bisection over the
// block counting function, as one lean loop over the input text, with
// nothing else (no checks, no streams). bench/floor runs it as
// `floor --method sequence_term`; bench/run times it beside the solver and
// checks that it prints the same bytes. At the end, for bench/floor: the
// read floor's reading of the input and the list of the method floors.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace bench_floor {

namespace sequence_term_detail {

// Base numbers up to y: per power 2^a, the blocks 2^a * 3^b with a + b
// even, each quotient y / (2^a * 3^b) taken from the row's one before.
inline std::uint64_t count(std::uint64_t y) {
  std::uint64_t sum = 0;
  for (int a = 0; a <= 61; ++a) {
    std::uint64_t t = y >> a;
    if (a % 2 != 0) t /= 3;
    for (; t != 0; t /= 9) sum += t - (t >> 1) - t / 3 + t / 6;
  }
  return sum;
}

// The next decimal integer of [at, end), 0 at the end of the text.
inline std::int64_t number(const char *&at, const char *end) {
  while (at < end && (*at < '0' || *at > '9') && *at != '-') ++at;
  std::int64_t value = 0;
  const auto got = std::from_chars(at, end, value);
  at = got.ptr;
  return value;
}

} // namespace sequence_term_detail

// The answer of sequence_term to input, byte for byte: for each position x
// the x-th term and a newline.
inline std::string sequence_term_floor(const std::string &input) {
  using sequence_term_detail::count;
  const char *at = input.data(), *end = at + input.size();
  std::string out;
  for (auto cases = sequence_term_detail::number(at, end); cases > 0; --cases) {
    const std::int64_t x = sequence_term_detail::number(at, end);
    const auto rank = static_cast<std::uint64_t>(x / 3 + (x % 3 != 0));
    std::int64_t lo = 0, hi = 1000000000000000256;
    while (hi - lo > 1) {
      const std::int64_t mid = (lo + hi) / 2;
      (count(static_cast<std::uint64_t>(mid)) >= rank ? hi : lo) = mid;
    }
    char text[24];
    const auto end_of =
        std::to_chars(text, text + sizeof text, hi * (x % 3 ? x % 3 : 3));
    out.append(text, end_of.ptr);
    out += '\n';
  }
  return out;
}

} // namespace bench_floor

namespace bench_floor::sequence_term {

// The read floor's tokens, in the order of the input format: the case
// count, then one position per case. Tokens is bench/floor's reader
// (number(), word(), numbers(K), words(K)).
template <class Tokens> void read_input(Tokens &in) { in.numbers(in.number()); }

// The method floors: solver, the name of its loop, the loop.
template <class Method>
inline constexpr std::array<Method, 1> methods{{
    {"sequence_term", "sequence_term_floor", sequence_term_floor},
}};

} // namespace bench_floor::sequence_term
