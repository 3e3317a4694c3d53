// Containment and overlaps must hold for words of any characters, '#'
// included, and the containment scan must keep the first of equal words,
// the input order of the rest, and stop once too many words are sure to stay.
#include "superstring/superstring.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using superstring::contains;
using superstring::drop_contained;
using superstring::getCommon;
using words = std::vector<std::string>;

TEST(Superstring, PrefixFunctionStopsAtTheSeparator) {
  // With a '#' byte as separator, "#" then "#" would read "###", whose
  // prefix function is 0 1 2.
  EXPECT_EQ(superstring::pi("#", "#"), (std::vector<std::int32_t>{0, 0, 1}));
  // The last entry stays 2 although a third 'a' follows: a border of 2 would have to grow into the
  // separator, so the loop falls back to border 1 and extends that to 2 again.
  EXPECT_EQ(superstring::pi("aa", "aaa"),
            (std::vector<std::int32_t>{0, 1, 0, 1, 2, 2}));
  EXPECT_EQ(superstring::pi("", "x"), (std::vector<std::int32_t>{0, 0}));
}

TEST(Superstring, ContainsFindsExactlyTheSubstrings) {
  // The row "#a" in "ab" depends on the separator: with a '#' byte there, "#a#ab" would have
  // prefix value 2, the whole length of "#a", at the first character of "ab", and contains would
  // answer true.
  struct row {
    const char *a, *b;
    bool inside;
  } rows[] = {
      {"b", "abc", true},     {"abc", "abc", true}, {"abc", "ab", false},
      {"ca", "abc", false},   {"bc", "abc", true},  {"ab", "abc", true},
      {"#a", "ab", false},    {"#a", "x#ab", true}, {"a#", "#a", false},
      {"#", "a#b", true},     {"ab", "a#b", false}, {"##", "#a#", false},
      {"a#a", "a#a#a", true}, {"#b", "b#b", true},
  };
  for (const auto &r : rows)
    EXPECT_EQ(contains(r.a, r.b), r.inside) << r.a << " in " << r.b;
}

// getCommon hands its words to pi in swapped order, so the direction matters: "abc" then "bcd"
// shares 2 characters, the reverse pair none.
TEST(Superstring, GetCommonIsTheLongestSuffixPrefixOverlap) {
  struct row {
    const char *a, *b;
    int common;
  } rows[] = {
      {"abc", "bcd", 2}, {"bcd", "abc", 0}, {"ab", "ba", 1},
      {"aaa", "aa", 2},  {"x#", "#y", 1},   {"a", "a#a", 1},
      {"ab#", "b#a", 2}, {"#a", "a#", 1},   {"a#a", "a", 1},
  };
  for (const auto &r : rows)
    EXPECT_EQ(getCommon(r.a, r.b), r.common) << r.a << " then " << r.b;
}

TEST(Superstring, DropContainedKeepsFirstOfEqualWordsAndTheOrder) {
  struct row {
    words in, left;
  } rows[] = {
      {{"a"}, {"a"}},
      {{"a", "a"}, {"a"}},
      {{"abc", "b"}, {"abc"}},
      {{"b", "abc", "b"}, {"abc"}},
      {{"a", "ab", "abc", "abcd"}, {"abcd"}},
      {{"x", "y", "x", "y"}, {"x", "y"}},
      {{"bc", "ab", "abc", "x", "ab"}, {"abc", "x"}},
      {{"#a", "ab", "a#"}, {"#a", "ab", "a#"}},
  };
  // A copy, because drop_contained erases from the vector it is given.
  for (auto r : rows) {
    EXPECT_TRUE(drop_contained(r.in, superstring::max_words));
    EXPECT_EQ(r.in, r.left);
  }
}

TEST(Superstring, DropContainedStopsOnceTooManyWordsStay) {
  words distinct;
  for (char c = 'a'; c < 'a' + superstring::max_words; ++c)
    distinct.push_back(std::string(1, c));
  words exactly = distinct;
  // The scan starts at this last "a", finds it in the first word and erases it before counting
  // anything; the next scan passes exactly 21 words, which is not above the limit.
  exactly.push_back("a");
  EXPECT_TRUE(drop_contained(exactly, superstring::max_words));
  EXPECT_EQ(exactly, distinct);

  words too_many = distinct;
  // The 21 words run from "a" to "u", so "z" is a 22nd that nothing contains, and the count passes
  // the limit.
  too_many.push_back("z");
  EXPECT_FALSE(drop_contained(too_many, superstring::max_words));
}

TEST(Superstring, LeastSumSeesEveryEntryOfTheRow) {
  // Rows of 4 to 21 entries: whole vectors and the overlapping last one.
  for (std::size_t stride = 4; stride <= 21; ++stride)
    for (std::size_t at = 0; at < stride; ++at) {
      // Every sum is 105 except 5 + 7 = 12 at the chosen entry, so a skipped entry shows up as
      // 105. With stride 5, entry 4 is reached only by the final load of entries 1 to 4.
      std::vector<std::int32_t> cost(stride, 5), before(stride, 100);
      before[at] = 7;
      EXPECT_EQ(superstring::least_sum(cost.data(), before.data(), stride,
                                       superstring::no_string),
                12)
          << "stride " << stride << ", entry " << at;
      // A starting value below every sum must come back unchanged.
      EXPECT_EQ(superstring::least_sum(cost.data(), before.data(), stride, 3),
                3);
    }
}

// Words that overlap nowhere: the answer is as long as their total.
TEST(Superstring, WordsThatOverlapNowhereKeepTheirTotal) {
  for (std::size_t total : {std::size_t{32767}, std::size_t{32768}}) {
    const words w = {std::string(8000, 'a'), std::string(8000, 'b'),
                     std::string(8000, 'c'), std::string(total - 24000, 'd')};
    const std::string answer = superstring::shortest_superstring(w);
    EXPECT_EQ(answer.size(), total);
    for (const auto &word : w)
      EXPECT_NE(answer.find(word), std::string::npos);
  }
}

} // namespace
