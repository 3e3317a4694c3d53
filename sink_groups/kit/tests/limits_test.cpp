// A relation chain of a million links drives both depth-first passes a
// million items deep; the cycle variant does the same for the second pass.
// Run on every sink-group solver of the manifest.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/solver_run.hpp"

namespace {

constexpr int links = 1000000;

std::string chain_input(bool close_cycle) {
  int m = links + (close_cycle ? 1 : 0);
  std::string input =
      std::to_string(links + 1) + " " + std::to_string(m) + "\n";
  for (int i = 0; i <= links; ++i) input += "v" + std::to_string(i) + "\n";
  for (int i = 0; i < links; ++i)
    input += "v" + std::to_string(i) + " v" + std::to_string(i + 1) + "\n";
  if (close_cycle) input += "v" + std::to_string(links) + " v0\n";
  return input;
}

class SinkGroupsDepth : public testing::TestWithParam<std::string> {};

TEST_P(SinkGroupsDepth, ChainAndCycleOfAMillionRelations) {
  for (bool cycle : {false, true}) {
    // The chain's last item is the only sink; the cycle is one group.
    EXPECT_EQ(harness::run_clean(GetParam(), chain_input(cycle), 300), "1")
        << (cycle ? "cycle" : "chain");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Manifest, SinkGroupsDepth,
    testing::ValuesIn(harness::solver_names_of("sink_groups")),
    [](const testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
