// A relation chain of a million links drives both depth-first passes a
// million items deep; the cycle variant does the same for the second pass.
#include <gtest/gtest.h>

#include <string>

#include "support/process.hpp"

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

class SinkGroupsDepth : public testing::TestWithParam<const char *> {};

TEST_P(SinkGroupsDepth, ChainAndCycleOfAMillionRelations) {
  std::string path = std::string(SOLVER_BIN_DIR "/") + GetParam();
  for (bool cycle : {false, true}) {
    auto result = support::run_program(path, chain_input(cycle), 300);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The chain's last item is the only sink; the cycle is one group.
    EXPECT_EQ(result.out, "1") << (cycle ? "cycle" : "chain");
  }
}

INSTANTIATE_TEST_SUITE_P(BothRevisions, SinkGroupsDepth,
                         testing::Values("sink_groups", "sink_groups_2"));

} // namespace
