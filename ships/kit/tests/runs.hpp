// The ship solvers of the manifest, run side by side on one input through
// the clean-run helper.
#pragma once

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "tests/support/solver_run.hpp"

namespace tests {

// Every ship solver; the tests fail if either family is missing.
inline const std::vector<harness::solver_entry> &ship_solvers() {
  static const auto solvers = harness::solvers_of("ships");
  return solvers;
}

inline void expect_both_families() {
  ASSERT_FALSE(harness::family_of("ships", "column").empty());
  ASSERT_FALSE(harness::family_of("ships", "cell").empty());
}

// The output of each of `solvers` on `input`, in their order; every run
// must end cleanly within `timeout` seconds.
inline std::vector<std::string>
outputs_of(const std::vector<harness::solver_entry> &solvers,
           const std::string &input, double timeout = 60) {
  std::vector<std::future<std::string>> runs;
  for (const auto &s : solvers)
    runs.push_back(std::async(std::launch::async, [&input, &s, timeout] {
      return harness::run_clean(s.name, input, timeout);
    }));
  std::vector<std::string> outs;
  for (auto &run : runs) outs.push_back(run.get());
  return outs;
}

} // namespace tests
