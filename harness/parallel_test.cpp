// Work spread over threads: every index is worked on once whatever the
// number of jobs, and a failing call is reported after the others end.
#include "harness/parallel.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(Parallel, EveryIndexOnceForAnyNumberOfJobs) {
  for (int jobs : {1, 3, 64}) {
    std::vector<std::atomic<int>> calls(100);
    std::atomic<int> done{0};
    harness::for_each_index(
        calls.size(), jobs, [&](std::size_t i) { ++calls[i]; },
        [&] { ++done; });
    for (const auto &c : calls) EXPECT_EQ(c.load(), 1) << jobs;
    EXPECT_EQ(done.load(), 100) << jobs;
  }
}

TEST(Parallel, TheFirstFailureIsThrownOnceAllCallsEnd) {
  std::atomic<int> calls{0};
  EXPECT_THROW(harness::in_parallel(50, 4,
                                    [&](std::size_t i) {
                                      ++calls;
                                      if (i % 10 == 3)
                                        throw std::runtime_error("call failed");
                                    }),
               std::runtime_error);
  EXPECT_EQ(calls.load(), 50);
  int ran = 0;
  harness::in_parallel(0, 0, [&](std::size_t) { ++ran; });
  EXPECT_EQ(ran, 0);
}

} // namespace
