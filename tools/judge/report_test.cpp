// The report's escapes: JSON strings and XML text from any bytes, shell
// words that read back as given, and saved paths that stay in their folder.
#include "tools/judge/report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Checks the report's helpers against exact expected strings, choosing input at the edges of their
// rules: invalid UTF-8, control bytes, long text, shell characters and path parts. The tests call
// functions that return strings and share no state, so they can run in any order.
TEST(Report, JsonStringsEscapeEveryByte) {
  using judge::json_string;
  EXPECT_EQ(json_string("plain"), "\"plain\"");
  EXPECT_EQ(json_string("a\"b\\c\nd\te"), "\"a\\\"b\\\\c\\nd\\te\"");
  EXPECT_EQ(json_string(std::string("\x01\x7f", 2)), "\"\\u0001\\u007f\"");
  EXPECT_EQ(json_string("\xc3\xa9"), "\"\xc3\xa9\""); // é stays
  // 0xff can start no character, and 0xc3 lacks its second byte, so each is escaped alone.
  EXPECT_EQ(json_string("\xff\xc3"), "\"\\\\xff\\\\xc3\"");
  // These bytes would encode the surrogate U+D800; once ed is refused, a0 and 80 are stray
  // continuation bytes.
  EXPECT_EQ(json_string("\xed\xa0\x80"), "\"\\\\xed\\\\xa0\\\\x80\"");
}

TEST(Report, XmlTextEscapesMarkupAndControlBytes) {
  using judge::xml_text;
  EXPECT_EQ(xml_text("<a href=\"x\">&'</a>"),
            "&lt;a href=&quot;x&quot;&gt;&amp;&apos;&lt;/a&gt;");
  // The length is needed because the literal holds a zero byte, where a plain conversion would
  // stop.
  EXPECT_EQ(xml_text(std::string("a\0b\x1b", 4)), "a\\x00b\\x1b");
  EXPECT_EQ(xml_text("line\nnext\t\xc3\xa9"), "line\nnext\t\xc3\xa9");
  EXPECT_EQ(xml_text("\x80"), "\\x80");
}

// A shown input keeps to 20 lines and 1 KiB, a single long line included.
TEST(Report, ShownTextIsCutAtTwentyLinesOrOneKiB) {
  using judge::indented;
  EXPECT_EQ(indented("3\n1 2 3\n", ""), "      3\n      1 2 3\n");
  std::string many;
  for (int i = 0; i < 30; ++i) many += "x\n";
  std::string shown = indented(many, "");
  // Twenty lines of text and the closing note make 21 newlines.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 21);
  EXPECT_NE(shown.find("(60 bytes in all)"), std::string::npos) << shown;
  shown = indented("1\n" + std::string(5000, '7') + "\n", "");
  // The exact size is 1071: lines of 8 and 1033 bytes and a note of 30.
  EXPECT_LT(shown.size(), 1100u) << shown.size();
  EXPECT_NE(shown.find("7 ...\n"), std::string::npos);
  EXPECT_NE(shown.find("(5003 bytes in all)"), std::string::npos) << shown;
}

TEST(Report, ShellWordsReadBackAsGiven) {
  using harness::shell_word;
  EXPECT_EQ(shell_word("build/bin/judge"), "build/bin/judge");
  EXPECT_EQ(shell_word("a b"), "'a b'");
  EXPECT_EQ(shell_word("it's"), "'it'\\''s'");
  EXPECT_EQ(shell_word(""), "''");
  EXPECT_EQ(shell_word("$(rm -rf x);`y`"), "'$(rm -rf x);`y`'");
}

TEST(Report, SavedPathsStayInTheirGroupFolder) {
  auto path = [](std::string group, std::string name) {
    return judge::saved_path("DIR", {group, name, "", ""}, ".in");
  };
  EXPECT_EQ(path("limits", "limits/zigzag-70000"),
            "DIR/limits/zigzag-70000.in");
  EXPECT_EQ(path("random", "random/../../etc/x"), "DIR/random/.._.._etc_x.in");
  // The name becomes "_..", and the suffix adds the third dot.
  EXPECT_EQ(path("fixed", ".."), "DIR/fixed/_...in");
  EXPECT_EQ(path("fixed", "fixed/a b"), "DIR/fixed/a_b.in");
}

} // namespace
