// gen_sink_groups MODE N M SEED: a named relation for the sink group
// counters. MODE random: N distinct names and M relations between names
// drawn uniformly. MODE chain: N distinct names and M relations linking
// them one after another in a shuffled order (M < N), so that the first
// depth-first pass runs M items deep. MODE cycle: the same with M = N, the
// last relation closing the chain into one cycle through every item. MODE
// crafted: random relations as in MODE random, over N distinct names of
// eight bytes that the fixed hash of the earlier name table (inverted
// below) sends to slot 0 of any table of up to 2^20 slots, so that its
// look-ups walk every name; a table with an unknown hash key spreads them
// as it spreads random names.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/rng.hpp"

namespace {

// Distinct names of eight letters: the base-26 digits of 26^7 + k, with a
// fixed random permutation of the letters so names do not sort by k.
std::string name_of(long long k, const std::string &letters) {
  std::string name(8, 'a');
  long long value = 8031810176LL + k; // 26^7
  for (int i = 7; i >= 0; --i, value /= 26) name[i] = letters[value % 26];
  return name;
}

// The earlier name table's hash of an eight-byte name (one word w, length
// 8): x = ((9k) ^ w) * k, x ^= x >> 29, x *= k, and the slot is taken from
// the low bits of x ^ (x >> 32). Every step is invertible, so the name
// with hash h is found by running them backwards.
std::uint64_t fixed_hash_preimage(std::uint64_t h) {
  constexpr std::uint64_t k = 0x9e3779b97f4a7c15u;
  std::uint64_t k_inverse = k; // Newton's iteration for k^-1 mod 2^64
  for (int i = 0; i < 6; ++i) k_inverse *= 2 - k * k_inverse;
  std::uint64_t x = h ^ (h >> 32);
  x *= k_inverse;
  x ^= (x >> 29) ^ (x >> 58);
  return (x * k_inverse) ^ (9 * k);
}

// N names whose earlier hash has its low 20 bits zero. A candidate is
// kept when none of its bytes is zero or whitespace (about 5 in 6 are).
std::vector<std::string> crafted_names(long long n, harness::rng &rng) {
  std::vector<std::string> names;
  for (std::uint64_t high = rng.next() >> 20;
       static_cast<long long>(names.size()) < n; ++high) {
    const std::uint64_t word = fixed_hash_preimage(high << 20);
    std::string name(8, '\0');
    std::memcpy(name.data(), &word, 8);
    bool fits = true;
    for (unsigned char c : name) fits = fits && c != 0 && !std::isspace(c);
    if (fits) names.push_back(name);
  }
  return names;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 5) {
    std::fprintf(
        stderr, "usage: gen_sink_groups random|chain|cycle|crafted N M SEED\n");
    return 2;
  }
  std::string mode = argv[1];
  long long n = std::atoll(argv[2]), m = std::atoll(argv[3]);
  bool cycle = mode == "cycle", chain = mode == "chain" || cycle;
  bool crafted = mode == "crafted";
  if ((!chain && !crafted && mode != "random") || n < 1 || m < 0 ||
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
  if (crafted)
    names = crafted_names(n, rng);
  else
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
