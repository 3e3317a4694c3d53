// The name table must resolve names as the ordered dictionary filled in
// list order does, under any hash key, and its hash must spread names that
// differ in any of their bytes.
#include "sink_groups/name_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/rng.hpp"

namespace {

using sink_groups::hash_key;

// Keys the tables are built with: a drawn one, and fixed ones with no
// bits, all bits and a pattern set (the first two degenerate: every name
// in one slot, or nearly).
const hash_key keys[] = {hash_key::random(),
                         {0, 0, 0, 0},
                         {~0ull, ~0ull, ~0ull, ~0ull},
                         {0x0123456789abcdefu, 0xfedcba9876543210u,
                          0x9e3779b97f4a7c15u, 0xbf58476d1ce4e5b9u}};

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

// Families of 4096 names that differ only in a few bytes (the low ones,
// the high ones of the first word, the second word) over 4096 slots: a
// hash whose slot bits miss some bytes, or one that leaves the key out of
// a step, would put whole families into few slots. Under drawn keys and
// the patterned one no slot may get more than 14 names (random slots give
// at most about 8). The all-zero key sends every name to one slot, which
// the tests above use to probe past the longest runs.
TEST(NameTable, HashSpreadsNamesThatDifferInFewBytes) {
  const int bytes[][2] = {{0, 1}, {5, 7}, {8, 9}, {14, 15}};
  const hash_key spreading[] = {keys[0], keys[3], hash_key::random(),
                                hash_key::random()};
  for (const hash_key &key : spreading)
    for (const auto &[lo, hi] : bytes) {
      std::vector<int> count(4096, 0);
      for (int k = 0; k < 4096; ++k) {
        std::string s(16, 'a');
        s[lo] = static_cast<char>(k & 63);
        s[hi] = static_cast<char>(k >> 6);
        ++count[sink_groups::keyed_hash(s, key) & 4095];
      }
      int most = 0;
      for (int c : count) most = std::max(most, c);
      EXPECT_LE(most, 14) << "bytes " << lo << " and " << hi;
    }
}

// Two drawn keys differ (a fixed fallback would make the slots
// predictable again).
TEST(NameTable, DrawnKeysDiffer) {
  const hash_key a = hash_key::random(), b = hash_key::random();
  EXPECT_TRUE(a.k0 != b.k0 || a.k1 != b.k1 || a.k2 != b.k2 || a.k3 != b.k3);
}

} // namespace
