// For GoogleTest differential tests: runs a solver of this build and
// expects a clean, quiet run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/process.hpp"

namespace support {

// Path of the solver NAME in the build's bin folder.
inline std::string solver_path(const std::string &name) {
  return std::string(SOLVER_BIN_DIR) + "/" + name;
}

// Runs the solver NAME on `input` and expects it to end by itself with
// status 0 and an empty standard error; returns its standard output.
// Failures name the solver and show the input.
inline std::string run_clean(const std::string &name, const std::string &input,
                             double timeout_seconds = 120) {
  auto r = run_program(solver_path(name), input, timeout_seconds);
  EXPECT_FALSE(r.timed_out) << name << " timed out on:\n" << input;
  EXPECT_EQ(r.signal, 0) << name << " was killed on:\n" << input;
  EXPECT_EQ(r.status, 0) << name << ": " << r.err << "input:\n" << input;
  EXPECT_EQ(r.err, "") << name << " wrote to standard error on:\n" << input;
  return r.out;
}

// Both streams of a clean run, for solvers that write a diagnostic line on
// standard error even when they succeed.
struct clean_output {
  std::string out, err;
};

// As run_clean, but standard error is returned instead of expected empty.
inline clean_output run_clean_with_stderr(const std::string &name,
                                          const std::string &input,
                                          double timeout_seconds = 120) {
  auto r = run_program(solver_path(name), input, timeout_seconds);
  EXPECT_FALSE(r.timed_out) << name << " timed out on:\n" << input;
  EXPECT_EQ(r.signal, 0) << name << " was killed on:\n" << input;
  EXPECT_EQ(r.status, 0) << name << ": " << r.err << "input:\n" << input;
  return {r.out, r.err};
}

} // namespace support
