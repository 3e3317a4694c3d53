// gen_sequence_term T LO HI SEED: T test cases, each a position drawn
// uniformly from LO..HI, in the sequence-positions input format.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/rng.hpp"

int main(int argc, char **argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: gen_sequence_term T LO HI SEED\n");
    return 2;
  }
  const std::int64_t t = std::atoll(argv[1]);
  const std::int64_t lo = std::atoll(argv[2]), hi = std::atoll(argv[3]);
  harness::rng rng(std::strtoull(argv[4], nullptr, 10));
  std::string out = std::to_string(t) + "\n";
  for (std::int64_t i = 0; i < t; ++i)
    out += std::to_string(rng.range(lo, hi)) + "\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}
