// The counting function against a direct count, the rank rounding, and the
// bisection at both ends of its range.
#include "sequence_term/sequence_search.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Exponent of 2 plus exponent of 3 of n is even.
bool is_base(std::int64_t n) {
  int exponents = 0;
  while (n % 2 == 0) n /= 2, ++exponents;
  while (n % 3 == 0) n /= 3, ++exponents;
  return exponents % 2 == 0;
}

TEST(EvenCount, MatchesADirectCountUpTo100000) {
  std::int64_t count = 0;
  EXPECT_EQ(sequence_term::evenCount(0), 0);
  for (std::int64_t y = 1; y <= 100000; ++y) {
    count += is_base(y) ? 1 : 0;
    ASSERT_EQ(sequence_term::evenCount(y), count) << "y = " << y;
  }
}

TEST(EvenCount, StepsExactlyAtBaseNumbersNearTheBound) {
  // Near the bound the products 2^a * 3^b reach their largest; each step of
  // the count must be exactly the direct test of the new number.
  for (std::int64_t y = sequence_term::search_bound - 40;
       y <= sequence_term::search_bound; ++y) {
    std::int64_t step =
        sequence_term::evenCount(y) - sequence_term::evenCount(y - 1);
    ASSERT_EQ(step, is_base(y) ? 1 : 0) << "y = " << y;
  }
  EXPECT_TRUE(is_base(sequence_term::search_bound));
  EXPECT_EQ(3 * sequence_term::evenCount(sequence_term::search_bound),
            sequence_term::max_position);
}

// The count with every quotient y / (2^a * 3^b) divided afresh.
std::int64_t dividing_count(std::int64_t y) {
  std::int64_t sum = 0;
  for (int a = 0; a <= 61; ++a)
    for (std::int64_t p = std::int64_t{1} << a, b = 0; p <= y; p *= 3, ++b) {
      if ((a + b) % 2 == 0) {
        const std::int64_t t = y / p;
        sum += t - t / 2 - t / 3 + t / 6;
      }
    }
  return sum;
}

TEST(EvenCount, MatchesDividingAfreshWhereRowsGainOrLoseABlock) {
  // A row's length changes where y crosses a product 2^a * 3^b: there the
  // derived quotients must end exactly where the divided ones do.
  for (int a = 0; a <= 60; ++a)
    for (std::int64_t p = std::int64_t{1} << a;
         p <= sequence_term::search_bound; p *= 3) {
      for (std::int64_t y : {p - 1, p, p + 1, 2 * p - 1, 3 * p - 1}) {
        if (y > sequence_term::search_bound) continue;
        ASSERT_EQ(sequence_term::evenCount(y), dividing_count(y))
            << "y = " << y;
      }
    }
}

TEST(Updiv, RoundsUpOnlyWithARemainder) {
  struct row {
    std::int64_t a, b, want;
  };
  for (row r : {row{0, 3, 0}, row{1, 3, 1}, row{3, 3, 1}, row{4, 3, 2},
                row{6, 3, 2}, row{INT64_MAX, 3, 3074457345618258603}})
    EXPECT_EQ(sequence_term::updiv(r.a, r.b), r.want) << r.a << " / " << r.b;
}

TEST(Term, EndsOfTheRange) {
  EXPECT_EQ(sequence_term::term(0), 3);
  EXPECT_EQ(sequence_term::term(sequence_term::max_position),
            3 * sequence_term::search_bound);
  EXPECT_EQ(sequence_term::term(sequence_term::max_position - 2),
            sequence_term::search_bound);
}

} // namespace
