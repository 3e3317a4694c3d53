// Residues modulo an odd prime below 2^30, held in Montgomery form with
// radix R = 2^32 and reduced lazily: the stored word a stands for the
// residue x with a = x * R (mod p) and is only kept below 2p. Addition costs
// one subtraction and one sign test; the full reduction happens only when a
// value is built from an integer, read out or compared.
//
// The type is exactly one 32-bit word; a zero-filled word is the residue 0.
#pragma once

#include <cstdint>

template <std::uint32_t Mod> class LazyMontgomeryModInt {
  static_assert(Mod % 2 == 1 && Mod < (1u << 30),
                "2 * Mod must fit a signed 32-bit word");

  // Inverse of Mod modulo 2^32 by Newton's iteration (each step doubles the
  // number of correct low bits; Mod itself is right in the lowest 3).
  static constexpr std::uint32_t inverse() {
    std::uint32_t x = Mod;
    for (int i = 0; i < 4; ++i) x *= 2 - Mod * x;
    return x;
  }

public:
  static constexpr std::uint32_t mod = Mod;
  static constexpr std::uint32_t mod2 = 2 * Mod;
  static constexpr std::uint32_t r = inverse();
  static constexpr std::uint32_t neg_r = 0u - r;
  static constexpr std::uint32_t n2 = static_cast<std::uint32_t>(
      (0ull - static_cast<std::uint64_t>(Mod)) % Mod); // R^2 = 2^64 mod p
  static_assert(r * Mod == 1);

  // x * R^-1 mod p, for x < p * 2^32; the result lies in [0, 2p), and in
  // [0, p] when x < 2p.
  static constexpr std::uint32_t reduce(std::uint64_t x) {
    const std::uint32_t m = static_cast<std::uint32_t>(x) * neg_r;
    return static_cast<std::uint32_t>(
        (x + static_cast<std::uint64_t>(m) * Mod) >> 32);
  }

  constexpr LazyMontgomeryModInt() = default;

  // Any signed 64-bit value; 0 is stored as p, not 0.
  constexpr LazyMontgomeryModInt(std::int64_t b)
      : a(reduce(static_cast<std::uint64_t>(b % static_cast<std::int64_t>(Mod) +
                                            Mod) *
                 n2)) {}

  // A value with the given stored word (below 2p).
  static constexpr LazyMontgomeryModInt from_word(std::uint32_t word) {
    LazyMontgomeryModInt v;
    v.a = word;
    return v;
  }
  constexpr std::uint32_t word() const { return a; }

  constexpr LazyMontgomeryModInt &operator+=(const LazyMontgomeryModInt &b) {
    // a + b.a < 4p wraps nowhere in 32 unsigned bits; read as signed, the
    // difference lies in [-2p, 2p).
    std::int32_t t = static_cast<std::int32_t>(a + b.a - mod2);
    if (t < 0) t += static_cast<std::int32_t>(mod2);
    a = static_cast<std::uint32_t>(t);
    return *this;
  }

  constexpr bool operator==(const LazyMontgomeryModInt &b) const {
    return (a >= Mod ? a - Mod : a) == (b.a >= Mod ? b.a - Mod : b.a);
  }
  constexpr bool operator!=(const LazyMontgomeryModInt &b) const {
    return !(*this == b);
  }

  // The residue in [0, p).
  constexpr std::uint32_t val() const {
    const std::uint32_t t = reduce(a);
    return t >= Mod ? t - Mod : t;
  }

private:
  std::uint32_t a = 0;
};
