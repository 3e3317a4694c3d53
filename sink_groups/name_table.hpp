// The item index of each name: a hash index over the listed names, built
// once after all names are listed.
//
// Contract: add the n names in list order, call build once, then find any
// name. A name listed more than once keeps its latest item; a name that is
// not listed is item 0. The answers are those of an ordered dictionary
// filled in list order, whatever the key; only the cost differs.
//
// Why it is fast: the index is one array of 16-byte slots (open
// addressing, linear probing, at most half full), each holding a name's
// first eight bytes and its length beside its item. A look-up hashes the
// name once and compares slots without leaving the array; only a name
// longer than eight bytes reads the rest of the listed name, which sits in
// one buffer with all the others. Expected O(1) per look-up, about one
// cache miss, for any names.
//
// Why the hash is keyed: the names come from the input, and under a fixed
// hash anyone can list names that all start at one slot, which makes each
// look-up walk all of them (quadratic time; sink_groups/kit/bench_gen.cpp
// crafts such names for a fixed hash of this layout, bench input
// sink_groups_crafted_m100k). Each table draws a 256-bit key from
// getrandom, and the key enters every step: h starts as the length ^ k0;
// each 8-byte word w (the last one zero-padded) makes h the folded product
// of w ^ k1 and h ^ k2; the result is the folded product of h ^ k0 and k3.
// The folded product of a and b is the high half of the 128-bit a * b
// xored with its low half, so every bit of both reaches the slot bits, and
// which names collide depends on the key, not only on the names. One
// product per word keeps it as cheap as a fixed hash (bench input
// sink_groups_random_1m_fixed). No output depends on the key. Should
// getrandom fail, the key comes from the clock, the process id and an
// address that moves between runs.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <sys/random.h>
#include <unistd.h>

namespace sink_groups {

// The 256-bit key of a table's hash.
struct hash_key {
  std::uint64_t k0, k1, k2, k3;

  // A key from the system's random source, or, where that fails, from
  // values that differ between runs.
  static hash_key random() {
    hash_key key{};
    if (getrandom(&key, sizeof key, 0) == static_cast<ssize_t>(sizeof key))
      return key;
    const auto now = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const auto here =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&key));
    const auto pid = static_cast<std::uint64_t>(getpid());
    return {mix(now ^ pid), mix(here + now), mix(here ^ (pid << 32) ^ ~now),
            mix(here - now)};
  }

private:
  // splitmix64's finaliser, so that close inputs give unrelated keys.
  static std::uint64_t mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
  }
};

// The high half of the 128-bit product a * b xored with its low half.
inline std::uint64_t folded_product(std::uint64_t a, std::uint64_t b) {
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return static_cast<std::uint64_t>(p) ^ static_cast<std::uint64_t>(p >> 64);
}

// The keyed hash of `s` (see the top of this file).
inline std::uint64_t keyed_hash(std::string_view s, const hash_key &key) {
  std::uint64_t h = s.size() ^ key.k0;
  for (std::size_t i = 0; i < s.size(); i += 8) {
    const std::size_t rest = s.size() - i;
    std::uint64_t word = 0;
    std::memcpy(&word, s.data() + i, rest < 8 ? rest : 8);
    h = folded_product(word ^ key.k1, h ^ key.k2);
  }
  return folded_product(h ^ key.k0, key.k3);
}

class name_table {
public:
  // A table whose hash key is drawn at random.
  name_table() : name_table(hash_key::random()) {}
  // A table with the given key (the answers do not depend on it).
  explicit name_table(hash_key key) : key_(key) {}

  // Lists the name of the next item (items are numbered in list order).
  void add(std::string_view name) {
    names_.append(name);
    start_.push_back(names_.size());
  }

  // Builds the index; call once, after the last add.
  void build() {
    const std::size_t n = start_.size() - 1;
    std::size_t capacity = 16;
    while (capacity < 2 * n) capacity *= 2;
    mask_ = capacity - 1;
    slots_.assign(capacity, slot{0, 0, empty});
    for (std::size_t i = 0; i < n; ++i) {
      const std::string_view s = name(i);
      slot &at = slots_[probe(s, hash(s))];
      at = {prefix_of(s), static_cast<std::uint32_t>(s.size()),
            static_cast<std::int32_t>(i)}; // a later item wins
    }
  }

  // The item of `s`; 0 when it is not listed.
  int find(std::string_view s) const { return find(s, hash(s)); }

  // The same in two steps, for look-ups in batches: key(s) starts loading
  // the slot where the search for `s` begins, and find(s, key(s)) reads
  // it. Keys taken for several names before their finds overlap the
  // memory latency of the look-ups.
  std::uint64_t key(std::string_view s) const {
    const std::uint64_t h = hash(s);
    __builtin_prefetch(&slots_[h & mask_]);
    return h;
  }
  int find(std::string_view s, std::uint64_t key) const {
    const slot &at = slots_[probe(s, key)];
    return at.item == empty ? 0 : at.item;
  }

private:
  struct slot {
    std::uint64_t prefix; // the first eight bytes, zero-padded
    std::uint32_t length; // the name length, cut to 32 bits
    std::int32_t item;    // `empty` for a free slot
  };
  static constexpr std::int32_t empty = -1;

  static std::uint64_t prefix_of(std::string_view s) {
    std::uint64_t prefix = 0;
    if (!s.empty()) std::memcpy(&prefix, s.data(), s.size() < 8 ? s.size() : 8);
    return prefix;
  }

  std::uint64_t hash(std::string_view s) const { return keyed_hash(s, key_); }

  // The slot that holds `s`, or the free slot where it would go.
  std::size_t probe(std::string_view s, std::uint64_t h) const {
    const std::uint64_t prefix = prefix_of(s);
    const auto length = static_cast<std::uint32_t>(s.size());
    for (std::size_t k = h & mask_;; k = (k + 1) & mask_) {
      const slot &at = slots_[k];
      if (at.item == empty) return k;
      if (at.prefix == prefix && at.length == length &&
          (s.size() <= 8 || name(static_cast<std::size_t>(at.item)) == s))
        return k;
    }
  }

  std::string_view name(std::size_t item) const {
    const std::size_t from = start_[item];
    return std::string_view(names_).substr(from, start_[item + 1] - from);
  }

  hash_key key_;
  std::string names_; // all names, in list order
  std::vector<std::size_t> start_{
      0};                   // name i is names_[start_[i], start_[i+1])
  std::vector<slot> slots_; // the index, `mask_ + 1` slots
  std::size_t mask_ = 0;
};

} // namespace sink_groups
