// Runs the four ship solvers side by side on one input, for the
// differential tests of the cell-sweep revisions.
#pragma once

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "ships/problem.hpp"
#include "support/process.hpp"

namespace ships_test {

inline const std::vector<std::string> ship_solvers = {
    "ship_count", "ship_count_2", "ship_count_3", "fleet_count"};

// Every solver must exit 0 with nothing on standard error within
// `timeout` seconds. Returns the canonical outputs in solver order.
inline std::vector<std::string> ship_answers(const std::string &input,
                                             double timeout = 60) {
  std::vector<std::future<support::run_result>> runs;
  for (const auto &name : ship_solvers)
    runs.push_back(std::async(std::launch::async, [&input, name, timeout] {
      return support::run_program(SOLVER_BIN_DIR "/" + name, input, timeout);
    }));
  std::vector<std::string> outs;
  for (std::size_t s = 0; s < ship_solvers.size(); ++s) {
    support::run_result r = runs[s].get();
    const std::string &name = ship_solvers[s];
    EXPECT_FALSE(r.timed_out) << name << " timed out on\n" << input;
    EXPECT_EQ(r.signal, 0) << name << " was killed on\n" << input;
    EXPECT_EQ(r.status, 0) << name << ": " << r.err << "\n" << input;
    EXPECT_EQ(r.err, "") << name << " on\n" << input;
    outs.push_back(canonical(name, input, r.out));
  }
  return outs;
}

} // namespace ships_test
