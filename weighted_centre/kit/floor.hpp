// The floors of weighted_centre for bench/floor: the read floor's reading of
// the input, and its method floors (none: no solver of weighted_centre has a
// lean loop of its method beside it).
#pragma once

#include <array>

namespace bench_floor::weighted_centre {

// The read floor's tokens, in the order of the input format: the point count,
// then the weights and the coordinate pairs, three numbers per point. Tokens is
// bench/floor's reader (number(), word(), numbers(K), words(K)).
template <class Tokens> void read_input(Tokens &in) {
  in.numbers(3 * in.number());
}

// The method floors: solver, the name of its loop, the loop.
template <class Method> inline constexpr std::array<Method, 0> methods{};

} // namespace bench_floor::weighted_centre
