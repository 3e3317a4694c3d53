// Running the tests: the truth solver's answers (from the cache where it
// has them), then the judged program on every test, `jobs` tests at once,
// each run with the limits of one test. Results keep the tests' order
// whatever order they finish in.
//
// With the answers cached, no input is made before the program's runs: a
// descriptor test's answer is found through its input entry (found by the
// test's origin, it gives the input's hash and length), and the input is
// made, or read from the cache where making it is slow, by the worker that
// runs the program on it, then dropped. An input whose hash is not the one
// its answer was found by is answered again (on the time limit already
// set): an answer is only ever that of the input run.
#pragma once

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <numeric>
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
  // The hash (cli::xxh64) and length of the input the truth answered.
  std::uint64_t input_sum = 0;
  std::size_t input_size = 0;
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

// The truth's answer on `input`, whose hash is `sum`, from the cache or
// run and stored.
inline truth_answer cached_truth(const truth_solver &truth,
                                 const answer_cache &cache,
                                 const std::string &input, std::uint64_t sum) {
  std::string key =
      answer_cache::key(truth.entry.name, truth.identity, sum, input.size());
  if (auto hit = cache.find(key))
    return {true, std::move(hit->answer), "", hit->cpu_seconds};
  truth_answer fresh = run_truth(truth, input);
  if (fresh.answered) cache.store(key, {fresh.answer, fresh.cpu_seconds});
  return fresh;
}

inline truth_answer cached_truth(const truth_solver &truth,
                                 const answer_cache &cache,
                                 const std::string &input) {
  return cached_truth(truth, cache, input, cli::xxh64(input));
}

// The identity of the judge's own executable, which holds the generators:
// the maker of every descriptor input ("" when it cannot be read, and then
// no input entry is used).
inline const std::string &maker_identity() {
  static const std::string identity = executable_identity("/proc/self/exe");
  return identity;
}

// A test's input with its hash.
struct made_input {
  std::string text;
  std::uint64_t sum = 0;
};

inline double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Whether an input entry of `t` may be used: a descriptor with an origin,
// a cache, and a known maker.
inline bool has_input_entry(const harness::judge_test &t,
                            const answer_cache &cache) {
  return t.make && !t.origin.empty() && cache.enabled() &&
         !maker_identity().empty();
}

// The input of test `t`: the one its input entry keeps (`known`, when the
// caller has read the entry), or made. A made descriptor input is recorded
// in the cache when its entry is missing or says another, or when making
// it took longer than reading it back would (1 ms, and 1 ns a byte): then
// with its bytes.
inline made_input input_for(const harness::judge_test &t,
                            const answer_cache &cache,
                            std::optional<cached_input> known = std::nullopt) {
  if (!has_input_entry(t, cache)) {
    made_input in{harness::input_of(t), 0};
    in.sum = cli::xxh64(in.text);
    return in;
  }
  if (!known) known = cache.find_input(t.origin, maker_identity());
  if (known && known->kept)
    if (auto kept = cache.kept_input(t.origin, maker_identity(), *known))
      return {std::move(*kept), known->sum};
  double start = thread_cpu_seconds();
  made_input in{t.make(), 0};
  double making = thread_cpu_seconds() - start;
  in.sum = cli::xxh64(in.text);
  bool slow = making > 1e-3 + 1e-9 * static_cast<double>(in.text.size());
  bool same = known && known->sum == in.sum && known->size == in.text.size();
  // Rewritten when it says another input, when it keeps bytes that did not
  // read back, or when it should keep them and does not.
  if (!same || known->kept || slow)
    cache.store_input(t.origin, maker_identity(), in.text, in.sum, slow);
  return in;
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

// The truth's answer on every test. A test whose input entry and answer
// are cached is answered without its input; every other input is made (or
// read) by the worker that takes its test, and held for the program's runs
// while they fit.
inline void find_truths(std::vector<test_result> &results,
                        const truth_solver &truth, const answer_cache &cache,
                        int jobs, progress &shown) {
  shown.start("truth answers", results.size());
  std::atomic<std::size_t> held{0};
  harness::for_each_index(
      results.size(), jobs,
      [&](std::size_t i) {
        test_result &r = results[i];
        std::optional<cached_input> known;
        if (has_input_entry(*r.test, cache)) {
          known = cache.find_input(r.test->origin, maker_identity());
          if (known)
            if (auto hit = cache.find(
                    answer_cache::key(truth.entry.name, truth.identity,
                                      known->sum, known->size))) {
              r.truth = {true, std::move(hit->answer), "", hit->cpu_seconds};
              r.input_sum = known->sum, r.input_size = known->size;
              return;
            }
        }
        made_input in = input_for(*r.test, cache, known);
        r.truth = cached_truth(truth, cache, in.text, in.sum);
        r.input_sum = in.sum, r.input_size = in.text.size();
        std::size_t size = in.text.size();
        if (held.fetch_add(size) + size <= held_input_bytes)
          r.input = std::move(in.text);
        else
          held.fetch_sub(size);
      },
      [&] { shown.step(); });
}

// The input of answered test `r`: the one held (taken from it), else made
// or read. One that is not the input answered is answered again, so that
// `r.truth` is always the answer to the bytes returned.
inline std::string answered_input(test_result &r, const truth_solver &truth,
                                  const answer_cache &cache) {
  made_input in{std::move(r.input), r.input_sum};
  r.input = std::string();
  if (in.text.empty()) in = input_for(*r.test, cache);
  if (in.sum != r.input_sum || in.text.size() != r.input_size) {
    r.truth = cached_truth(truth, cache, in.text, in.sum);
    r.input_sum = in.sum, r.input_size = in.text.size();
  }
  return std::move(in.text);
}

// Holds the input of every answered test, for a caller that runs many
// programs on every test.
inline void hold_inputs(std::vector<test_result> &results,
                        const truth_solver &truth, const answer_cache &cache,
                        int jobs) {
  harness::in_parallel(results.size(), jobs, [&](std::size_t i) {
    test_result &r = results[i];
    if (r.truth.answered) r.input = answered_input(r, truth, cache);
  });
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
  // The truth's own bytes are right by every checker: they need no check.
  if (!run_fault(r, l) && r.out == expected)
    t.result = {};
  else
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
// there (its start_error set), and no other test is run. With more than
// one job the others start in the order of the truth's CPU time, the
// longest first, so that no long test is left to run alone at the end; one
// job runs them in the tests' order.
inline void run_tests(std::vector<test_result> &results,
                      const truth_solver &truth, const answer_cache &cache,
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
    // The input is made (or read) here when it was not held, and dropped
    // after the run.
    std::string input = answered_input(t, truth, cache);
    if (!t.truth.answered) {
      t.result = {verdict::JE, t.truth.error};
      return;
    }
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
  std::vector<std::size_t> order(results.size() - first - 1);
  std::iota(order.begin(), order.end(), first + 1);
  if (jobs > 1)
    std::stable_sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
          return results[a].truth.cpu_seconds > results[b].truth.cpu_seconds;
        });
  harness::for_each_index(
      order.size(), jobs, [&](std::size_t i) { one(order[i]); },
      [&] { shown.step(); });
}

} // namespace judge
