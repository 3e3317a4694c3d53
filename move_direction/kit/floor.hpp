// The floors of move_direction for bench/floor: the read floor's reading of the
// input, and its method floors (none: no solver of move_direction has a lean
// loop of its method beside it).
#pragma once

#include <array>

namespace bench_floor::move_direction {

// The read floor's tokens, in the order of the input format: the value count,
// then the values and the given sequence of positions, two numbers per value.
// Tokens is bench/floor's reader (number(), word(), numbers(K), words(K)).
template <class Tokens> void read_input(Tokens &in) {
  in.numbers(2 * in.number());
}

// The method floors: solver, the name of its loop, the loop.
template <class Method> inline constexpr std::array<Method, 0> methods{};

} // namespace bench_floor::move_direction
