#include "common/checked_read.hpp"

#include <gtest/gtest.h>

#include <ext/stdio_sync_filebuf.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A regex matching exactly `text` and a newline, as the whole of stderr.
std::string exactly(const std::string &text) {
  std::string out = "^";
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
      out += '\\';
    out += c;
  }
  return out + "\n$";
}

struct token_case {
  std::string input;
  std::int32_t value;  // when `message` is empty
  std::string message; // after "reader: "
};

// What a 32-bit read of one input gives: its value, or its message.
const token_case int32_cases[] = {
    {"5", 5, ""},
    {"-5", -5, ""},
    {"+5", 5, ""},
    {"007", 7, ""},
    {"-0", 0, ""},
    {" 5 ", 5, ""},
    {"\t\n\v\f\r5\n", 5, ""},
    {"00000000000000000000000000042", 42, ""},
    {"2147483647", 2147483647, ""},
    {"-2147483648", INT32_MIN, ""},
    {"2147483648", 0, "the x is \"2147483648\", not a 32-bit integer"},
    {"-2147483649", 0, "the x is \"-2147483649\", not a 32-bit integer"},
    {"4294967297", 0, "the x is \"4294967297\", not a 32-bit integer"},
    {"99999999999999999999", 0,
     "the x is \"99999999999999999999\", not a 32-bit integer"},
    {"1e18", 0, "the x is \"1e18\", not a 32-bit integer"},
    {"0x10", 0, "the x is \"0x10\", not a 32-bit integer"},
    {"2.5", 0, "the x is \"2.5\", not a 32-bit integer"},
    {"3-2", 0, "the x is \"3-2\", not a 32-bit integer"},
    {"2abc def", 0, "the x is \"2abc\", not a 32-bit integer"},
    {"7,", 0, "the x is \"7,\", not a 32-bit integer"},
    {std::string("5\0 6", 4), 0, "the x is \"5\\x00\", not a 32-bit integer"},
    {std::string("5\0", 2), 0, "the x is \"5\\x00\", not a 32-bit integer"},
    {"abc", 0, "the x is \"abc\", not a 32-bit integer"},
    {"-", 0, "the x is \"-\", not a 32-bit integer"},
    {"- 5", 0, "the x is \"-\", not a 32-bit integer"},
    {"+", 0, "the x is \"+\", not a 32-bit integer"},
    {"+ ", 0, "the x is \"+\", not a 32-bit integer"},
    {"--5", 0, "the x is \"--5\", not a 32-bit integer"},
    {"123456789012345678901234567890", 0,
     "the x is \"12345678901234567890...\", not a 32-bit integer"},
    {"12345678901234567890x", 0,
     "the x is \"12345678901234567890...\", not a 32-bit integer"},
    {"", 0, "input ended before the x"},
    {"   ", 0, "input ended before the x"},
    {"\n\n", 0, "input ended before the x"},
};

class Int32Token : public testing::TestWithParam<token_case> {};

TEST_P(Int32Token, ReadsOrNamesTheToken) {
  const token_case &c = GetParam();
  common::program_name = "reader";
  std::istringstream in(c.input);
  if (c.message.empty()) {
    EXPECT_EQ(common::read_int32(in, "the x"), c.value);
  } else {
    EXPECT_EXIT(common::read_int32(in, "the x"), testing::ExitedWithCode(1),
                exactly("reader: " + c.message));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Int32Token, testing::ValuesIn(int32_cases));

TEST(CheckedRead, Int64Bounds) {
  common::program_name = "reader";
  std::istringstream in("9223372036854775807 -9223372036854775808 2147483648");
  EXPECT_EQ(common::read_int64(in, "a"), INT64_MAX);
  EXPECT_EQ(common::read_int64(in, "b"), INT64_MIN);
  EXPECT_EQ(common::read_int64(in, "c"), 2147483648);
  for (const char *text : {"9223372036854775808", "-9223372036854775809",
                           "18446744073709551616"}) {
    std::istringstream bad(text);
    EXPECT_EXIT(common::read_int64(bad, "the weight"),
                testing::ExitedWithCode(1),
                exactly(std::string("reader: the weight is \"") + text +
                        "\", not a 64-bit integer"));
  }
}

// The last token of an input without a final newline is judged as a token,
// not taken for the input ending.
TEST(CheckedRead, LastTokenWithoutNewline) {
  common::program_name = "reader";
  std::istringstream in("1 2147483648");
  EXPECT_EQ(common::read_int32(in, "the count"), 1);
  EXPECT_EXIT(common::read_int32(in, "the end"), testing::ExitedWithCode(1),
              exactly("reader: the end is \"2147483648\", not a 32-bit "
                      "integer"));
  std::istringstream good("1 -7");
  EXPECT_EQ(common::read_int32(good, "a"), 1);
  EXPECT_EQ(common::read_int32(good, "b"), -7);
  EXPECT_EXIT(common::read_int32(good, "c"), testing::ExitedWithCode(1),
              exactly("reader: input ended before c"));
}

// A good number leaves the stream right after it, for the reads that follow.
TEST(CheckedRead, StreamContinuesAfterTheToken) {
  common::program_name = "reader";
  std::istringstream in("12 abc\n-3\tword 9");
  EXPECT_EQ(common::read_int32(in, "a"), 12);
  EXPECT_EQ(common::read_word(in, "b"), "abc");
  EXPECT_EQ(common::read_int64(in, "c"), -3);
  EXPECT_EQ(in.get(), '\t');
  std::string word;
  in >> word;
  EXPECT_EQ(word, "word");
  EXPECT_EQ(common::read_int32(in, "d"), 9);
  EXPECT_EXIT(common::read_word(in, "the last word"),
              testing::ExitedWithCode(1),
              exactly("reader: input ended before the last word"));
}

// A reused string holds only the word just read, whatever it held before.
TEST(CheckedRead, WordIntoReusedString) {
  common::program_name = "reader";
  std::istringstream in("a-name-longer-than-fifteen-bytes x\n");
  std::string word = "left over";
  common::read_word(in, "a", word);
  EXPECT_EQ(word, "a-name-longer-than-fifteen-bytes");
  common::read_word(in, "b", word);
  EXPECT_EQ(word, "x");
  EXPECT_EXIT(common::read_word(in, "c", word), testing::ExitedWithCode(1),
              exactly("reader: input ended before c"));
}

TEST(CheckedRead, LazyNameIsBuiltOnlyOnFailure) {
  common::program_name = "reader";
  int calls = 0;
  auto name = [&] {
    ++calls;
    return std::string("the left end of segment 1");
  };
  std::istringstream in("4 1.5");
  EXPECT_EQ(common::read_int32(in, name), 4);
  EXPECT_EQ(calls, 0);
  EXPECT_EXIT(common::read_int32(in, name), testing::ExitedWithCode(1),
              exactly("reader: the left end of segment 1 is \"1.5\", not a "
                      "32-bit integer"));
}

TEST(CheckedRead, CaseNumberPrefixesEveryMessage) {
  common::program_name = "reader";
  std::istringstream in("x");
  EXPECT_EXIT(
      {
        common::case_number = 3;
        common::read_int32(in, "the position");
      },
      testing::ExitedWithCode(1),
      exactly("reader: case 3: the position is \"x\", not a 32-bit integer"));
  EXPECT_EXIT(
      {
        common::case_number = 2;
        common::check_range(7, 1, 5, "the size");
      },
      testing::ExitedWithCode(1),
      exactly("reader: case 2: the size is 7, outside 1..5"));
}

TEST(CheckRange, BoundsAreInclusive) {
  common::program_name = "reader";
  common::check_range(0, 0, 8, "the height");
  common::check_range(8, 0, 8, "the height");
  std::int64_t big = INT64_MIN;
  common::check_range(big, INT64_MIN, 0, "the weight");
  EXPECT_EXIT(common::check_range(9, 0, 8, "the height"),
              testing::ExitedWithCode(1),
              exactly("reader: the height is 9, outside 0..8"));
  EXPECT_EXIT(common::check_range(-1, 0, 8, [] { return "the height"; }),
              testing::ExitedWithCode(1),
              exactly("reader: the height is -1, outside 0..8"));
  EXPECT_EXIT(common::check_range(std::int64_t{-5}, 0, INT64_MAX, "the n"),
              testing::ExitedWithCode(1),
              exactly("reader: the n is -5, outside "
                      "0..9223372036854775807"));
}

// The block reader splits words as `in >> word` splits them, whatever the
// block size: every text of up to four bytes over all six whitespace
// bytes, word bytes, a zero and a high byte, so words cross block ends
// and the input ends inside a word or after whitespace.
TEST(BlockInput, SplitsWordsLikeFormattedExtraction) {
  const char alphabet[] = {' ',  '\t', '\n', '\v', '\f',
                           '\r', 'a',  'b',  '\0', '\xff'};
  std::vector<std::string> texts = {""};
  for (std::size_t from = 0; texts.back().size() < 4;) {
    const std::size_t to = texts.size();
    for (std::size_t k = from; k < to; ++k)
      for (char c : alphabet) texts.push_back(texts[k] + c);
    from = to;
  }
  for (const std::string &text : texts) {
    std::vector<std::string> expected;
    std::istringstream plain(text);
    for (std::string w; plain >> w;) expected.push_back(w);
    for (std::size_t bytes : {1, 2, 3, 64}) {
      std::vector<std::string> got;
      std::istringstream source(text);
      common::block_input blocks(source.rdbuf(), bytes);
      for (std::string w; blocks.next_word(w);) got.push_back(w);
      ASSERT_EQ(got, expected) << "block of " << bytes;
    }
  }
}

// Numbers across block ends read as from the stream itself, and the
// messages are the same.
TEST(BlockInput, NumbersAcrossBlockEnds) {
  common::program_name = "reader";
  const std::string text = "12 -345\t+6789\n2147483647 -2147483648 0 77";
  const std::int32_t values[] = {12, -345, 6789, INT32_MAX, INT32_MIN, 0, 77};
  for (std::size_t bytes = 1; bytes <= 9; ++bytes) {
    SCOPED_TRACE("block of " + std::to_string(bytes));
    std::istringstream source(text);
    common::block_input blocks(source.rdbuf(), bytes);
    for (std::int32_t value : values)
      EXPECT_EQ(common::detail::read_integer<std::int32_t>(blocks, "x"), value);
    EXPECT_EXIT(common::detail::read_integer<std::int32_t>(blocks, "the end"),
                testing::ExitedWithCode(1),
                exactly("reader: input ended before the end"));
    std::istringstream bad("5 12345678901234567890123");
    common::block_input bad_blocks(bad.rdbuf(), bytes);
    EXPECT_EQ(common::detail::read_integer<std::int32_t>(bad_blocks, "x"), 5);
    EXPECT_EXIT(common::detail::read_integer<std::int32_t>(bad_blocks, "y"),
                testing::ExitedWithCode(1),
                exactly("reader: y is \"12345678901234567890...\", not a "
                        "32-bit integer"));
  }
}

// A stream buffer whose reads fail as a file's do: errno is set, then the
// failure is thrown.
struct failing_buffer : std::streambuf {
  int_type underflow() override {
    errno = EIO;
    throw std::ios_base::failure("read failed",
                                 std::error_code(EIO, std::system_category()));
  }
};

// A read that fails is not the end of the input, whichever way it shows:
// C stdio's error flag behind a short block (here a directory read as a
// file), or the badbit that extracting a word sets when its buffer throws.
// The message names no case; an empty file still just ends.
TEST(CheckedRead, FailedReadIsNotTheEndOfTheInput) {
  common::program_name = "reader";
  const std::string cannot = "reader: cannot read standard input: ";
  std::FILE *directory = std::fopen("/", "r");
  ASSERT_NE(directory, nullptr);
  __gnu_cxx::stdio_sync_filebuf<char> unreadable(directory);
  common::block_input blocks(&unreadable);
  EXPECT_EXIT(
      {
        common::case_number = 4;
        common::detail::read_integer<std::int32_t>(blocks, "the x");
      },
      testing::ExitedWithCode(1), exactly(cannot + "Is a directory"));
  std::fclose(directory);

  std::FILE *empty = std::tmpfile();
  ASSERT_NE(empty, nullptr);
  __gnu_cxx::stdio_sync_filebuf<char> ended(empty);
  common::block_input empty_blocks(&ended);
  EXPECT_EXIT(common::detail::read_integer<std::int32_t>(empty_blocks, "the x"),
              testing::ExitedWithCode(1),
              exactly("reader: input ended before the x"));
  std::fclose(empty);

  failing_buffer failing;
  std::istream in(&failing);
  EXPECT_EXIT(
      {
        common::case_number = 2;
        common::read_word(in, "the word");
      },
      testing::ExitedWithCode(1), exactly(cannot + "Input/output error"));
}

} // namespace
