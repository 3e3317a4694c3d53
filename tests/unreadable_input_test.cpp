// Every solver of the manifest with a directory as standard input: exactly
// the line "NAME: cannot read standard input: Is a directory" on standard
// error, nothing on standard output, exit status 1. The process runner
// feeds its input through a pipe, so a shell puts the directory on the
// solver's standard input in its place.
#include <gtest/gtest.h>

#include <string>

#include "harness/manifest.hpp"
#include "harness/process.hpp"
#include "tests/support/solver_run.hpp"

namespace {

class UnreadableInput : public testing::TestWithParam<harness::solver_entry> {};

TEST_P(UnreadableInput, OneLineAndStatusOne) {
  const harness::solver_entry &solver = GetParam();
  const harness::run_result run = harness::run_program(
      std::vector<std::string>{"/bin/sh", "-c", "exec \"$0\" </",
                               harness::solver_path(solver.name)},
      "", 60);
  EXPECT_EQ(run.end, harness::run_end::exited) << harness::describe(run);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            solver.name + ": cannot read standard input: Is a directory\n");
}

INSTANTIATE_TEST_SUITE_P(
    Manifest, UnreadableInput, testing::ValuesIn(harness::manifest()),
    [](const testing::TestParamInfo<harness::solver_entry> &info) {
      return info.param.name;
    });

} // namespace
