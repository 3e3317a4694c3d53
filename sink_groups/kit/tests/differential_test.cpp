// Every sink-group solver of the manifest against the brute-force count, on
// every relation over three items, on seeded random relations with
// repeated, self and unlisted names, and on names that differ only in
// bytes a folding or truncating comparison would drop; on large relations
// each against the reference solver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sink_groups/kit/problem.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"

namespace {

namespace sg = harness::sink_groups;

const std::vector<std::string> &solvers() {
  static const auto names = harness::solver_names_of("sink_groups");
  return names;
}

// Every solver prints the same bytes: each must print `expected`.
void check_all(const std::string &input, const std::string &expected) {
  harness::expect_every_solver("sink_groups", input, expected, sg::canonical);
}

void check_against_brute(const std::string &input) {
  auto expected = sg::brute(input);
  ASSERT_TRUE(expected.has_value()) << input;
  check_all(input, *expected);
}

TEST(SinkGroupsDifferential, ManifestListsSolvers) {
  EXPECT_FALSE(solvers().empty());
}

// Every set of relations over x y z (self relations included).
TEST(SinkGroupsDifferential, EveryRelationOverThreeItems) {
  const char *names[] = {"x", "y", "z"};
  for (int set = 0; set < (1 << 9); ++set) {
    std::string relations;
    int m = 0;
    for (int bit = 0; bit < 9; ++bit) {
      if (!(set >> bit & 1)) continue;
      relations += std::string(names[bit / 3]) + " " + names[bit % 3] + "\n";
      ++m;
    }
    check_against_brute("3 " + std::to_string(m) + "\nx y z\n" + relations);
    if (HasFailure()) return;
  }
}

TEST(SinkGroupsDifferential, SmallRandomRelations) {
  harness::rng rng(51);
  for (int i = 0; i < 300 && !HasFailure(); ++i)
    check_against_brute(sg::generate(rng, 0));
}

TEST(SinkGroupsDifferential, MediumRandomRelations) {
  harness::rng rng(52);
  for (int i = 0; i < 40 && !HasFailure(); ++i)
    check_against_brute(sg::generate(rng, 1));
}

// Names are byte strings compared byte by byte: names that differ only in
// case, in a byte above 0x7f, in the Unicode normal form of one letter, in
// a control byte, in a trailing NUL byte, after a NUL byte or only after
// their first eight bytes are distinct items. A comparison that
// folded case, collated, normalised or stopped at NUL would merge some of
// them, and a merged name listed twice orphans its earlier item, which
// changes the count; an ordered look-up whose order disagreed with its
// insertion order would miss names and send them to item 0.
TEST(SinkGroupsDifferential, NamesDifferingInSingleBytesAreDistinct) {
  using namespace std::string_literals;
  const std::vector<std::string> pool = {"a",
                                         "A",
                                         "a\xc3\xa9"s,
                                         "ae\xcc\x81"s,
                                         "a\xc3\x89"s,
                                         "\xff"s,
                                         "\x7f"s,
                                         "\x80"s,
                                         "a\x01"s,
                                         "a\x01\x01"s,
                                         "n\0a"s,
                                         "n\0b"s,
                                         "n"s,
                                         "n\0"s,
                                         "Z",
                                         "z",
                                         "\xc3\xa9z"s,
                                         "\xe9z"s,
                                         "a\xff"s,
                                         "a\x7f"s,
                                         "a\x80"s,
                                         "b\x80"s,
                                         "b\xff"s,
                                         "abcdefgh\xff"s,
                                         "abcdefgh\x01"s,
                                         "abcdefghij",
                                         "abcdefgh"};
  harness::rng rng(54);
  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    sg::relation_text r;
    int n = static_cast<int>(rng.range(1, 12));
    for (int i = 0; i < n; ++i)
      r.names.push_back(pool[rng.below(static_cast<int>(pool.size()))]);
    int m = static_cast<int>(rng.range(0, 2 * n));
    for (int j = 0; j < m; ++j) {
      // Mostly listed names, sometimes any name of the pool.
      auto pick = [&] {
        return rng.chance(80) ? r.names[rng.below(n)]
                              : pool[rng.below(static_cast<int>(pool.size()))];
      };
      r.relations.emplace_back(pick(), pick());
    }
    check_against_brute(sg::to_input(r));
  }
}

// Two names per pair that a case-folding, collating, NUL-terminated,
// sign-extending or prefix-only comparison takes for one. Each pair is listed
// with a third item and a relation from each name to it, so the third item is
// the one sink; taken for one, the pair would be listed twice and leave its
// earlier item unnamed by any relation, a second sink.
TEST(SinkGroupsDifferential, LookAlikeNamesKeepTheirOwnItems) {
  using namespace std::string_literals;
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"a", "A"},
      {"\xc3\xa9"s, "e\xcc\x81"s},
      {"\x7f"s, "\x80"s},
      {"n\0a"s, "n\0b"s},
      {"n"s, "n\0"s},
      {"x\xff"s, "x"},
      {"a\x80"s, "b\x80"s},
      {"abcdefgh1", "abcdefgh2"},
      {"abcdefghi", "abcdefghij"}};
  for (const auto &[first, second] : pairs) {
    // Items: first, second, "end"; relations second -> end, first -> end.
    sg::relation_text r{{first, second, "end"},
                        {{second, "end"}, {first, "end"}}};
    const std::string input = sg::to_input(r);
    ASSERT_EQ(sg::brute(input), "1");
    check_all(input, "1");
  }
}

TEST(SinkGroupsDifferential, LargeRandomRelationsMatchTheReference) {
  const std::string reference = harness::reference_of("sink_groups").name;
  harness::rng rng(53);
  for (int i = 0; i < 4 && !HasFailure(); ++i) {
    const std::string input = sg::generate(rng, 2);
    check_all(input, sg::canonical(reference, input,
                                   harness::run_clean(reference, input)));
  }
}

} // namespace
