// The submissions of a package, held to their folders: each built as the
// format says, run once on every test stopped at the upper limit, and
// judged at the time limit the accepted ones give and at that limit times
// the safety margin.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "cli/text.hpp"
#include "harness/parallel.hpp"
#include "package/build_cache.hpp"
#include "package/check_parts.hpp"
#include "package/files.hpp"
#include "package/layout.hpp"
#include "package/lines.hpp"
#include "package/runs.hpp"

namespace package {

namespace fs = std::filesystem;

using cli::seconds_text;

namespace {

// The verdict of a submission at `limit`: that of its first test not
// accepted, as judging stops there.
std::pair<verdict, std::size_t>
verdict_of_runs(const std::vector<test_run> &runs, double limit) {
  for (std::size_t i = 0; i < runs.size(); ++i) {
    verdict v = verdict_at(runs[i], limit);
    if (v != verdict::AC) return {v, i};
  }
  return {verdict::AC, runs.size()};
}

// The fault of a submission whose verdict at `limit` is not its folder's.
std::optional<std::string> verdict_fault(const package_submission &sub,
                                         const std::vector<test_run> &runs,
                                         const std::vector<package_test> &tests,
                                         double limit) {
  auto [v, at] = verdict_of_runs(runs, limit);
  if (v == sub.expected) return std::nullopt;
  std::string where;
  if (at < tests.size())
    where = " on " + tests[at].name +
            (runs[at].result.message.empty() ? ""
                                             : ": " + runs[at].result.message) +
            " (" + seconds_text(runs[at].cpu) + ")";
  return sub.name + ": " + name_of(v) + " at the " + seconds_text(limit) +
         " limit" + where + ", not " + name_of(sub.expected);
}

// Builds the submissions as the judges do; a failure is a fault.
std::vector<std::optional<program>>
build_submissions(const std::vector<package_submission> &subs, int jobs,
                  std::vector<std::string> &faults) {
  std::vector<std::optional<program>> built(subs.size());
  std::vector<std::string> errors(subs.size());
  harness::in_parallel(subs.size(), jobs, [&](std::size_t i) {
    try {
      if (fs::is_directory(subs[i].path) && fs::exists(subs[i].path / "build"))
        throw package_error(subs[i].name +
                            ": a submission has no build script");
      built[i] =
          build_by_extension(subs[i].path, shared_build_folder(), subs[i].name);
    } catch (const std::exception &e) {
      errors[i] = one_line(e.what());
    }
  });
  for (const auto &e : errors)
    if (!e.empty()) faults.push_back(e);
  return built;
}

// The slowest run of the accepted submissions that was not stopped, and
// where it was ("none" without one).
std::pair<double, std::string>
slowest_accepted(const std::vector<package_submission> &subs,
                 const std::vector<bool> &accepted,
                 const std::vector<package_test> &tests,
                 const run_table &table) {
  double slowest = 0;
  std::string where = "none";
  for (std::size_t i = 0; i < subs.size(); ++i)
    for (std::size_t t = 0; accepted[i] && table.built(i) && t < tests.size();
         ++t) {
      const test_run &r = table.runs(i)[t];
      if (r.result.what == verdict::TLE || r.cpu < slowest) continue;
      slowest = r.cpu;
      where = subs[i].name + " on " + tests[t].name;
    }
  return {slowest, where};
}

} // namespace

void check_submissions(const fs::path &package, const package_config &config,
                       const std::vector<package_test> &tests,
                       const answer_judge &judge, int jobs,
                       package_check &check) {
  auto subs = collect_submissions(package, config, check.faults);
  const std::size_t n = subs.size();
  const package_limits &l = config.limits;
  run_table table(build_submissions(subs, jobs, check.faults), tests, judge, l,
                  jobs);
  std::vector<bool> accepted(n);
  for (std::size_t i = 0; i < n; ++i)
    accepted[i] = subs[i].expected == verdict::AC;
  table.complete(accepted, reference_cap_seconds);
  const auto [slowest, slowest_where] =
      slowest_accepted(subs, accepted, tests, table);
  const double limit = time_limit_of(slowest, l.time_multiplier);
  const double high = limit * l.time_safety_margin;
  table.complete(std::vector<bool>(n, true), high);
  for (std::size_t i = 0; i < n; ++i)
    for (double at : {limit, high})
      if (table.built(i))
        if (auto fault = verdict_fault(subs[i], table.runs(i), tests, at))
          check.faults.push_back(*fault);
  check.notes.push_back("time limit " + seconds_text(limit) + " (" +
                        seconds_text(slowest) + " slowest accepted run, " +
                        slowest_where + ", times " +
                        cli::number_text(l.time_multiplier) +
                        "), also judged at " + seconds_text(high));
  for (std::size_t i = 0; i < n; ++i)
    if (accepted[i] && table.built(i) && slowest_of(table.runs(i)) > limit / 3)
      check.notes.push_back(subs[i].name + ": its slowest run, " +
                            seconds_text(slowest_of(table.runs(i))) +
                            ", is past a third of the limit: a slower "
                            "machine may judge it too slow");
  double cpu = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (const test_run &r : table.runs(i)) cpu += std::min(r.cpu, high);
  check.notes.push_back(std::to_string(n) + " submissions judged on " +
                        std::to_string(tests.size()) +
                        " tests: " + seconds_text(cpu) +
                        " of CPU time, so about " + seconds_text(2 * cpu / 4) +
                        " on 4 cores for a verifier that judges each "
                        "submission twice");
}

} // namespace package
