// Every segment-chain solver of the manifest against a plain-vector
// simulation of the greedy on seeded random segments of up to 16 (ties,
// touching ends and ends at or below 0 included); on larger inputs the
// printed chains must be a partition into strictly successive runs and
// every solver must print the reference solver's bytes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "segment_chains/kit/problem.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"

namespace {

namespace sc = harness::segment_chains;

const std::vector<std::string> &solvers() {
  static const auto names = harness::solver_names_of("segment_chains");
  return names;
}

TEST(SegmentChainsDifferential, SmallRandomSegmentsMatchTheSimulation) {
  ASSERT_FALSE(solvers().empty());
  harness::rng rng(61);
  for (int i = 0; i < 400 && !HasFailure(); ++i) {
    std::string input = sc::generate(rng, 0);
    auto expected = sc::brute(input);
    ASSERT_TRUE(expected.has_value());
    harness::expect_every_solver("segment_chains", input, *expected,
                                 sc::canonical);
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
  const std::string reference = harness::reference_of("segment_chains").name;
  harness::rng rng(62);
  for (int size : {1, 1, 1, 2}) {
    std::string input = sc::generate(rng, size);
    const std::string want = harness::run_clean(reference, input);
    check_partition(input, want);
    for (const auto &solver : solvers()) {
      if (solver == reference) continue;
      EXPECT_EQ(sc::canonical(solver, input, harness::run_clean(solver, input)),
                sc::canonical(reference, input, want))
          << solver << " differs from " << reference << " on:\n"
          << harness::shown_input(input);
    }
    if (HasFailure()) return;
  }
}

} // namespace
