// Containment and overlaps must hold for words of any characters, '#'
// included, and the containment scan must keep the first of equal words,
// the input order of the rest, and stop once too many words are sure to stay.
// The programme on two-byte entries must order the words as on four-byte
// ones, up to the largest total length two-byte entries take.
#include "superstring/superstring.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/rng.hpp"

namespace {

using superstring::contains;
using superstring::drop_contained;
using superstring::getCommon;
using words = std::vector<std::string>;
using superstring::narrow_entries;
using superstring::wide_entries;

template <class Entries> std::vector<int> order_on(const words &w) {
  return superstring::order_by<Entries>(superstring::add_costs(w), w);
}

// `count` random words over `alphabet` of total length `total`, each at
// least one character long; none occurs in another.
words words_of_total(harness::rng &rng, int count, std::size_t total,
                     const std::string &alphabet) {
  for (;;) {
    words w;
    std::size_t left = total;
    for (int i = 0; i < count; ++i) {
      const std::size_t rest = static_cast<std::size_t>(count - 1 - i);
      const std::size_t size =
          i + 1 == count ? left
                         : static_cast<std::size_t>(rng.range(
                               1, static_cast<std::int64_t>(left - rest) / 2));
      std::string word(size, ' ');
      for (char &c : word)
        c = alphabet[static_cast<std::size_t>(
            rng.below(static_cast<int>(alphabet.size())))];
      w.push_back(word);
      left -= size;
    }
    words kept = w;
    if (drop_contained(kept, superstring::max_words) && kept == w) return w;
  }
}

TEST(Superstring, PrefixFunctionStopsAtTheSeparator) {
  // With a '#' byte as separator, "#" then "#" would read "###", whose
  // prefix function is 0 1 2.
  EXPECT_EQ(superstring::pi("#", "#"), (std::vector<std::int32_t>{0, 0, 1}));
  EXPECT_EQ(superstring::pi("aa", "aaa"),
            (std::vector<std::int32_t>{0, 1, 0, 1, 2, 2}));
  EXPECT_EQ(superstring::pi("", "x"), (std::vector<std::int32_t>{0, 0}));
}

TEST(Superstring, ContainsFindsExactlyTheSubstrings) {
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
  exactly.push_back("a");
  EXPECT_TRUE(drop_contained(exactly, superstring::max_words));
  EXPECT_EQ(exactly, distinct);

  words too_many = distinct;
  too_many.push_back("z");
  EXPECT_FALSE(drop_contained(too_many, superstring::max_words));
}

TEST(Superstring, LeastSumSeesEveryEntryOfTheRow) {
  // Rows of 4 to 21 entries: whole vectors and the overlapping last one.
  for (std::size_t stride = 4; stride <= 21; ++stride)
    for (std::size_t at = 0; at < stride; ++at) {
      std::vector<std::int32_t> cost(stride, 5), before(stride, 100);
      before[at] = 7;
      EXPECT_EQ(superstring::least_sum<superstring::wide_entries>(
                    cost.data(), before.data(), stride, superstring::no_string),
                12)
          << "stride " << stride << ", entry " << at;
      EXPECT_EQ(superstring::least_sum<superstring::wide_entries>(
                    cost.data(), before.data(), stride, 3),
                3);
    }
}

// Rows of 8 to 21 two-byte entries: whole vectors and the overlapping last
// one, with found lengths below none.
TEST(Superstring, NarrowLeastSumSeesEveryEntryOfTheRow) {
  for (std::size_t stride = 8; stride <= 21; ++stride)
    for (std::size_t at = 0; at < stride; ++at) {
      std::vector<std::int16_t> cost(stride, 5),
          before(stride, narrow_entries::none);
      before[at] = narrow_entries::of(7);
      EXPECT_EQ(superstring::least_sum<narrow_entries>(
                    cost.data(), before.data(), stride, narrow_entries::none),
                narrow_entries::of(12))
          << "stride " << stride << ", entry " << at;
      EXPECT_EQ(superstring::least_sum<narrow_entries>(
                    cost.data(), before.data(), stride, narrow_entries::of(3)),
                narrow_entries::of(3));
    }
}

// Short words over two letters tie often, so the tie rules decide; 1 to 12
// words give rows narrower and wider than one vector.
TEST(Superstring, NarrowEntriesOrderShortWordsAsWideOnes) {
  harness::rng rng(0x5eed0711);
  for (int run = 0; run < 300; ++run) {
    words w;
    const auto n = rng.range(1, 12);
    for (std::int64_t i = 0; i < n; ++i)
      w.push_back(std::string(static_cast<std::size_t>(rng.range(1, 6)), 'a'));
    for (auto &word : w)
      for (char &c : word) c = rng.chance(50) ? 'a' : 'b';
    drop_contained(w, superstring::max_words);
    ASSERT_EQ(order_on<narrow_entries>(w), order_on<wide_entries>(w))
        << "run " << run;
  }
}

// At 32767 characters, the most two-byte entries take, the lengths found
// reach the top of their range; one more character takes four-byte ones.
TEST(Superstring, NarrowEntriesHoldTheirLargestTotal) {
  harness::rng rng(0x5eed0712);
  for (int run = 0; run < 6; ++run) {
    const words w = words_of_total(rng, 2 + run, superstring::narrow_total,
                                   run % 2 == 0 ? "ab" : "abcd");
    ASSERT_EQ(order_on<narrow_entries>(w), order_on<wide_entries>(w))
        << "run " << run;
  }
  // Words that overlap nowhere: the answer is as long as the total.
  for (std::size_t total : {std::size_t{32767}, std::size_t{32768}}) {
    const words w = {std::string(8000, 'a'), std::string(8000, 'b'),
                     std::string(8000, 'c'), std::string(total - 24000, 'd')};
    const std::string answer = superstring::shortest_superstring(w);
    EXPECT_EQ(answer.size(), total);
    EXPECT_EQ(answer, superstring::joined(w, superstring::add_costs(w),
                                          order_on<wide_entries>(w)));
  }
}

} // namespace
