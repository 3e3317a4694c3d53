// The mutation sites of a source: which edits each kind of line allows
// (and which text is never edited), where they are reported, how a draw
// spreads over the lines, and that an edit changes its one place.
#include "tools/judge/mutation.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The edited lines of a bundle whose only line is `line`, in the
// solver's own file.
std::vector<std::string> edits_of(const std::string &line) {
  std::vector<std::string> out;
  for (const auto &m : judge::mutation_sites("#line 1 \"own.hpp\"\n" + line))
    out.push_back(m.after);
  return out;
}

struct site_case {
  std::string line;
  std::vector<std::string> edited;
};

TEST(MutationSites, EachKindOfLineAllowsItsEdits) {
  const std::vector<site_case> cases = {
      {"if (a < b) f();",
       {"if (a <= b) f();", "if (a < b + 1) f();", "if (a < b - 1) f();"}},
      {"ok = x >= y && z != w;",
       {"ok = x > y && z != w;", "ok = x >= y + 1 && z != w;",
        "ok = x >= y - 1 && z != w;", "ok = x >= y || z != w;",
        "ok = x >= y && z == w;", "ok = x >= y && z != w + 1;",
        "ok = x >= y && z != w - 1;"}},
      {"t = s + 1;", {"t = s - 1;", "t = s;"}},
      {"v = q[i];", {"v = q[i + 1];", "v = q[i - 1];"}},
      {"m = std::min(p, r);", {"m = std::max(p, r);"}},
      {"std::int64_t k = 0;", {"std::int32_t k = 0;"}},
      {"unsigned long long u = 0;", {"unsigned int u = 0;"}},
      {"std::size_t n = 0; __int128 w = 0;",
       {"std::uint32_t n = 0; __int128 w = 0;",
        "std::size_t n = 0; long long w = 0;"}},
      // Never edited: templates, references, unary signs, literals,
      // comments, preprocessor lines, names that only contain a keyword.
      {"std::vector<int> v; auto &&r = f(-1);", {}},
      {"puts(\"a < b && c\"); // x < y", {}},
      {"c = 'a'; /* p + q */", {}},
      {"#include <cstdint>", {}},
      {"#define LESS(a, b) (a < b)", {}},
      {"ssize_t s = minimum(INT64_MAX);", {}},
      {"for (auto [a, b] : pairs) use([&] { return a; });", {}},
  };
  for (const auto &c : cases) {
    auto got = edits_of(c.line);
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()),
              std::set<std::string>(c.edited.begin(), c.edited.end()))
        << c.line;
    EXPECT_EQ(got.size(), c.edited.size()) << c.line;
  }
}

TEST(MutationSites, OnlyTheSolversOwnLinesAreEditedWhereTheyCameFrom) {
  const std::string bundle = "// heading, a < b\n"
                             "#line 1 \"main.cpp\"\n"
                             "int x = a + b;\n"
                             "#line 1 \"common/runner.hpp\"\n"
                             "int y = a + b;\n"
                             "#line 7 \"main.cpp\"\n"
                             "/* a block comment\n"
                             "   over two lines, a + b */ int z = c < d;\n";
  auto sites = judge::mutation_sites(bundle);
  ASSERT_EQ(sites.size(), 4u);
  EXPECT_EQ(sites[0].file, "main.cpp");
  EXPECT_EQ(sites[0].line, 1);
  EXPECT_EQ(sites[0].before, "int x = a + b;");
  EXPECT_EQ(sites[0].after, "int x = a - b;");
  EXPECT_EQ(sites[1].line, 8);
  EXPECT_EQ(sites[1].kind, "relational");
  std::string edited = judge::apply_mutation(bundle, sites[0]);
  EXPECT_EQ(edited,
            std::string(bundle).replace(bundle.find("a + b;"), 5, "a - b"));
  // A source of one's own: its lines before any #line are its own.
  auto own = judge::mutation_sites("int x = a + b;\n", "mine.cpp");
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].file, "mine.cpp");
  EXPECT_EQ(own[0].line, 1);
}

TEST(DrawMutations, SpreadsOverTheLinesAndRepeatsForASeed) {
  std::string bundle = "#line 1 \"own.hpp\"\n";
  for (int i = 0; i < 5; ++i) bundle += "x = a + b + c + d + e;\n";
  auto sites = judge::mutation_sites(bundle);
  auto drawn = judge::draw_mutations(sites, 5, 7);
  ASSERT_EQ(drawn.size(), 5u);
  for (std::size_t i = 0; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i].line, static_cast<int>(i) + 1); // one per line
  auto again = judge::draw_mutations(sites, 5, 7);
  for (std::size_t i = 0; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i].column, again[i].column);
  EXPECT_EQ(judge::draw_mutations(sites, 1000, 7).size(), sites.size());
}

} // namespace
