// The floors of sink_groups for bench/floor: the read floor's reading of the
// input, and its method floors (none: no solver of sink_groups has a lean loop
// of its method beside it).
#pragma once

#include <array>

namespace bench_floor::sink_groups {

// The read floor's tokens, in the order of the input format: the item and
// relation counts, the item names, then the two names of every relation. Tokens
// is bench/floor's reader (number(), word(), numbers(K), words(K)).
template <class Tokens> void read_input(Tokens &in) {
  const auto n = in.number(), m = in.number();
  in.words(n);
  in.words(2 * m);
}

// The method floors: solver, the name of its loop, the loop.
template <class Method> inline constexpr std::array<Method, 0> methods{};

} // namespace bench_floor::sink_groups
