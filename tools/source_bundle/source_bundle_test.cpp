/*
 * Checks the bundler against small source trees written to a temporary folder, and the literal
 * writer against short strings. The fixture gives each test its own root with an app and a lib
 * folder, which the test fills before it calls expand. Expected texts are spelled out in full, so
 * a change in the heading, the markers or the blank lines shows up as a failure.
 */
#include "tools/source_bundle/source_bundle.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class SourceBundle : public testing::Test {
protected:
  // The root carries the test's name, so tests of this fixture do not share files. It is removed
  // first as well, since a run that was cut short may have left files behind.
  void SetUp() override {
    root_ =
        fs::path(testing::TempDir()) /
        ("source_bundle_" +
         std::string(
             testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "app");
    fs::create_directories(root_ / "lib");
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string &path, const std::string &text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // expand reads it. The parent folder must already exist.
    std::ofstream(root_ / path, std::ios::binary) << text;
  }

  fs::path root_;
};

// Each header once, where it is first included; a repeated include and
// `#pragma once` leave blank lines, so that every line keeps its number
// under the #line markers; system includes stay.
TEST_F(SourceBundle, InlinesEachHeaderOnceAndKeepsLineNumbers) {
  write("lib/base.hpp", "#pragma once\n#include <vector>\nint base();\n");
  write("app/part.hpp",
        "#pragma once\n#include \"lib/base.hpp\"\nint part();\n");
  write("app/main.cpp", "#include <cstdio>\n#include \"app/part.hpp\"\n"
                        "  #  include \"lib/base.hpp\" // again\n"
                        "// #include \"lib/none.hpp\"\nint main() {}\n");
  const auto e = source_bundle::expand(root_, "app/main.cpp");
  const std::string heading =
      "// app/main.cpp as one self-contained file: each project header is\n"
      "// inlined where it is first included, and the #line markers keep "
      "the\n// original file names and line numbers in messages.\n";
  EXPECT_EQ(e.text, heading + "#line 1 \"main.cpp\"\n"
                              "#include <cstdio>\n"
                              "#line 1 \"part.hpp\"\n"
                              "\n"
                              "#line 1 \"lib/base.hpp\"\n"
                              "\n"
                              "#include <vector>\n"
                              "int base();\n"
                              "#line 3 \"part.hpp\"\n"
                              "int part();\n"
                              "#line 3 \"main.cpp\"\n"
                              "\n"
                              "// #include \"lib/none.hpp\"\n"
                              "int main() {}\n");
  // Files are listed in the order they are first opened, with the entry first and the repeated
  // header once.
  EXPECT_EQ(e.files, (std::vector<std::string>{"app/main.cpp", "app/part.hpp",
                                               "lib/base.hpp"}));
}

TEST_F(SourceBundle, RefusesMissingAndOutsideIncludes) {
  // This name passes the path check and fails only when the file is opened.
  write("app/missing.cpp", "#include \"lib/none.hpp\"\n");
  EXPECT_THROW(source_bundle::expand(root_, "app/missing.cpp"),
               source_bundle::bundle_error);
  // Here the ".." alone is enough: the include is refused before any file of that name is opened.
  write("app/outside.cpp", "#include \"../secret.hpp\"\n");
  EXPECT_THROW(source_bundle::expand(root_, "app/outside.cpp"),
               source_bundle::bundle_error);
}

TEST(SourceBundleLiteral, EscapesEveryByteThatCannotStandAsItIs) {
  EXPECT_EQ(source_bundle::literal("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\"");
  // Two lines give two literals and no empty third one after the last newline.
  EXPECT_EQ(source_bundle::literal("x\ny\n"), "\"x\\n\"\n\"y\\n\"");
  // Octal escapes are three digits long, so a digit after one stays a
  // digit; '?' never starts a trigraph.
  EXPECT_EQ(source_bundle::literal(std::string("\0"
                                               "1\t?\?=\xe9",
                                               7)),
            "\"\\0001\\t\\077\\077=\\351\"");
}

} // namespace
