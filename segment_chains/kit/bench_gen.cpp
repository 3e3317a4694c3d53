// gen_segment_chains N MAX_LEFT MAX_LENGTH SEED: N random segments with left
// ends uniform in 1..MAX_LEFT and lengths uniform in 0..MAX_LENGTH.
#include <cstdio>
#include <cstdlib>

#include "base/rng.hpp"

int main(int argc, char **argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: gen_segment_chains N MAX_LEFT MAX_LENGTH SEED\n");
    return 2;
  }
  long long n = std::atoll(argv[1]);
  long long max_left = std::atoll(argv[2]), max_length = std::atoll(argv[3]);
  if (n < 0 || max_left < 1 || max_length < 0 ||
      max_left + max_length > 2147483647LL) {
    std::fprintf(stderr, "gen_segment_chains: bad arguments\n");
    return 2;
  }
  harness::rng rng(std::strtoull(argv[4], nullptr, 10));
  std::printf("%lld\n", n);
  for (long long i = 0; i < n; ++i) {
    long long l = rng.range(1, max_left);
    std::printf("%lld %lld\n", l, l + rng.range(0, max_length));
  }
  return 0;
}
