// problem.yaml as judging reads it: the format's defaults where a key is
// missing, the limits in their units, the validation and its flags, and
// one fault line for each thing the format does not allow.
#include "package/problem_yaml.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "package/test_fixtures.hpp"

namespace {

using namespace package_testing;
using package::mib;

// Ends each line with a newline, so an empty list gives an empty text and the tests can search all
// faults with one find.
std::string joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const auto &l : lines) text += l + "\n";
  return text;
}

// The config of a package whose problem.yaml is `yaml`, and its faults.
package::package_config config_of(const std::string &yaml,
                                  std::vector<std::string> &faults) {
  // The copy lives until the function returns. Its folder is deleted after read_config has
  // produced the config, so each call starts from an unchanged fixture with just problem.yaml
  // replaced.
  package_copy copy(sumtwo);
  write(copy.dir() / "problem.yaml", yaml);
  return package::read_config(copy.dir(), faults);
}

const std::string head = "name: Sum\nlicense: public domain\n";

TEST(ProblemYaml, MissingKeysTakeTheFormatsDefaults) {
  std::vector<std::string> faults;
  auto config = config_of(head, faults);
  EXPECT_TRUE(faults.empty()) << joined(faults);
  EXPECT_EQ(config.limits.time_multiplier, 5);
  EXPECT_EQ(config.limits.time_safety_margin, 2);
  EXPECT_EQ(config.limits.memory_bytes, 2048 * mib);
  EXPECT_EQ(config.limits.output_bytes, 8 * mib);
  // Sizes are compared in bytes: 128 KiB is 131072.
  EXPECT_EQ(config.code_bytes, 128u * 1024);
  EXPECT_EQ(config.validation_seconds, 60);
  EXPECT_FALSE(config.custom);
  EXPECT_TRUE(config.validator_flags.empty());
  EXPECT_TRUE(config.uuid.empty());
}

// Each value given here differs from the default checked above (512 against 2048 for memory, 16
// against 8 for output), so a key that was skipped would fail the test.
TEST(ProblemYaml, LimitsAndValidationAreReadInTheirUnits) {
  std::vector<std::string> faults;
  auto config = config_of(head + "uuid: \"1-2\"\n"
                                 "limits:\n"
                                 "  time_multiplier: 1.5\n"
                                 "  time_safety_margin: 3\n"
                                 "  memory: 512  # MiB\n"
                                 "  output: 16\n"
                                 "  code: 64\n"
                                 "  validation_time: 0.5\n"
                                 "validation: custom\n"
                                 "validator_flags:\n"
                                 "  - float_tolerance\n"
                                 "  - '1e-6'\n",
                          faults);
  EXPECT_TRUE(faults.empty()) << joined(faults);
  // Values such as 1.5 and 0.5 are exact in binary, so comparing doubles for equality is sound
  // here.
  EXPECT_EQ(config.limits.time_multiplier, 1.5);
  EXPECT_EQ(config.limits.time_safety_margin, 3);
  // The yaml line carries a trailing "# MiB", which has to be dropped before the number is read.
  EXPECT_EQ(config.limits.memory_bytes, 512 * mib);
  EXPECT_EQ(config.limits.output_bytes, 16 * mib);
  EXPECT_EQ(config.code_bytes, 64u * 1024);
  EXPECT_EQ(config.validation_seconds, 0.5);
  EXPECT_TRUE(config.custom);
  // The quotes around 1e-6 are gone and it stays text, not a number. The outer parentheses keep
  // the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(config.validator_flags,
            (std::vector<std::string>{"float_tolerance", "1e-6"}));
  EXPECT_EQ(config.uuid, "1-2");
}

TEST(ProblemYaml, EachFaultIsOneLine) {
  // Each pair holds a whole problem.yaml and a fragment of the fault it must give. The fragment
  // may be the start of a longer message, as in "is none of".
  const std::pair<std::string, const char *> cases[] = {
      {head + "limits:\n  memory: 1.5\n",
       "limits.memory is \"1.5\", not a positive whole number"},
      {head + "limits:\n  time_multiplier: -1\n",
       "limits.time_multiplier is \"-1\", not a positive number"},
      {head + "limits: 5\n", "limits is not a mapping"},
      {head + "validation: strict\n", "validation \"strict\" is not handled"},
      {head + "type: scoring\n", "type \"scoring\" is not handled"},
      {head + "problem_format_version: 2023-07\n",
       "problem_format_version \"2023-07\" is not the legacy format"},
      {"name: Sum\nlicense: cc by\n", "license \"cc by\" needs a rights_owner"},
      {"name: Sum\nlicense: mit\n", "license \"mit\" is none of"},
      {head + "name: Again\n", "line 3: key name given twice"},
      {head + "source: {a: 1}\n", "line 3: '{' (flow collections"},
      {head + "author: \"open\n", "line 3: an unterminated quoted string"},
      {head + "author:\n  first: A\n", "author is a mapping, not a value"},
  };
  for (const auto &[yaml, fault] : cases) {
    std::vector<std::string> faults;
    config_of(yaml, faults);
    // Looks for the fragment anywhere in the joined faults, so further faults beside the expected
    // one do not fail the case.
    EXPECT_NE(joined(faults).find(fault), std::string::npos)
        << yaml << "gave:\n"
        << joined(faults);
    // A newline inside a fault would break the rule of one line per fault.
    for (const auto &f : faults) EXPECT_EQ(f.find('\n'), std::string::npos);
  }
}

} // namespace
