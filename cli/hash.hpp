// The hashes the tools key their caches by, written out so that keys stay
// the same across builds and machines: FNV-1a, a byte at a time, for short
// texts, and XXH64 (xxHash's 64-bit hash, 32 bytes a round), for inputs and
// answers of many megabytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace cli {

// 64-bit FNV-1a of `text`, continued from `hash`.
inline std::uint64_t fnv1a(std::string_view text,
                           std::uint64_t hash = 0xcbf29ce484222325ULL) {
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

namespace hash_detail {

inline constexpr std::uint64_t p1 = 0x9E3779B185EBCA87ULL,
                               p2 = 0xC2B2AE3D27D4EB4FULL,
                               p3 = 0x165667B19E3779F9ULL,
                               p4 = 0x85EBCA77C2B2AE63ULL,
                               p5 = 0x27D4EB2F165667C5ULL;

// The little-endian word at `at`, on any machine.
template <class Word> inline Word little(const char *at) {
  Word w = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&w, at, sizeof w);
  } else {
    for (std::size_t i = sizeof w; i-- > 0;)
      w = (w << 8) | static_cast<unsigned char>(at[i]);
  }
  return w;
}

inline std::uint64_t round(std::uint64_t acc, std::uint64_t word) {
  return std::rotl(acc + word * p2, 31) * p1;
}

inline std::uint64_t merge(std::uint64_t acc, std::uint64_t lane) {
  return (acc ^ round(0, lane)) * p1 + p4;
}

} // namespace hash_detail

// XXH64 of `text` with `seed`, as the reference implementation gives it.
inline std::uint64_t xxh64(std::string_view text, std::uint64_t seed = 0) {
  using namespace hash_detail;
  const char *at = text.data(), *end = at + text.size();
  std::uint64_t h;
  if (text.size() >= 32) {
    std::uint64_t v1 = seed + p1 + p2, v2 = seed + p2, v3 = seed,
                  v4 = seed - p1;
    for (; end - at >= 32; at += 32) {
      v1 = round(v1, little<std::uint64_t>(at));
      v2 = round(v2, little<std::uint64_t>(at + 8));
      v3 = round(v3, little<std::uint64_t>(at + 16));
      v4 = round(v4, little<std::uint64_t>(at + 24));
    }
    h = std::rotl(v1, 1) + std::rotl(v2, 7) + std::rotl(v3, 12) +
        std::rotl(v4, 18);
    h = merge(merge(merge(merge(h, v1), v2), v3), v4);
  } else {
    h = seed + p5;
  }
  h += static_cast<std::uint64_t>(text.size());
  for (; end - at >= 8; at += 8)
    h = std::rotl(h ^ round(0, little<std::uint64_t>(at)), 27) * p1 + p4;
  if (end - at >= 4) {
    h = std::rotl(h ^ little<std::uint32_t>(at) * p1, 23) * p2 + p3;
    at += 4;
  }
  for (; at < end; ++at)
    h = std::rotl(h ^ static_cast<unsigned char>(*at) * p5, 11) * p1;
  h = (h ^ (h >> 33)) * p2;
  h = (h ^ (h >> 29)) * p3;
  return h ^ (h >> 32);
}

// The value as 16 lower-case hexadecimal digits.
inline std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx",
                static_cast<unsigned long long>(value));
  return text;
}

} // namespace cli
