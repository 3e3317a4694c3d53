// For GoogleTest differential tests: runs a solver of this build and
// expects a clean, quiet run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/process.hpp"
#include "harness/run_end.hpp"

namespace harness {

// Path of the solver NAME in the build's bin folder.
inline std::string solver_path(const std::string &name) {
  return std::string(SOLVER_BIN_DIR) + "/" + name;
}

// An input as a failure message shows it: cut short when long, so a
// failure on a million-line input stays readable.
inline std::string shown_input(const std::string &input) {
  constexpr std::size_t shown = 2000;
  if (input.size() <= shown) return input;
  return input.substr(0, shown) + "\n... (" + std::to_string(input.size()) +
         " bytes in all)\n";
}

// Both streams of a clean run, for solvers that write a diagnostic line on
// standard error even when they succeed.
struct clean_output {
  std::string out, err;
};

// Runs the solver NAME on `input` and expects it to end by itself with an
// answer, as the harness's rule allows it (status 0, standard error empty
// or only its counter line); returns both streams. Failures name the
// solver, say how it ended and show the input; a run the runner stopped
// or could not start fails with the runner's account of it.
inline clean_output run_clean_with_stderr(const std::string &name,
                                          const std::string &input,
                                          double timeout_seconds = 120) {
  auto r = run_program(solver_path(name), input, timeout_seconds);
  const std::string shown = shown_input(input);
  if (r.end == run_end::exited || r.end == run_end::signalled) {
    auto end = judge_end(name, r.status, r.signal, r.err);
    EXPECT_EQ(end.kind, end_kind::answered)
        << name << ": " << end.what << "\ninput:\n"
        << shown;
  } else {
    ADD_FAILURE() << name << ": " << describe(r) << ", input:\n" << shown;
  }
  if (r.end == run_end::start_failed) r.err.clear(); // reported just above
  return {r.out, r.err};
}

// As run_clean_with_stderr, and standard error must stay empty; returns
// standard output.
inline std::string run_clean(const std::string &name, const std::string &input,
                             double timeout_seconds = 120) {
  auto r = run_clean_with_stderr(name, input, timeout_seconds);
  EXPECT_EQ(r.err, "") << name << " wrote to standard error on:\n"
                       << shown_input(input);
  return r.out;
}

// Names of the manifest's solvers of PROBLEM, in manifest order: the
// solvers a problem's tests run, so a newly listed one is tested too.
inline std::vector<std::string> solver_names_of(const std::string &problem) {
  std::vector<std::string> names;
  for (const auto &e : solvers_of(problem)) names.push_back(e.name);
  return names;
}

// Runs every manifest solver of PROBLEM on `input` and expects each to
// print `expected` in the problem's canonical form,
// canonical(solver, input, output).
template <class Canonical>
void expect_every_solver(const std::string &problem, const std::string &input,
                         const std::string &expected, Canonical &&canonical) {
  const auto solvers = solver_names_of(problem);
  ASSERT_FALSE(solvers.empty())
      << "the manifest lists no solver of " << problem;
  for (const auto &solver : solvers)
    EXPECT_EQ(canonical(solver, input, run_clean(solver, input)), expected)
        << solver << ", input:\n"
        << shown_input(input);
}

} // namespace harness
