// Every number of the ship input is taken only as a whole decimal token:
// each malformed form, in each of the five number positions, is rejected
// by every ship solver naming that item, also as the very last bytes of
// the input and with a NUL byte after the digits. Case tables cannot hold
// a NUL or an input without its final newline; the readable cases are in
// bad_input.txt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/malformed_tokens.hpp"
#include "harness/process.hpp"
#include "tests/support/solver_run.hpp"
#include "ships/kit/tests/runs.hpp"

namespace {

// The valid input "3 1 / ... / 1 0 0" (count 3) as its tokens.
const std::vector<std::string> base = {"3", "1", "...", "1", "0", "0"};
const std::vector<std::pair<int, std::string>> positions = {
    {0, "the field width"},
    {1, "the field height"},
    {3, "the number of ships of size 1"},
    {4, "the number of ships of size 2"},
    {5, "the number of ships of size 3"}};

std::string join(const std::vector<std::string> &tokens, bool final_newline) {
  std::string text;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    text += tokens[k] + (k == 2 || k + 1 == tokens.size() ? "\n" : " ");
  if (!final_newline) text.pop_back();
  return text;
}

void expect_rejected(const std::string &input, const std::string &message) {
  for (const auto &s : tests::ship_solvers()) {
    const auto r =
        harness::run_program(harness::solver_path(s.name), input, 30);
    EXPECT_EQ(r.signal, 0) << s.name;
    EXPECT_EQ(r.status, 1) << s.name << " on\n" << input;
    EXPECT_EQ(r.out, "") << s.name;
    EXPECT_EQ(r.err, s.name + ": " + message + "\n") << "input:\n" << input;
  }
}

TEST(ShipTokens, MalformedNumbersAreRejectedWhereTheyStand) {
  tests::expect_both_families();
  for (const auto &[at, what] : positions)
    for (const auto &bad : harness::malformed_tokens())
      for (bool final_newline : {true, false}) {
        if (!final_newline && at != 5) continue; // only the last token ends
        std::vector<std::string> tokens = base;
        tokens[at] = bad.token;
        expect_rejected(join(tokens, final_newline),
                        what + " is \"" + bad.quoted +
                            "\", not a 32-bit integer");
      }
}

TEST(ShipTokens, TheLastTokenWithoutNewline) {
  tests::expect_both_families();
  expect_rejected("3 1\n...\n1 0 4",
                  "the number of ships of size 3 is 4, outside 0..3");
  expect_rejected("3 1\n...\n1 0", "input ended before the number of ships "
                                   "of size 3");
  expect_rejected("3 1\n...\n1 0 ", "input ended before the number of ships "
                                    "of size 3");
  expect_rejected("3 1\n...\n1 0 0x", "the number of ships of size 3 is "
                                      "\"0x\", not a 32-bit integer");
  for (const auto &s : tests::ship_solvers())
    EXPECT_EQ(harness::run_clean(s.name, "3 1\n...\n1 0 0"), "3\n") << s.name;
}

} // namespace
