// gen_removal_walk N MODE SEED: a removal sequence of the numbers 1 ... N.
// MODE random: a uniform random order. MODE zigzag: 1 3 5 ... 6 4 2, where
// every removal passes all numbers still present (SEED is then unused).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "removal_walk/kit/problem.hpp"
#include "base/rng.hpp"

int main(int argc, char **argv) {
  const std::string mode = argc == 4 ? argv[2] : "";
  if (mode != "random" && mode != "zigzag") {
    std::fprintf(stderr, "usage: gen_removal_walk N random|zigzag SEED\n");
    return 2;
  }
  const int n = std::atoi(argv[1]);
  harness::rng rng(std::strtoull(argv[3], nullptr, 10));
  const auto numbers = mode == "random"
                           ? harness::removal_walk::random_permutation(rng, n)
                           : harness::removal_walk::zigzag(n);
  std::fputs(harness::removal_walk::format(numbers).c_str(), stdout);
  return 0;
}
