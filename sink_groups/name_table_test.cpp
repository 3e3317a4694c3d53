// The name table must resolve names as the ordered dictionary filled in
// list order does, under any hash key, and its hash must be SipHash.
#include "sink_groups/name_table.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "harness/rng.hpp"

namespace {

using sink_groups::hash_key;

// Keys the tables are built with: a drawn one, and fixed ones with no
// bits, all bits and a pattern set.
const hash_key keys[] = {hash_key::random(),
                         {0, 0},
                         {~0ull, ~0ull},
                         {0x0123456789abcdefu, 0xfedcba9876543210u}};

sink_groups::name_table table_of(const std::vector<std::string> &names,
                                 hash_key key = hash_key::random()) {
  sink_groups::name_table table(key);
  for (const auto &s : names) table.add(s);
  table.build();
  return table;
}

TEST(NameTable, LaterListingWinsAndUnlistedNamesAreItemZero) {
  for (const hash_key &key : keys) {
    auto table = table_of({"x", "y", "x", "w", "x", "abcdefghij", "abcdefghik",
                           "abcdefghij", "abcdefgh"},
                          key);
    EXPECT_EQ(table.find("x"), 4);
    EXPECT_EQ(table.find("y"), 1);
    EXPECT_EQ(table.find("w"), 3);
    EXPECT_EQ(table.find("abcdefghij"), 7);
    EXPECT_EQ(table.find("abcdefghik"), 6);
    EXPECT_EQ(table.find("abcdefgh"), 8);
    for (const char *unlisted :
         {"q", "", "xx", "a", "zzz", "abcdefghi", "abcdefghijk", "abcdefgha"})
      EXPECT_EQ(table.find(unlisted), 0) << unlisted;
    EXPECT_EQ(table_of({}, key).find("x"), 0);
    EXPECT_EQ(table_of({}, key).find(""), 0);
    EXPECT_EQ(table_of({""}, key).find(""), 0);
    EXPECT_EQ(table_of({"a", ""}, key).find(""), 1);
  }
}

// The table against the ordered dictionary filled the plain way: a later
// listing overwrites an earlier one, a missing name is entered as 0.
// Names share prefixes and lengths around the 8-byte key and hold zero and
// high bytes, so every tie-break of the key is exercised.
TEST(NameTable, ResolvesLikeTheOrderedDictionary) {
  const std::string pieces[] = {"a",        "ab",        std::string(1, '\0'),
                                "\x7f",     "\xff",      "abcdefg",
                                "abcdefgh", "abcdefghi", "z"};
  harness::rng rng(72);
  auto random_name = [&] {
    std::string s;
    for (int k = rng.below(3); k >= 0; --k) s += pieces[rng.below(9)];
    return s;
  };
  for (int round = 0; round < 500; ++round) {
    std::vector<std::string> pool;
    for (int k = rng.below(20) + 1; k > 0; --k) pool.push_back(random_name());
    std::vector<std::string> names;
    std::map<std::string, int> index_of;
    for (int i = 0, n = rng.below(30); i < n; ++i) {
      names.push_back(pool[rng.below(static_cast<int>(pool.size()))]);
      index_of[names.back()] = i;
    }
    auto table = table_of(names, keys[round % 4]);
    for (int k = 0; k < 40; ++k) {
      std::string s = rng.chance(50)
                          ? pool[rng.below(static_cast<int>(pool.size()))]
                          : random_name();
      ASSERT_EQ(table.find(s), index_of[s])
          << "round " << round << ", name of " << s.size() << " bytes";
    }
  }
}

// Enough names that the index probes past full runs of slots: names of
// every length around the 8-byte hash step, many listed twice. Tables
// under different keys place the names differently and must answer alike.
TEST(NameTable, ManyNamesAndRepeatsUnderEveryKey) {
  harness::rng rng(74);
  std::vector<std::string> names;
  std::map<std::string, int> index_of;
  for (int i = 0; i < 20000; ++i) {
    std::string s = i % 3 == 0 && i > 0 ? names[rng.below(i)] : "";
    for (int k = rng.below(18); s.empty() && k >= 0; --k)
      s += static_cast<char>('a' + rng.below(4));
    names.push_back(s);
    index_of[s] = i;
  }
  for (const hash_key &key : keys) {
    auto table = table_of(names, key);
    for (const auto &[s, item] : index_of) ASSERT_EQ(table.find(s), item) << s;
    for (int k = 0; k < 2000; ++k) {
      std::string s(static_cast<std::size_t>(rng.range(1, 20)), 'e');
      ASSERT_EQ(table.find(s), 0) << s;
    }
  }
}

// The round function, the padding and the length byte, checked through
// SipHash-2-4's published vectors (key 00 01 .. 0f, message 00 01 .. of
// 0 and of 15 bytes); SipHash-1-3 differs only in the round counts.
TEST(NameTable, HashIsSipHash) {
  const hash_key key{0x0706050403020100u, 0x0f0e0d0c0b0a0908u};
  std::string message;
  for (char c = 0; c < 15; ++c) message += c;
  EXPECT_EQ((sink_groups::siphash<2, 4>("", key)), 0x726fdb47dd0e0e31u);
  EXPECT_EQ((sink_groups::siphash<2, 4>(message, key)), 0xa129ca6149be45e5u);
}

// Two drawn keys differ (a fixed fallback would make the slots
// predictable again).
TEST(NameTable, DrawnKeysDiffer) {
  const hash_key a = hash_key::random(), b = hash_key::random();
  EXPECT_TRUE(a.k0 != b.k0 || a.k1 != b.k1);
}

} // namespace
