#include "package/filing.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <set>

#include "cli/files.hpp"
#include "cli/hash.hpp"
#include "cli/text.hpp"
#include "harness/parallel.hpp"
#include "package/build_cache.hpp"
#include "package/data.hpp"
#include "package/files.hpp"
#include "package/lines.hpp"
#include "package/output_validation.hpp"
#include "package/runs.hpp"

namespace package {

namespace fs = std::filesystem;

using cli::seconds_text;

namespace {

// The verdicts a candidate could earn when every time may be a factor of
// 3 off (on a faster or a slower machine), each with the test that gives
// it. Judging stops at the first test that is not accepted, so only the
// tests up to the first certain rejection count: a run past 3 x the upper
// limit is too slow anywhere, one under a third of the limit ends as it
// did here anywhere, and one in between may end either way.
std::map<verdict, std::string>
possible_verdicts(const std::vector<test_run> &runs,
                  const std::vector<package_test> &tests, double limit,
                  double margin) {
  const double fast = limit / 3, stop = 3 * margin * limit;
  std::map<verdict, std::string> possible;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const test_run &r = runs[i];
    const std::string &test = tests[i].name;
    if (r.result.what == verdict::TLE) {
      possible[verdict::TLE] = test + ": stopped at " + seconds_text(r.cpu) +
                               ", past 3 x " + seconds_text(margin * limit) +
                               " = " + seconds_text(stop);
      return possible;
    }
    verdict v = r.result.what;
    if (r.cpu > fast)
      possible.emplace(verdict::TLE, test + ": " + name_of(v) + " after " +
                                         seconds_text(r.cpu) +
                                         ", within a factor of 3 of the " +
                                         seconds_text(limit) + " limit");
    if (v == verdict::AC) continue;
    possible.emplace(v, test + ": " + r.result.message);
    if (r.cpu <= fast) return possible;
  }
  possible.emplace(verdict::AC, "on every test");
  return possible;
}

// What keeps a candidate from the folder of verdict `v` beyond its first
// rejection: a wrong answer must be fast and whole on every test, a slow
// one must never crash.
std::optional<std::string>
folder_rule_fault(verdict v, const std::vector<test_run> &runs,
                  const std::vector<package_test> &tests, double limit) {
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const test_run &r = runs[i];
    bool crash = r.result.what == verdict::RTE;
    bool slow = r.result.what == verdict::TLE || r.cpu > limit / 3;
    if (v == verdict::WA && (crash || slow))
      return "but " + tests[i].name + ": " +
             (crash ? r.result.message
                    : "too slow, " + seconds_text(r.cpu) +
                          " within a factor of 3 "
                          "of the " +
                          seconds_text(limit) + " limit");
    if (v == verdict::TLE && crash)
      return "but crashes on " + tests[i].name + ": " + r.result.message;
  }
  return std::nullopt;
}

// The reason an accepted candidate gives: its slowest run.
std::string accepted_reason(const std::vector<test_run> &runs,
                            const std::vector<package_test> &tests,
                            double limit) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < runs.size(); ++i)
    if (runs[i].cpu >= runs[at].cpu) at = i;
  return "accepted on all " + std::to_string(runs.size()) + " tests; slowest " +
         seconds_text(runs[at].cpu) + " on " + tests[at].name + " (limit " +
         seconds_text(limit) + ")";
}

// Where a candidate goes, from its runs at the time limit `limit`: the
// folder of the one verdict it earns on any machine within a factor of 3
// of this one's speed, or none (with the reason) when that could differ.
filed_submission file_one(const std::string &name,
                          const std::vector<test_run> &runs,
                          const std::vector<package_test> &tests, double limit,
                          double margin) {
  auto possible = possible_verdicts(runs, tests, limit, margin);
  filed_submission f{name, std::nullopt, ""};
  if (possible.size() > 1) {
    f.reason = "its verdict depends on the machine's speed: ";
    std::string separator;
    for (const auto &[v, why] : possible) {
      f.reason += separator + name_of(v) + " (" + why + ")";
      separator = " or ";
    }
    return f;
  }
  const auto &[v, why] = *possible.begin();
  static const std::map<verdict, std::pair<package_verdict, const char *>>
      folders = {
          {verdict::AC, {package_verdict::accepted, "accepted"}},
          {verdict::WA, {package_verdict::wrong_answer, "wrong answer"}},
          {verdict::TLE, {package_verdict::time_limit_exceeded, "too slow"}},
          {verdict::RTE, {package_verdict::run_time_error, "run-time error"}}};
  auto folder = folders.find(v);
  if (folder == folders.end()) {
    f.reason = std::string(name_of(v)) + " on " + why +
               ": no submissions folder for it";
    return f;
  }
  const std::string earned = folder->second.second + (" on " + why);
  if (auto fault = folder_rule_fault(v, runs, tests, limit)) {
    f.reason = earned + ", " + *fault;
    return f;
  }
  f.verdict = folder->second.first;
  f.reason = v == verdict::AC ? accepted_reason(runs, tests, limit) : earned;
  return f;
}

// Builds a candidate's source, written into the build folder under its own
// name; nullopt with `error` set when it does not build.
std::optional<program> build_candidate(const submission_candidate &c,
                                       std::size_t code_bytes,
                                       std::string &error) {
  if (!allowed_name(c.file_name)) {
    error = "the file name is not one the format allows";
    return std::nullopt;
  }
  if (c.source.size() > code_bytes) {
    error = std::to_string(c.source.size()) +
            " bytes, past the code limit of " +
            std::to_string(code_bytes / 1024) + " KiB";
    return std::nullopt;
  }
  fs::path dir = shared_build_folder() /
                 ("src-" + cli::hex(cli::fnv1a(c.file_name + '\0' + c.source)));
  try {
    {
      std::lock_guard<std::mutex> hold(build_lock(dir.string()));
      fs::create_directories(dir);
      if (!fs::exists(dir / c.file_name) &&
          !cli::write_file(dir / c.file_name, c.source))
        throw package_error("cannot write " + (dir / c.file_name).string());
    }
    return build_by_extension(dir / c.file_name, shared_build_folder(),
                              c.file_name);
  } catch (const std::exception &e) {
    error = one_line(e.what());
    return std::nullopt;
  }
}

// The candidates that set the time limit, as far as their runs go: every
// run answered and accepted.
bool accepted_everywhere(const std::vector<test_run> &runs) {
  return std::all_of(runs.begin(), runs.end(), [](const test_run &r) {
    return r.done && r.result.what == verdict::AC;
  });
}

// Why each candidate that sets the time limit is not accepted: its first
// run that is not, or its build.
std::string setters_faults(const std::vector<submission_candidate> &candidates,
                           const std::vector<std::string> &build_errors,
                           const std::vector<package_test> &tests,
                           const run_table &table) {
  std::string text;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!candidates[i].sets_time_limit) continue;
    std::string why = build_errors[i];
    const auto &runs = table.runs(i);
    for (std::size_t t = 0; why.empty() && t < runs.size(); ++t)
      if (runs[t].result.what != verdict::AC)
        why = tests[t].name + ": " + name_of(runs[t].result.what) +
              (runs[t].result.message.empty() ? ""
                                              : ", " + runs[t].result.message);
    text += (text.empty() ? "" : "; ") + candidates[i].file_name + ": " + why;
  }
  return text;
}

// Files every candidate at the limit the accepted ones give. Accepted
// candidates that do not set the limit (slow revisions) count for it as
// well, since a verifier takes every accepted submission: the limit grows
// until the accepted set does not, and stopped runs are made again with
// room for the larger limit.
filing settle_filing(const std::vector<submission_candidate> &candidates,
                     const std::vector<std::string> &build_errors,
                     const std::vector<package_test> &tests, run_table &table,
                     const package_limits &limits,
                     std::set<std::size_t> accepted) {
  const std::size_t n = candidates.size();
  const double margin = limits.time_safety_margin;
  filing result;
  while (true) {
    double slowest = 0;
    for (std::size_t i : accepted)
      slowest = std::max(slowest, slowest_of(table.runs(i)));
    result.time_limit_seconds = time_limit_of(slowest, limits.time_multiplier);
    const double limit = result.time_limit_seconds;
    table.complete(std::vector<bool>(n, true), 3 * margin * limit);
    result.submissions.clear();
    std::set<std::size_t> now = accepted;
    for (std::size_t i = 0; i < n; ++i) {
      const std::string &name = candidates[i].file_name;
      if (!table.built(i)) {
        result.submissions.push_back(
            {name, std::nullopt, "does not build: " + build_errors[i]});
        continue;
      }
      result.submissions.push_back(
          file_one(name, table.runs(i), tests, limit, margin));
      if (result.submissions.back().verdict == package_verdict::accepted)
        now.insert(i);
    }
    if (now == accepted) return result;
    accepted = std::move(now);
  }
}

} // namespace

std::string folder_of(package_verdict verdict) {
  switch (verdict) {
  case package_verdict::accepted:
    return "accepted";
  case package_verdict::wrong_answer:
    return "wrong_answer";
  case package_verdict::time_limit_exceeded:
    return "time_limit_exceeded";
  case package_verdict::run_time_error:
    return "run_time_error";
  }
  return "";
}

bool allowed_name(const std::string &name) {
  auto alnum = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  };
  if (name.size() < 2 || !alnum(name.front()) || !alnum(name.back()))
    return false;
  return std::all_of(name.begin(), name.end(), [&](char c) {
    return alnum(c) || c == '_' || c == '.' || c == '-';
  });
}

filing file_submissions(const fs::path &package_dir,
                        const std::vector<submission_candidate> &candidates,
                        const package_limits &limits, int jobs) {
  std::vector<std::string> faults;
  package_config config = read_config(package_dir, faults);
  auto tests = collect_tests(package_dir, faults);
  if (!faults.empty())
    throw package_error(package_dir.string() + ": " + joined(faults, "; "));
  scratch_folder scratch;
  answer_judge judge = make_answer_judge(package_dir, config, scratch);
  const std::size_t n = candidates.size();
  std::vector<std::optional<program>> built(n);
  std::vector<std::string> build_errors(n);
  harness::in_parallel(n, jobs, [&](std::size_t i) {
    built[i] =
        build_candidate(candidates[i], config.code_bytes, build_errors[i]);
  });
  run_table table(std::move(built), tests, judge, limits, jobs);
  std::vector<bool> setters(n);
  for (std::size_t i = 0; i < n; ++i)
    setters[i] = candidates[i].sets_time_limit;
  table.complete(setters, reference_cap_seconds);
  std::set<std::size_t> accepted;
  for (std::size_t i = 0; i < n; ++i)
    if (setters[i] && table.built(i) && accepted_everywhere(table.runs(i)))
      accepted.insert(i);
  if (accepted.empty())
    throw package_error(
        "no candidate that sets the time limit is accepted on every test: " +
        setters_faults(candidates, build_errors, tests, table));
  return settle_filing(candidates, build_errors, tests, table, limits,
                       accepted);
}

} // namespace package
