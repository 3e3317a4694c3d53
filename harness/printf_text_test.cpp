// The decoding of example printf text: each accepted escape gives the bytes
// that printf itself writes (checked against the system's sh and bash), and
// every sequence the shells treat differently or not at all is refused.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "harness/process.hpp"
#include "harness/printf_text.hpp"

namespace {

struct accepted_case {
  const char *text;
  std::string bytes;
};

const accepted_case accepted[] = {
    {"", ""},
    {"3 1\\n..x\\n0 0 1\\n", "3 1\n..x\n0 0 1\n"},
    {"a\\r\\nb\\tc\\fd\\ve\\\\f", "a\r\nb\tc\fd\ve\\f"},
    {"..\\303\\251", "..\xC3\xA9"},
    {"\\0101", std::string("\010") + "1"}, // at most three octal digits
    {"\\12a\\0x\\7", std::string("\na") + '\0' + "x\a"},
    {"\\377\\18", "\xFF\001"
                  "8"},
    {"50%% and %%%%", "50% and %%"},
    {"no escape \xC3\xA9 ", "no escape \xC3\xA9 "},
};

TEST(PrintfText, AcceptedEscapesGiveTheBytesPrintfWrites) {
  for (const auto &c : accepted) {
    docs::printf_result r = docs::decode_printf_text(c.text);
    EXPECT_EQ(r.error, "") << c.text;
    EXPECT_EQ(r.bytes, c.bytes) << c.text;
    for (const char *shell : {"/bin/sh", "/bin/bash"}) {
      if (access(shell, X_OK) != 0) continue;
      auto run = harness::run_program(
          std::vector<std::string>{shell, "-c",
                                   std::string("printf '") + c.text + "'"},
          "");
      EXPECT_EQ(run.out, c.bytes) << shell << " printf '" << c.text << "'";
    }
  }
}

TEST(PrintfText, OtherSequencesAreRefused) {
  for (const char *text :
       {"\\x41", "\\e", "\\a", "\\c", "\\u00e9", "\\'", "\\\"", "\\400",
        "\\777", "ab\\", "%", "5%", "%d", "%s\\n", "100%%%"}) {
    docs::printf_result r = docs::decode_printf_text(text);
    EXPECT_NE(r.error, "") << text;
    EXPECT_EQ(r.bytes, "") << text;
  }
}

} // namespace
