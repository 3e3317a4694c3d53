// Numbers from command-line words: the whole word or nothing, in range or
// nothing, and the plain decimal form the stress tool asks for.
#include "cli/numbers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

TEST(Numbers, AWholeWordInItsRange) {
  struct row {
    const char *text;
    std::optional<long long> as_signed;
    std::optional<std::uint64_t> as_unsigned;
  };
  // 1001 parses but lies above the range. "-0" is 0 when signed, while the unsigned parse takes no
  // '-' at all. "0x10" stops after its first 0, which leaves "x10" unread, and the twenty nines
  // overflow both types.
  const row rows[] = {
      {"0", 0, 0},
      {"007", 7, 7},
      {"1000", 1000, 1000},
      {"1001", std::nullopt, std::nullopt},
      {"-0", 0, std::nullopt},
      {"-1", std::nullopt, std::nullopt},
      {"+1", std::nullopt, std::nullopt},
      {" 1", std::nullopt, std::nullopt},
      {"1 ", std::nullopt, std::nullopt},
      {"1x", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, std::nullopt},
  };
  for (const auto &r : rows) {
    EXPECT_EQ(cli::number_in<long long>(r.text, 0, 1000), r.as_signed)
        << r.text;
    EXPECT_EQ(cli::number_in<std::uint64_t>(r.text, 0, 1000), r.as_unsigned)
        << r.text;
  }
  // The bound is the largest signed value, held in an unsigned type. One more, 2^63, still parses
  // as unsigned, so it is the range check that refuses it below.
  EXPECT_EQ(cli::number_in<std::uint64_t>("9223372036854775807", 0, INT64_MAX),
            std::uint64_t{INT64_MAX});
  EXPECT_FALSE(
      cli::number_in<std::uint64_t>("9223372036854775808", 0, INT64_MAX));
}

TEST(Numbers, APositiveNumberUpToItsBound) {
  // "nan" parses, but every comparison with it is false, so the range test must be written as a
  // negated "inside". "inf" parses too and is above the bound; 0 is shut out because the lower end
  // is strict.
  const std::pair<const char *, std::optional<double>> rows[] = {
      {"2", 2},
      {"0.5", 0.5},
      {"1e2", 100},
      {".5", 0.5},
      {"86400", 86400},
      {"86401", std::nullopt},
      {"0", std::nullopt},
      {"-1", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"1s", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto &[text, value] : rows)
    EXPECT_EQ(cli::positive_up_to(text, 86400), value) << text;
}

TEST(Numbers, PlainDecimalIsDigitsWithOnePointBetween) {
  for (const char *yes : {"0", "10", "0.5", "12.25"})
    EXPECT_TRUE(cli::plain_decimal(yes)) << yes;
  // The split is at the first point and both sides must be digits: "5." leaves an empty right
  // side, and "1.2.3" leaves "2.3", which still holds a point. ".5" and "1e3" are refused here
  // though positive_up_to reads such forms.
  for (const char *no : {"", ".5", "5.", "1.2.3", "1e3", "-1", "+1", " 1"})
    EXPECT_FALSE(cli::plain_decimal(no)) << no;
}

} // namespace
