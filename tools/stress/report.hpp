// The stress tool's report on standard output: one table and notes per
// problem, the reasons for failure on the last line, and a summary table
// when several problems ran. It holds no timings, so one seed gives one
// report whatever the number of jobs.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/stress/options.hpp"
#include "tools/stress/runner.hpp"

namespace stress {

inline std::string indent(const std::string &text) {
  std::string out = "      ";
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\n' && i + 1 < text.size()) out += "      ";
  }
  if (out.back() != '\n') out += "\n";
  return out;
}

inline std::string seeds_of(const options &opt, long long cases) {
  if (cases <= 1) return "seed " + std::to_string(opt.seed);
  return "seeds " + std::to_string(opt.seed) + ".." +
         std::to_string(opt.seed + static_cast<std::uint64_t>(cases - 1));
}

// Writes the input of a disagreement; returns where, or why not.
inline std::string save_input(const options &opt, const std::string &problem,
                              const std::string &solver, const sample &s) {
  std::string path = opt.save_dir + "/" + problem + "-" + solver + "-seed" +
                     std::to_string(s.seed) + ".txt";
  std::error_code ec;
  std::filesystem::create_directories(opt.save_dir, ec);
  std::ofstream file(path, std::ios::binary);
  file << s.input;
  file.close();
  if (!file) return "(not saved: cannot write " + path + ")";
  return "saved to " + path;
}

// Why a problem's run failed; empty when it passed.
inline std::vector<std::string> failure_causes(const problem_run &r) {
  std::vector<std::string> causes;
  for (std::size_t i = 0; i < r.solvers.size(); ++i)
    if (r.tallies[i].disagreed > 0)
      causes.push_back(r.solvers[i].name + " disagrees");
  if (r.cases_not_compared > 0)
    causes.push_back(std::to_string(r.cases_not_compared) +
                     (r.cases_not_compared == 1 ? " case" : " cases") +
                     " not compared");
  for (std::size_t i = 0; i < r.solvers.size(); ++i)
    if (r.tallies[i].timed_out > 0 && r.solvers[i].role != "slow")
      causes.push_back(r.solvers[i].name + " (" + r.solvers[i].role +
                       ") timed out");
  return causes;
}

inline std::string joined(const std::vector<std::string> &parts) {
  std::string out;
  for (const auto &p : parts) out += (out.empty() ? "" : "; ") + p;
  return out;
}

inline void print_table(const problem_run &r) {
  std::printf("%-22s %-12s %7s %7s %9s %10s %9s %12s\n", "solver", "role",
              "checked", "agreed", "disagreed", "documented", "timed-out",
              "not-compared");
  for (std::size_t i = 0; i < r.solvers.size(); ++i) {
    const tally &t = r.tallies[i];
    std::printf("%-22s %-12s %7lld %7lld %9lld %10lld %9lld %12lld\n",
                r.solvers[i].name.c_str(), r.solvers[i].role.c_str(),
                t.checked(), t.agreed, t.disagreed, t.documented, t.timed_out,
                t.not_compared);
  }
}

inline void print_disagreement(const options &opt, const problem_run &r,
                               std::size_t i) {
  const sample &s = *r.tallies[i].first_disagreement;
  std::printf("\n%s disagrees in %lld cases; first at seed %llu, input %s\n"
              "    expected (%s):\n%s    actual:\n%s",
              r.solvers[i].name.c_str(), r.tallies[i].disagreed,
              static_cast<unsigned long long>(s.seed),
              save_input(opt, r.name, r.solvers[i].name, s).c_str(),
              s.expected_from.c_str(), indent(s.expected).c_str(),
              indent(s.actual).c_str());
}

// The notes on one solver: its disagreements, documented differences,
// time-outs and answers not compared.
inline void print_notes(const options &opt, const problem_run &r,
                        std::size_t i) {
  const tally &t = r.tallies[i];
  const auto &e = r.solvers[i];
  if (t.disagreed > 0) print_disagreement(opt, r, i);
  if (t.documented > 0)
    std::printf("\n%s (%s revision) differs as documented in %lld cases; "
                "smallest such input (seed %llu):\n%s",
                e.name.c_str(), e.role.c_str(), t.documented,
                static_cast<unsigned long long>(t.smallest_documented->seed),
                indent(t.smallest_documented->input).c_str());
  if (t.timed_out > 0)
    std::printf(
        "\n%s (%s%s) %s in %lld runs (limit %gs); first at seed "
        "%llu\n",
        e.name.c_str(), e.role.c_str(), e.role == "slow" ? " revision" : "",
        e.role == "slow" ? "is slow: out of time" : "timed out", t.timed_out,
        opt.timeout, static_cast<unsigned long long>(*t.first_timeout));
  if (t.not_compared > 0)
    std::printf("\n%s: %lld answers not compared (neither the brute force nor "
                "another trusted solver gave an answer); first "
                "at seed %llu\n",
                e.name.c_str(), t.not_compared,
                static_cast<unsigned long long>(*t.first_not_compared));
}

// The command that reruns the case of seed SEED on its own.
inline std::string rerun_command(const options &opt, const problem_run &r) {
  char timeout[32];
  std::snprintf(timeout, sizeof timeout, "%g", opt.timeout);
  std::string command = "stress " + r.name + " --size " + size_names[opt.size] +
                        " --timeout " + timeout;
  for (std::size_t i = 0; i < r.solvers.size(); ++i)
    if (opt.replace.count(r.solvers[i].name))
      command += " --replace " + r.solvers[i].name + "=" + r.paths[i];
  return command + " --seed SEED --cases 1";
}

// One problem's report; returns whether it passed.
inline bool print_report(const options &opt, const problem_run &r) {
  if (opt.minutes > 0)
    std::printf("stress %s: %lld cases in a %g-minute soak, %s, size %s, "
                "time limit %gs\n",
                r.name.c_str(), r.cases, opt.minutes,
                seeds_of(opt, r.cases).c_str(), size_names[opt.size],
                opt.timeout);
  else
    std::printf("stress %s: %lld cases, %s, size %s, time limit %gs\n",
                r.name.c_str(), r.cases, seeds_of(opt, r.cases).c_str(),
                size_names[opt.size], opt.timeout);
  print_table(r);
  for (std::size_t i = 0; i < r.solvers.size(); ++i) print_notes(opt, r, i);
  auto causes = failure_causes(r);
  if (!causes.empty())
    std::printf("\nTo rerun one case alone: %s\n",
                rerun_command(opt, r).c_str());
  std::printf("\n%s\n",
              causes.empty()
                  ? "OK: every answer checked, no difference beyond the "
                    "documented ones"
                  : ("FAILED: " + joined(causes)).c_str());
  return causes.empty();
}

// The summary over several problems, and the last line naming each failed
// problem with its causes.
inline bool print_summary(const std::vector<problem_run> &runs) {
  std::printf("\nsummary:\n%-16s %8s %8s %9s %10s %9s %12s  %s\n", "problem",
              "cases", "checked", "disagreed", "documented", "timed-out",
              "not-compared", "verdict");
  std::vector<std::string> failed;
  for (const auto &r : runs) {
    tally sum;
    for (const auto &t : r.tallies) {
      sum.agreed += t.checked();
      sum.disagreed += t.disagreed;
      sum.documented += t.documented;
      sum.timed_out += t.timed_out;
      sum.not_compared += t.not_compared;
    }
    auto causes = failure_causes(r);
    if (!causes.empty()) failed.push_back(r.name + ": " + joined(causes));
    std::printf("%-16s %8lld %8lld %9lld %10lld %9lld %12lld  %s\n",
                r.name.c_str(), r.cases, sum.agreed, sum.disagreed,
                sum.documented, sum.timed_out, sum.not_compared,
                causes.empty() ? "OK" : "FAILED");
  }
  std::string all;
  for (const auto &f : failed) all += (all.empty() ? "" : ". ") + f;
  if (failed.empty())
    std::printf("\nOK: all %zu problems passed\n", runs.size());
  else
    std::printf("\nFAILED: %s\n", all.c_str());
  return failed.empty();
}

} // namespace stress
