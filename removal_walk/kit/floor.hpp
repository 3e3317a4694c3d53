// The floors of removal_walk for bench/floor: the read floor's reading of the
// input, and its method floors (none: no solver of removal_walk has a lean loop
// of its method beside it).
#pragma once

#include <array>

namespace bench_floor::removal_walk {

// The read floor's tokens, in the order of the input format: the count, then
// the removal sequence. Tokens is bench/floor's reader (number(), word(),
// numbers(K), words(K)).
template <class Tokens> void read_input(Tokens &in) { in.numbers(in.number()); }

// The method floors: solver, the name of its loop, the loop.
template <class Method> inline constexpr std::array<Method, 0> methods{};

} // namespace bench_floor::removal_walk
