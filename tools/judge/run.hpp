// Running the tests: the truth solver's answers (from the cache where it
// has them), then the judged program on every test, `jobs` tests at once,
// each run with the limits of one test. Results keep the tests' order
// whatever order they finish in.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/judge_tests.hpp"
#include "harness/manifest.hpp"
#include "harness/parallel.hpp"
#include "harness/process.hpp"
#include "harness/run_end.hpp"
#include "tools/judge/cache.hpp"
#include "tools/judge/verdict.hpp"

namespace judge {

struct truth_solver {
  harness::solver_entry entry;
  std::string path, identity;
};

struct truth_answer {
  bool answered = false;
  std::string answer, error; // error: why there is no answer (a JE)
  double cpu_seconds = 0;
};

// The sandbox every run of the judged program goes in (none: a plain run),
// set once before the first run.
inline const harness::sandbox_spec *program_sandbox = nullptr;

// Standard error a run of the judged program keeps; the rest is dropped.
inline constexpr std::size_t kept_error_bytes = std::size_t{1} << 20;

struct test_result {
  const harness::judge_test *test = nullptr; // maybe a descriptor
  truth_answer truth;
  outcome result;
  double seconds = 0;     // CPU time of the judged program
  std::size_t memory = 0; // its peak resident memory
  std::string output;     // its standard output, kept when not AC
  std::string start_error; // why the program could not be started
  std::string error_tail;  // for RTE: the end of its standard error
  std::string input;       // the test's input, while held between runs
};

// The last lines of `err`: at most 10 lines and 1 KiB, cut at a line's
// start where it can be.
inline std::string error_tail(const std::string &err) {
  constexpr std::size_t max_lines = 10, max_bytes = 1024;
  std::size_t end = err.size();
  while (end > 0 && err[end - 1] == '\n') --end;
  std::size_t start = end; // the kept text is err[start, end)
  for (std::size_t lines = 0; lines < max_lines && start > 0; ++lines) {
    // The line before `start` ends at `stop`, its newline or the end.
    std::size_t stop = lines == 0 ? end : start - 1;
    std::size_t newline = stop == 0 ? std::string::npos
                                    : err.rfind('\n', stop - 1);
    std::size_t line_start = newline == std::string::npos ? 0 : newline + 1;
    if (end - line_start > max_bytes) {
      if (lines == 0) start = end - max_bytes;
      break;
    }
    start = line_start;
  }
  return err.substr(start, end - start);
}

// The truth has far more room than the judged program: it is trusted, and
// a slow revision judged as itself may be its own family's truth.
inline harness::run_limits truth_limits() {
  harness::run_limits l;
  l.wall_seconds = 600;
  l.output_bytes = 1024 * mib;
  return l;
}

inline truth_answer run_truth(const truth_solver &truth,
                              const std::string &input) {
  auto r = harness::run_program({truth.path}, input, truth_limits());
  const std::string &name = truth.entry.name;
  if (r.end != harness::run_end::exited && r.end != harness::run_end::signalled)
    return {false, "", "truth solver " + name + ": " + harness::describe(r), 0};
  auto end = harness::judge_end(name, r.status, r.signal, r.err);
  if (end.kind != harness::end_kind::answered)
    return {false, "", "truth solver " + name + " gave no answer: " + end.what,
            0};
  return {true, std::move(r.out), "", r.cpu_seconds};
}

inline truth_answer cached_truth(const truth_solver &truth,
                                 const answer_cache &cache,
                                 const std::string &input) {
  std::string key = answer_cache::key(truth.entry.name, truth.identity, input);
  if (auto hit = cache.find(key))
    return {true, std::move(hit->answer), "", hit->cpu_seconds};
  truth_answer fresh = run_truth(truth, input);
  if (fresh.answered) cache.store(key, {fresh.answer, fresh.cpu_seconds});
  return fresh;
}

// A progress line on standard error, redrawn in place, only on a terminal.
class progress {
public:
  explicit progress(std::string problem)
      : problem_(std::move(problem)), shown_(isatty(2) != 0) {}

  void start(std::string what, std::size_t total) {
    what_ = std::move(what), total_ = total, done_ = 0;
    draw();
  }
  void step() {
    ++done_;
    draw();
  }
  void finish() {
    if (shown_) std::fprintf(stderr, "\r\033[K");
  }

private:
  void draw() {
    if (!shown_) return;
    std::fprintf(stderr, "\r\033[Kjudge %s: %s %zu/%zu", problem_.c_str(),
                 what_.c_str(), done_, total_);
    std::fflush(stderr);
  }

  std::string problem_, what_;
  bool shown_;
  std::size_t done_ = 0, total_ = 0;
};

// The inputs held from the truth's runs to the program's, in all: beyond
// this, an input is dropped after the truth's run and made again.
inline constexpr std::size_t held_input_bytes = std::size_t{256} * mib;

// The truth's answer on every test, each input made by the worker that
// takes its test; inputs are held for the program's runs while they fit.
inline void find_truths(std::vector<test_result> &results,
                        const truth_solver &truth, const answer_cache &cache,
                        int jobs, progress &shown) {
  shown.start("truth answers", results.size());
  std::atomic<std::size_t> held{0};
  harness::for_each_index(
      results.size(), jobs,
      [&](std::size_t i) {
        std::string input = harness::input_of(*results[i].test);
        results[i].truth = cached_truth(truth, cache, input);
        if (held.fetch_add(input.size()) + input.size() <= held_input_bytes)
          results[i].input = std::move(input);
        else
          held.fetch_sub(input.size());
      },
      [&] { shown.step(); });
}

// One run of `command` on `input`, judged against `expected`; its output
// is kept when it is not AC, or always with `keep_output`.
inline test_result judge_input(const std::string &problem,
                               const std::vector<std::string> &command,
                               const std::string &input,
                               const std::string &expected, const limits &l,
                               bool strict, bool keep_output = false) {
  test_result t;
  harness::run_limits run = run_limits_of(l);
  run.sandbox = program_sandbox;
  run.error_bytes = kept_error_bytes;
  auto r = harness::run_program(command, input, run);
  t.result = judge_run(problem, input, expected, r, l, strict);
  t.seconds = r.cpu_seconds;
  t.memory = r.peak_rss_bytes;
  if (r.end == harness::run_end::start_failed) t.start_error = r.start_error;
  if (t.result.what == verdict::RTE) t.error_tail = error_tail(r.err);
  if (t.result.what != verdict::AC || keep_output) t.output = std::move(r.out);
  return t;
}

// The judged program on every test whose truth answered; JE on the others.
// The first test runs alone: a program that cannot be started is found
// there (its start_error set), and no other test is run.
inline void run_tests(std::vector<test_result> &results,
                      const std::string &problem,
                      const std::vector<std::string> &command, const limits &l,
                      bool strict, int jobs, progress &shown) {
  shown.start("tests", results.size());
  std::size_t first = 0;
  for (; first < results.size() && !results[first].truth.answered; ++first)
    results[first].result = {verdict::JE, results[first].truth.error};
  auto one = [&](std::size_t i) {
        test_result &t = results[i];
        if (!t.truth.answered) {
          t.result = {verdict::JE, t.truth.error};
          t.input = std::string();
          return;
        }
        // The input is made here when it was not held, and dropped after.
        std::string input = std::move(t.input);
        t.input = std::string();
        if (input.empty()) input = harness::input_of(*t.test);
        test_result run =
            judge_input(problem, command, input, t.truth.answer, l, strict);
        t.result = std::move(run.result);
        t.seconds = run.seconds;
        t.memory = run.memory;
        t.output = std::move(run.output);
        t.start_error = std::move(run.start_error);
        t.error_tail = std::move(run.error_tail);
  };
  if (first == results.size()) return;
  one(first);
  shown.step();
  if (!results[first].start_error.empty()) return;
  std::size_t rest = results.size() - first - 1;
  harness::for_each_index(
      rest, jobs, [&](std::size_t i) { one(first + 1 + i); },
      [&] { shown.step(); });
}

} // namespace judge
