// The floors of segment_chains for bench/floor: the read floor's reading of the
// input, and its method floors (none: no solver of segment_chains has a lean
// loop of its method beside it).
#pragma once

#include <array>

namespace bench_floor::segment_chains {

// The read floor's tokens, in the order of the input format: the segment count,
// then both ends of every segment. Tokens is bench/floor's reader (number(),
// word(), numbers(K), words(K)).
template <class Tokens> void read_input(Tokens &in) {
  in.numbers(2 * in.number());
}

// The method floors: solver, the name of its loop, the loop.
template <class Method> inline constexpr std::array<Method, 0> methods{};

} // namespace bench_floor::segment_chains
