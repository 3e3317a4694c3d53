// interval_chains against a plain-vector simulation of the greedy on
// seeded random segments of up to 16 (ties, touching ends and ends at or
// below 0 included), and its chain count on larger inputs against a check
// that the printed chains are a partition into strictly successive runs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "segment_chains/problem.hpp"
#include "support/rng.hpp"
#include "support/solver_run.hpp"

namespace {

std::string run_clean(const std::string &input) {
  return support::run_clean("interval_chains", input);
}

TEST(SegmentChainsDifferential, SmallRandomSegmentsMatchTheSimulation) {
  support::rng rng(61);
  for (int i = 0; i < 400 && !HasFailure(); ++i) {
    std::string input = segment_chains_test::generate(rng, 0);
    auto expected = segment_chains_test::brute(input);
    ASSERT_TRUE(expected.has_value());
    std::string output = run_clean(input);
    EXPECT_EQ(segment_chains_test::canonical("interval_chains", input, output),
              *expected)
        << "input:\n"
        << input;
  }
}

// Every segment appears once, each chain steps strictly forward, and the
// chains come in ascending order of their last segment's (r, position).
void check_partition(const std::string &input, const std::string &output) {
  std::istringstream in(input), out(output);
  int n = 0;
  in >> n;
  std::vector<int> l(n), r(n), seen(n, 0);
  for (int i = 0; i < n; ++i) in >> l[i] >> r[i];
  std::size_t chains = 0, total = 0;
  out >> chains;
  long long last_r = -1LL << 40, last_id = -1;
  for (std::size_t c = 0; c < chains; ++c) {
    std::size_t length = 0;
    ASSERT_TRUE(out >> length);
    int previous = -1;
    for (std::size_t k = 0; k < length; ++k) {
      int id = 0;
      ASSERT_TRUE(out >> id);
      ASSERT_TRUE(id >= 1 && id <= n);
      --id;
      ASSERT_EQ(seen[id]++, 0) << "segment " << id + 1 << " twice";
      if (previous >= 0) {
        ASSERT_LT(r[previous], l[id]);
      }
      previous = id;
    }
    ASSERT_TRUE(r[previous] > last_r ||
                (r[previous] == last_r && previous > last_id));
    last_r = r[previous];
    last_id = previous;
    total += length;
  }
  EXPECT_EQ(total, static_cast<std::size_t>(n));
}

TEST(SegmentChainsDifferential, LargerInputsArePartitions) {
  support::rng rng(62);
  for (int size : {1, 1, 1, 2}) {
    std::string input = segment_chains_test::generate(rng, size);
    check_partition(input, run_clean(input));
    if (HasFailure()) return;
  }
}

} // namespace
