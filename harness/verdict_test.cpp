// The shared verdict rule: the group rule JE, RTE, MLE, TLE, OLE, WA, the
// run limits each memory rule gives, and the cause of a run's verdict
// under each rule (the judge's resident memory, a package's address
// space).
#include "harness/verdict.hpp"

#include <gtest/gtest.h>
#include <signal.h>

namespace {

using harness::run_cause;
using harness::run_end;
using harness::verdict;

TEST(Verdict, GroupsTakeTheFirstOfJeRteMleTleOleWa) {
  using harness::combined;
  // With no verdicts, no entry of severity_order is found, so combined falls through to AC: an
  // empty group passes.
  EXPECT_EQ(combined({}), verdict::AC);
  EXPECT_EQ(combined({verdict::AC, verdict::AC}), verdict::AC);
  // The search walks severity_order, not the vector, so OLE wins although WA stands first in the
  // list.
  EXPECT_EQ(combined({verdict::WA, verdict::OLE}), verdict::OLE);
  EXPECT_EQ(combined({verdict::WA, verdict::TLE, verdict::MLE}), verdict::MLE);
  EXPECT_EQ(combined({verdict::MLE, verdict::RTE, verdict::AC}), verdict::RTE);
  EXPECT_EQ(combined({verdict::RTE, verdict::JE}), verdict::JE);
}

TEST(Verdict, LimitsGiveAWallBackstopAndNoAddressCap) {
  harness::limits l;
  l.time_seconds = 2;
  auto r = harness::run_limits_of(l);
  EXPECT_EQ(r.cpu_seconds, 2);
  // Twice the 2 s CPU limit plus the default extra of 1 s.
  EXPECT_EQ(r.wall_seconds, 5);
  EXPECT_EQ(r.memory_bytes, l.memory_bytes);
  EXPECT_EQ(r.output_bytes, l.output_bytes);
  // run_limits_of sets just one of the two memory fields; the other keeps its initial value, which
  // has to be 0 here.
  EXPECT_EQ(r.address_space_bytes, 0u);
}

TEST(Verdict, AnAddressSpaceLimitCapsNoResidentMemory) {
  harness::limits l;
  l.time_seconds = 3;
  l.memory = harness::memory_rule::address_space;
  l.memory_bytes = 512 * harness::mib;
  l.wall_extra_seconds = 10;
  auto r = harness::run_limits_of(l);
  EXPECT_EQ(r.cpu_seconds, 3);
  // 2 * 3 + 10: the extra set above replaces the default of 1 s.
  EXPECT_EQ(r.wall_seconds, 16);
  EXPECT_EQ(r.address_space_bytes, 512 * harness::mib);
  EXPECT_EQ(r.memory_bytes, 0u);
}

// A run with just its end and status set. Peak memory and CPU time keep their initial values,
// which must lie below the limits, or cause_of would answer memory or cpu_time before it looks at
// the end.
harness::run_result ended(run_end end, int status = 0) {
  harness::run_result r;
  r.end = end, r.status = status;
  if (end == run_end::signalled) r.signal = SIGABRT;
  return r;
}

// A run of each kind under both rules: a large peak is MLE only where
// resident memory is limited; elsewhere the run is judged by how it ended.
TEST(Verdict, EachEndHasItsCauseUnderEitherMemoryRule) {
  struct row {
    const char *what;
    harness::run_result run;
    run_cause resident, address_space;
  };
  // Takes the run by value and returns the changed copy, so a row can be written as one
  // expression.
  auto with = [](harness::run_result r, auto change) {
    change(r);
    return r;
  };
  // Exactly the memory limit set below: cause_of compares with >=, so a peak equal to the limit
  // already counts as memory.
  const auto big = [](auto &r) { r.peak_rss_bytes = 64 * harness::mib; };
  // Rows that meet two conditions pin the order of the checks. "Out of time and memory" has a 64
  // MiB peak and 2 s of CPU: the resident rule stops at memory, while the address-space rule skips
  // the peak and finds 2 > 1, cpu_time.
  const row rows[] = {
      {"answer", ended(run_end::exited), run_cause::finished,
       run_cause::finished},
      {"answer with a large peak", with(ended(run_end::exited), big),
       run_cause::memory, run_cause::finished},
      {"abort after a failed allocation", with(ended(run_end::signalled), big),
       run_cause::memory, run_cause::signal},
      {"killed for memory", ended(run_end::memory_limit), run_cause::memory,
       run_cause::memory},
      {"exit 3", ended(run_end::exited, 3), run_cause::exit_status,
       run_cause::exit_status},
      {"past the CPU time",
       with(ended(run_end::exited), [](auto &r) { r.cpu_seconds = 1.5; }),
       run_cause::cpu_time, run_cause::cpu_time},
      {"stopped by the CPU limit",
       with(ended(run_end::timed_out), [](auto &r) { r.cpu_limited = true; }),
       run_cause::cpu_time, run_cause::cpu_time},
      {"stopped by the clock", ended(run_end::timed_out), run_cause::wall_time,
       run_cause::wall_time},
      {"out of time and memory",
       with(ended(run_end::timed_out),
            [&](auto &r) { big(r), r.cpu_seconds = 2; }),
       run_cause::memory, run_cause::cpu_time},
      {"flood", ended(run_end::output_limit), run_cause::output,
       run_cause::output},
      {"could not start", ended(run_end::start_failed, 127),
       run_cause::start_failed, run_cause::start_failed},
  };
  // time_seconds stays at its default of 1, which the rows with 1.5 s and 2 s exceed.
  harness::limits resident;
  resident.memory_bytes = 64 * harness::mib;
  // Copied after the memory limit is set, so the two differ in the rule alone.
  harness::limits address_space = resident;
  address_space.memory = harness::memory_rule::address_space;
  for (const auto &r : rows) {
    EXPECT_EQ(harness::cause_of(r.run, resident), r.resident) << r.what;
    EXPECT_EQ(harness::cause_of(r.run, address_space), r.address_space)
        << r.what;
  }
}

// One row for each run_cause; a cause added to the enum needs its row added by hand.
TEST(Verdict, EachCauseGivesItsVerdict) {
  const std::pair<run_cause, verdict> rows[] = {
      {run_cause::finished, verdict::AC},
      {run_cause::memory, verdict::MLE},
      {run_cause::cpu_time, verdict::TLE},
      {run_cause::wall_time, verdict::TLE},
      {run_cause::output, verdict::OLE},
      {run_cause::start_failed, verdict::RTE},
      {run_cause::signal, verdict::RTE},
      {run_cause::exit_status, verdict::RTE},
  };
  for (const auto &[cause, v] : rows)
    EXPECT_EQ(harness::verdict_of(cause), v) << harness::name_of(v);
}

} // namespace
