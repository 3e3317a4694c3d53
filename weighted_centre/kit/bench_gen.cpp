// gen_weighted_centre N SPAN MAX_WEIGHT SEED: N points with weights in
// 0..MAX_WEIGHT and both coordinates in 0..SPAN-1, in the weighted-points
// input format (all weights first, then the coordinate pairs).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/rng.hpp"

int main(int argc, char **argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: gen_weighted_centre N SPAN MAX_WEIGHT SEED\n");
    return 2;
  }
  const std::int64_t n = std::atoll(argv[1]), span = std::atoll(argv[2]);
  const std::int64_t max_weight = std::atoll(argv[3]);
  harness::rng rng(std::strtoull(argv[4], nullptr, 10));
  std::string out = std::to_string(n) + "\n";
  for (std::int64_t i = 0; i < n; ++i)
    out += std::to_string(rng.range(0, max_weight)) + (i + 1 < n ? " " : "\n");
  for (std::int64_t i = 0; i < n; ++i)
    out += std::to_string(rng.range(0, span - 1)) + " " +
           std::to_string(rng.range(0, span - 1)) + "\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}
