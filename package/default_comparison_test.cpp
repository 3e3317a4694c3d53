// The default output validator and its flags, answer against output.
#include "package/default_comparison.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/files.hpp"

namespace {

// Runs a table of answer and output pairs through compare_by_default, then checks that bad flags
// throw.
TEST(PackageComparison, DefaultAndItsFlags) {
  struct row {
    const char *answer, *output;
    std::vector<std::string> flags;
    bool accepted;
  };
  // The tolerance rows sit on both sides of a bound: relative 0.01 allows 1 around 100, so 100.5
  // passes and 102 fails; 1.05 against 1 passes at absolute 0.1 but not at relative 0.01. The last
  // row shows that words still ignore case when a tolerance is set.
  const row rows[] = {
      {"3\n", "3", {}, true},
      {"YES\n", "yes\n", {}, true},
      {"1 2\n", "1\n\n2  ", {}, true},
      {"1 2\n", "1 2 3\n", {}, false},
      {"1\n", "", {}, false},
      {"YES\n", "yes\n", {"case_sensitive"}, false},
      {"YES\n", "YES\n", {"case_sensitive"}, true},
      {"1 2\n", "1  2\n", {"space_change_sensitive"}, false},
      {"1 2\n", "1 2", {"space_change_sensitive"}, false},
      {"1 2\n", "1 2\n", {"space_change_sensitive"}, true},
      {"1 2\n", "1 2 3\n", {"space_change_sensitive"}, false},
      {" 1\n", "1\n", {"space_change_sensitive"}, false},
      {"Yes\n", "yes\n", {"space_change_sensitive"}, true},
      {"0.5\n", "0.5000001\n", {"float_tolerance", "1e-6"}, true},
      {"0.5\n", "0.51\n", {"float_tolerance", "1e-6"}, false},
      {"0.5\n", "half\n", {"float_tolerance", "1e-6"}, false},
      {"100\n", "100.5\n", {"float_relative_tolerance", "0.01"}, true},
      {"100\n", "102\n", {"float_relative_tolerance", "0.01"}, false},
      {"1\n", "1.05\n", {"float_absolute_tolerance", "0.1"}, true},
      {"1\n", "1.05\n", {"float_relative_tolerance", "0.01"}, false},
      {"abc 1\n", "ABC 1.0000001\n", {"float_tolerance", "1e-6"}, true},
  };
  for (const auto &r : rows) {
    auto result = package::compare_by_default(r.answer, r.output, r.flags);
    EXPECT_EQ(result.accepted, r.accepted)
        << "answer \"" << r.answer << "\", output \"" << r.output << "\"";
    // A rejection has to say where the texts differ, so an empty message fails the test.
    if (!result.accepted) {
      EXPECT_FALSE(result.message.empty());
    }
  }
  // The flag is the last word, so its value is missing; equal texts do not save it, as flags are
  // parsed before anything is compared.
  EXPECT_THROW(package::compare_by_default("1", "1", {"float_tolerance"}),
               package::package_error);
  EXPECT_THROW(package::compare_by_default("1", "1", {"ignore_case"}),
               package::package_error);
}

} // namespace
