// The stress tool's report on standard output: one table and notes per
// problem, the reasons for failure on the last line, and a summary table
// when several problems ran. It holds no timings, so one seed gives one
// report whatever the number of jobs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/files.hpp"
#include "cli/text.hpp"
#include "harness/shell_word.hpp"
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

// Writes an example's input as PROBLEM-SOLVER-seedS.txt, or its shrunk
// form as PROBLEM-SOLVER-seedS.min.txt; returns where, or why not.
inline std::string save_input(const options &opt, const std::string &problem,
                              const std::string &solver, const sample &s,
                              bool shrunk = false) {
  std::string path = opt.save_dir + "/" + problem + "-" + solver + "-seed" +
                     std::to_string(s.seed) + (shrunk ? ".min.txt" : ".txt");
  std::error_code ec;
  std::filesystem::create_directories(opt.save_dir, ec);
  if (!cli::write_file(path, shrunk ? s.shrunk->input : s.input))
    return "(not saved: cannot write " + path + ")";
  return "saved to " + path;
}

// The start of a text, at most `lines` lines and `bytes` bytes, and how
// much more the saved file holds.
inline std::string excerpt(const std::string &text, int lines = 60,
                           std::size_t bytes = 4000) {
  std::size_t end = 0;
  for (int line = 0; line < lines && end < text.size(); ++line) {
    std::size_t next = text.find('\n', end);
    end = next == std::string::npos ? text.size() : next + 1;
  }
  end = std::min(end, bytes);
  if (end >= text.size()) return text;
  return text.substr(0, end) + (text[end - 1] == '\n' ? "" : "\n") + "... (" +
         std::to_string(text.size() - end) + " more bytes in the saved file)\n";
}

// The shrunk form of solver i's example: its size against the drawn one,
// the input and both answers on it.
inline void print_shrunk(const options &opt, const problem &p,
                         const problem_run &r, std::size_t i, const sample &s) {
  const shrunk_sample &m = *s.shrunk;
  std::string saved = save_input(opt, r.name, r.solvers[i].name, s, true);
  if (!m.minimal)
    std::printf("    shrinking ran out of its %gs budget before the input was "
                "minimal\n",
                opt.shrink_seconds);
  if (m.steps == 0 && m.minimal)
    std::printf("    already minimal, no reduction step keeps the difference "
                "(%s), input %s\n",
                p.size_of(m.input).c_str(), saved.c_str());
  else
    std::printf("    shrunk from %s to %s in %lld step%s, input %s\n",
                p.size_of(s.input).c_str(), p.size_of(m.input).c_str(), m.steps,
                m.steps == 1 ? "" : "s", saved.c_str());
  std::printf("%s    expected on it (%s):\n%s    actual on it:\n%s",
              indent(excerpt(m.input)).c_str(), s.expected_from.c_str(),
              indent(m.expected).c_str(), indent(m.actual).c_str());
}

// A time-out fails the run unless the solver is a slow revision, for which
// running out of time is its documented cost.
inline bool timeout_fails(const harness::solver_entry &solver) {
  return !harness::documents_time_outs(solver.role);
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
    if (r.tallies[i].timed_out > 0 && timeout_fails(r.solvers[i]))
      causes.push_back(r.solvers[i].name + " (" +
                       std::string(harness::name_of(r.solvers[i].role)) +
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
                r.solvers[i].name.c_str(),
                std::string(harness::name_of(r.solvers[i].role)).c_str(),
                t.checked(), t.agreed, t.disagreed, t.documented, t.timed_out,
                t.not_compared);
  }
}

inline void print_disagreement(const options &opt, const problem &p,
                               const problem_run &r, std::size_t i) {
  const sample &s = *r.tallies[i].first_disagreement;
  std::printf("\n%s disagrees in %lld cases; first at seed %llu, input %s\n"
              "    expected (%s):\n%s    actual:\n%s",
              r.solvers[i].name.c_str(), r.tallies[i].disagreed,
              static_cast<unsigned long long>(s.seed),
              save_input(opt, r.name, r.solvers[i].name, s).c_str(),
              s.expected_from.c_str(), indent(s.expected).c_str(),
              indent(s.actual).c_str());
  if (s.shrunk) print_shrunk(opt, p, r, i, s);
}

inline void print_documented(const options &opt, const problem &p,
                             const problem_run &r, std::size_t i) {
  const tally &t = r.tallies[i];
  const auto &e = r.solvers[i];
  const sample &s = *t.smallest_documented;
  std::printf("\n%s (%s revision) differs as documented in %lld cases; "
              "smallest such input (seed %llu)",
              e.name.c_str(), std::string(harness::name_of(e.role)).c_str(),
              t.documented, static_cast<unsigned long long>(s.seed));
  if (!s.shrunk) {
    std::printf(":\n%s", indent(s.input).c_str());
    return;
  }
  std::printf(" %s\n", save_input(opt, r.name, e.name, s).c_str());
  print_shrunk(opt, p, r, i, s);
}

// The notes on one solver: its disagreements, documented differences,
// time-outs and answers not compared.
inline void print_notes(const options &opt, const problem &p,
                        const problem_run &r, std::size_t i) {
  const tally &t = r.tallies[i];
  const auto &e = r.solvers[i];
  const bool slow = harness::documents_time_outs(e.role);
  if (t.disagreed > 0) print_disagreement(opt, p, r, i);
  if (t.documented > 0) print_documented(opt, p, r, i);
  if (t.timed_out > 0)
    std::printf("\n%s (%s%s) %s in %lld runs (limit %gs); first at seed "
                "%llu\n",
                e.name.c_str(), std::string(harness::name_of(e.role)).c_str(),
                slow ? " revision" : "",
                slow ? "is slow: out of time" : "timed out", t.timed_out,
                opt.timeout, static_cast<unsigned long long>(*t.first_timeout));
  if (t.not_compared > 0)
    std::printf("\n%s: %lld answers not compared (neither the brute force nor "
                "another trusted solver gave an answer); first "
                "at seed %llu\n",
                e.name.c_str(), t.not_compared,
                static_cast<unsigned long long>(*t.first_not_compared));
}

using harness::shell_word;

// The seed of the first case that failed the run: a disagreement, an
// answer not compared or a time-out of a solver that is not slow.
inline std::uint64_t first_failing_seed(const problem_run &r) {
  std::optional<std::uint64_t> first;
  for (std::size_t i = 0; i < r.solvers.size(); ++i) {
    const tally &t = r.tallies[i];
    if (t.first_disagreement) keep_first(first, t.first_disagreement->seed);
    if (t.first_not_compared) keep_first(first, *t.first_not_compared);
    if (t.first_timeout && timeout_fails(r.solvers[i]))
      keep_first(first, *t.first_timeout);
  }
  return first.value_or(0);
}

// The command that reruns the first failing case on its own, with the
// options that decide it, ready to paste into a shell in this folder.
inline std::string rerun_command(const options &opt, const problem_run &r) {
  std::string command = shell_word(opt.program) + " " + r.name + " --size " +
                        size_names[opt.size] + " --timeout " +
                        cli::number_text(opt.timeout);
  for (std::size_t i = 0; i < r.solvers.size(); ++i)
    if (opt.replace.count(r.solvers[i].name))
      command +=
          " --replace " + shell_word(r.solvers[i].name + "=" + r.paths[i]);
  return command + " --seed " + std::to_string(first_failing_seed(r)) +
         " --cases 1";
}

// One problem's report; returns whether it passed.
inline bool print_report(const options &opt, const problem &p,
                         const problem_run &r) {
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
  for (std::size_t i = 0; i < r.solvers.size(); ++i) print_notes(opt, p, r, i);
  auto causes = failure_causes(r);
  if (!causes.empty())
    std::printf("\nTo rerun the first failing case alone: %s\n",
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
