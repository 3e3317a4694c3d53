// The mangled copies of an input: each differs from it, and the numbers
// reach past the 64-bit range.
#include "package/mangling.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

TEST(PackageMangling, CopiesDifferAndReachPastLimits) {
  const std::string input = "-5 8\n";
  auto copies = package::mangled_inputs(input);
  std::map<std::string, std::string> by_what(copies.begin(), copies.end());
  EXPECT_EQ(by_what.size(), copies.size());
  for (const auto &[what, text] : copies) EXPECT_NE(text, input) << what;
  EXPECT_EQ(by_what["an extra token"], "-5 8\n1\n");
  EXPECT_EQ(by_what["a missing final newline"], "-5 8");
  EXPECT_EQ(by_what["a blank line after the first line"], "-5 8\n\n");
  EXPECT_EQ(by_what["the first number past the 64-bit range"],
            "-10000000000000000005 8\n");
  EXPECT_EQ(by_what["every number made huge"],
            "-1" + std::string(30, '0') + " 1" + std::string(30, '0') + "\n");
  // Only the copies that change something: no newline to drop here.
  auto bare = package::mangled_inputs("7");
  for (const auto &[what, text] : bare) EXPECT_NE(text, "7") << what;
  EXPECT_EQ(std::count_if(bare.begin(), bare.end(),
                          [](const auto &c) {
                            return c.first == "a missing final newline";
                          }),
            0);
}

} // namespace
