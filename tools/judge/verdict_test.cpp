// How one run is judged: the order MLE, TLE, OLE, RTE, checker, each
// verdict with the judge's message.
#include "tools/judge/verdict.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

namespace {

using harness::run_end;
using judge::verdict;

// A run whose output is the right answer, so a row of the table gets another verdict than AC only
// through its end or what it changes.
harness::run_result ended(run_end end, int status = 0, int signal = 0) {
  harness::run_result r;
  r.end = end, r.status = status, r.signal = signal;
  r.out = "11\n";
  return r;
}

// `message_part` has to occur somewhere in the message. An empty one is found in any text, so such
// a row checks the verdict alone.
struct run_case {
  const char *what;
  harness::run_result run;
  verdict expected;
  const char *message_part;
};

// The limits are 1 second of CPU time and 64 MiB, and the figures in the rows are chosen around
// them.
TEST(JudgeRun, EachEndEarnsItsVerdict) {
  judge::limits l;
  l.time_seconds = 1;
  l.memory_bytes = 64 * judge::mib;
  // Takes the run by value and returns the changed copy, so a row can adjust fields inside the
  // table's initializer.
  auto with = [](harness::run_result r, auto change) {
    change(r);
    return r;
  };
  // Several rows fix an order or an edge. "sleeper" sets no CPU time, so its message must speak of
  // wall time. "ended past the CPU limit" has the right answer and status 0 but used 1.5 seconds.
  // The failed allocation peaks at exactly 64 MiB, which already counts as reaching the limit,
  // although the run ended by SIGABRT.
  const run_case cases[] = {
      {"answer", ended(run_end::exited), verdict::AC, ""},
      {"answer without newline",
       with(ended(run_end::exited), [](auto &r) { r.out = "11"; }), verdict::AC,
       ""},
      {"wrong", with(ended(run_end::exited), [](auto &r) { r.out = "12\n"; }),
       verdict::WA, "12"},
      {"segfault", ended(run_end::signalled, 0, SIGSEGV), verdict::RTE,
       "SIGSEGV"},
      {"exit 3", ended(run_end::exited, 3), verdict::RTE, "exit status 3"},
      {"cpu",
       with(ended(run_end::timed_out),
            [](auto &r) { r.cpu_seconds = 1.02, r.cpu_limited = true; }),
       verdict::TLE, "CPU time"},
      {"sleeper",
       with(ended(run_end::timed_out, 0, SIGKILL),
            [](auto &r) { r.seconds = 3.0; }),
       verdict::TLE, "wall time"},
      {"ended past the CPU limit",
       with(ended(run_end::exited), [](auto &r) { r.cpu_seconds = 1.5; }),
       verdict::TLE, "CPU time"},
      {"flood", ended(run_end::output_limit, 0, SIGKILL), verdict::OLE, ""},
      {"killed for memory", ended(run_end::memory_limit, 0, SIGKILL),
       verdict::MLE, "peak memory"},
      {"died of its failed allocation",
       with(ended(run_end::signalled, 0, SIGABRT),
            [](auto &r) { r.peak_rss_bytes = 64 * judge::mib; }),
       verdict::MLE, "64.0 MiB"},
      {"out of memory and time",
       with(ended(run_end::timed_out),
            [](auto &r) {
              // Both limits are broken, 100 MiB against 64 and 2 seconds against 1; memory has to
              // win.
              r.peak_rss_bytes = 100 * judge::mib, r.cpu_seconds = 2;
            }),
       verdict::MLE, ""},
  };
  for (const auto &c : cases) {
    // Strict checking is off, and the row without a final newline is expected to pass under that
    // setting.
    auto o = judge::judge_run("removal_walk", "5\n3 1 5 2 4\n", "11\n", c.run,
                              l, false);
    EXPECT_EQ(o.what, c.expected) << c.what << ": " << o.message;
    EXPECT_NE(o.message.find(c.message_part), std::string::npos)
        << c.what << ": " << o.message;
  }
}

} // namespace
