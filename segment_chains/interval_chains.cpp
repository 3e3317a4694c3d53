// interval_chains: splits integer segments into chains in which each
// segment starts strictly after the previous one ends.
// Input: n, then n pairs l r (32-bit, l >= 1). Output: the chain count, then
// per chain its length and the 1-based input positions of its segments.
// Method: segments by increasing left end, each appended to the chain with
// the greatest end below its left end, found by a rank query on an
// order-statistics set of chain ends. Time O(n log n), memory O(n).
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "common/checked_read.hpp"
#include "common/error_exit.hpp"
#include "common/runner.hpp"
#include "segment_chains/chain_partition.hpp"
#include "segment_chains/limits.hpp"

namespace {

using segment_chains::seg;

std::string end_name(const char *which, int i) {
  return std::string("the ") + which + " end of segment " +
         std::to_string(i + 1);
}

std::vector<seg> read_segments() {
  int n = common::read_int32("the segment count");
  common::check_range(n, segment_chains::min_segments,
                      segment_chains::max_segments, "the segment count");
  std::vector<seg> segments; // grows with the input, not with the count
  for (int i = 0; i < n; ++i) {
    int l = common::read_int32([&] { return end_name("left", i); });
    common::check_range(l, segment_chains::min_left_end,
                        segment_chains::max_left_end,
                        [&] { return end_name("left", i); });
    int r = common::read_int32([&] { return end_name("right", i); });
    segments.push_back({i, l, r});
  }
  return segments;
}

void write_chains(const segment_chains::chains &result) {
  std::cout << result.tails.size() - 1 << '\n';
  std::vector<int> chain;
  for (const auto &[r, id] : result.tails) {
    if (id == -1) continue;
    segment_chains::collect_chain(result.prevInChain, id, chain);
    std::cout << chain.size() << '\n';
    for (int member : chain) std::cout << member + 1 << ' ';
    std::cout << '\n';
  }
}

int run() {
  std::vector<seg> segments = read_segments();
  write_chains(segment_chains::build_chains(segments));
  return 0;
}

} // namespace

int main() { return common::run_on_large_stack("interval_chains", run); }
