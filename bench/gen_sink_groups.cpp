// gen_sink_groups MODE N M SEED: a named relation for the sink group
// counters. MODE random: N distinct names and M relations between names
// drawn uniformly. MODE chain: N distinct names and M relations linking
// them one after another in a shuffled order (M < N), so that the first
// depth-first pass runs M items deep. MODE cycle: the same with M = N, the
// last relation closing the chain into one cycle through every item.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness/rng.hpp"

namespace {

// Distinct names of eight letters: the base-26 digits of 26^7 + k, with a
// fixed random permutation of the letters so names do not sort by k.
std::string name_of(long long k, const std::string &letters) {
  std::string name(8, 'a');
  long long value = 8031810176LL + k; // 26^7
  for (int i = 7; i >= 0; --i, value /= 26) name[i] = letters[value % 26];
  return name;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: gen_sink_groups random|chain|cycle N M SEED\n");
    return 2;
  }
  std::string mode = argv[1];
  long long n = std::atoll(argv[2]), m = std::atoll(argv[3]);
  bool cycle = mode == "cycle", chain = mode == "chain" || cycle;
  if ((!chain && mode != "random") || n < 1 || m < 0 ||
      (chain && m > n - !cycle) || (cycle && m != n)) {
    std::fprintf(stderr, "gen_sink_groups: bad arguments\n");
    return 2;
  }
  harness::rng rng(std::strtoull(argv[4], nullptr, 10));
  std::string letters = "abcdefghijklmnopqrstuvwxyz";
  std::vector<char> shuffled(letters.begin(), letters.end());
  rng.shuffle(shuffled);
  letters.assign(shuffled.begin(), shuffled.end());

  std::vector<std::string> names(n);
  for (long long k = 0; k < n; ++k) names[k] = name_of(k, letters);
  std::printf("%lld %lld\n", n, m);
  for (const auto &name : names) std::printf("%s\n", name.c_str());

  std::vector<int> path;
  if (chain) {
    for (int k = 0; k < n; ++k) path.push_back(k);
    rng.shuffle(path);
  }
  for (long long j = 0; j < m; ++j) {
    long long a = chain ? path[j] : rng.below(static_cast<int>(n));
    long long b = chain ? path[(j + 1) % n] : rng.below(static_cast<int>(n));
    std::printf("%s %s\n", names[a].c_str(), names[b].c_str());
  }
  return 0;
}
