/*
 * Checks the residue type against arithmetic that shares none of its code: plain 64-bit powering
 * turns a stored word back into the residue it stands for, and that is compared with what the type
 * reads out. Chosen words are injected directly, because a residue below p has two valid words, w
 * and w + p, and construction from an integer yields just one of them. The cases share no mutable
 * state, so their order is free.
 */
#include "ships/lazy_montgomery_mod_int.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "ships/limits.hpp"

namespace {

using ModInt = LazyMontgomeryModInt<ships::count_modulus>;
constexpr std::uint32_t p = 1000000007;

// The residue a stored word stands for, computed without Montgomery
// arithmetic: word * R^-1 mod p, with R^-1 = 2^-32 mod p found by powering.
std::uint32_t residue_of_word(std::uint32_t word) {
  auto mul = [](std::uint64_t x, std::uint64_t y) { return x * y % p; };
  std::uint64_t r_mod = (std::uint64_t{1} << 32) % p, inv = 1;
  // As p is prime, the power p - 2 gives the inverse. Factors stay below 2^30, so products fit 64
  // bits.
  for (std::uint64_t e = p - 2, b = r_mod; e; e >>= 1, b = mul(b, b))
    if (e & 1) inv = mul(inv, b);
  return static_cast<std::uint32_t>(mul(word % p, inv));
}

TEST(LazyMontgomeryModInt, ConstantsAndLayout) {
  static_assert(sizeof(ModInt) == 4);
  EXPECT_EQ(ModInt::mod, 1000000007u);
  EXPECT_EQ(ModInt::mod2, 2000000014u);
  EXPECT_EQ(ModInt::r, 2068349879u);
  EXPECT_EQ(ModInt::neg_r, 0x84B77C49u);
  EXPECT_EQ(ModInt::n2, 582344008u);
  EXPECT_EQ(ModInt(1).word(), 294967268u);
  // The constructor reduces p * n2, a positive multiple of p, so the result is p, the one such
  // multiple below 2p.
  EXPECT_EQ(ModInt(0).word(), p); // zero from an integer is stored as p
}

TEST(LazyMontgomeryModInt, ZeroFilledValueIsZero) {
  static ModInt table[3]; // static storage: zero-filled words
  EXPECT_EQ(table[1].word(), 0u);
  EXPECT_EQ(table[1].val(), 0u);
  EXPECT_TRUE(table[1] == ModInt(0));
  EXPECT_FALSE(table[1] != ModInt(0));
  EXPECT_EQ(ModInt().word(), 0u);
}

TEST(LazyMontgomeryModInt, ConstructionFromSigned64) {
  struct Case {
    std::int64_t b;
    std::uint32_t val;
  };
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  const std::int64_t q = p;
  // The remainder keeps the sign of b, hence the added p: 2^63 mod p is 291172004, so min gives p
  // - 291172004 = 708828003.
  const std::vector<Case> cases = {
      {0, 0},
      {1, 1},
      {-1, p - 1},
      {q, 0},
      {-q, 0},
      {q - 1, p - 1},
      {2 * q + 5, 5},
      {-2 * q - 5, p - 5},
      {max, 291172003},
      {min, 708828003},
      {123456789, 123456789},
  };
  for (const auto &c : cases) {
    ModInt x(c.b);
    EXPECT_LT(x.word(), 2 * p) << c.b;
    EXPECT_EQ(x.val(), c.val) << c.b;
    EXPECT_EQ(residue_of_word(x.word()), c.val) << c.b;
  }
}

TEST(LazyMontgomeryModInt, EqualityComparesResidues) {
  struct Case {
    std::uint32_t a, b;
    bool equal;
  };
  const std::vector<Case> cases = {
      {0, p, true},
      {p, 0, true},
      {1, p + 1, true},
      {p - 1, 2 * p - 1, true},
      {2 * p - 1, p - 1, true},
      {0, 1, false},
      {p, p + 1, false},
      {p - 1, p, false},
      {2 * p - 1, 0, false},
  };
  for (const auto &c : cases) {
    auto x = ModInt::from_word(c.a), y = ModInt::from_word(c.b);
    EXPECT_EQ(x == y, c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(x != y, !c.equal) << c.a << " vs " << c.b;
  }
  // Reducing the word p returns p itself, so this needs the final subtraction in val().
  EXPECT_EQ(ModInt::from_word(p).val(), 0u);
}

TEST(LazyMontgomeryModInt, AdditionStaysBelowTwoModuli) {
  // Stored words at the edges of [0, 2p): zeros, values beside p and the
  // largest words, whose sum is just below 4p.
  const std::vector<std::uint32_t> words = {
      0, 1, 294967268, p - 1, p, p + 1, 2 * p - 2, 2 * p - 1, 1u << 30};
  for (auto a : words)
    for (auto b : words) {
      // The largest pair sums to 4p - 2 = 4000000026, still below 2^32; subtracting 2p leaves
      // 2000000012, which fits a signed word.
      ModInt x = ModInt::from_word(a);
      x += ModInt::from_word(b);
      EXPECT_LT(x.word(), 2 * p) << a << " + " << b;
      EXPECT_EQ(x.val(),
                (residue_of_word(a) + std::uint64_t{residue_of_word(b)}) % p)
          << a << " + " << b;
      EXPECT_EQ(x.val(), residue_of_word(x.word()));
    }
}

TEST(LazyMontgomeryModInt, OneAddedModulusTimesIsZero) {
  const ModInt one(1);
  ModInt sum(0);
  // About 10^9 lazy additions without a full reduction in between, so a drifting word would show.
  for (std::uint32_t i = 0; i < p - 1; ++i) sum += one;
  EXPECT_EQ(sum.val(), p - 1);
  sum += one;
  EXPECT_EQ(sum.val(), 0u);
  EXPECT_TRUE(sum == ModInt());
}

} // namespace
