// How a solver's run may end: the one rule that the case tables, the
// differential tests, the stress tool and (through `stress --judge`) the
// bench and fuzz drivers judge every run by.
//
//   answered   exit status 0 with nothing on standard error, or for a
//              "counter" solver with only its counter line there
//   rejected   exit status 1 with exactly one line "SOLVER: ..." on
//              standard error
//   assertion  for an "assertion" solver: killed by SIGABRT after the
//              one-line report of its failed assertion, which names its
//              entry source SOLVER.cpp
//
// Anything else is a fault. A time-out is not judged here: what a slow run
// means is the caller's to say.
#pragma once

#include <signal.h>

#include <cctype>
#include <string>
#include <string_view>

#include "harness/manifest.hpp"
#include "harness/problems.hpp"

namespace harness {

// The time limit of one solver run, in seconds, where the caller gives
// none: the stress tool's and the case-table runner's default.
inline constexpr double default_time_limit = 10;

enum class end_kind { answered, rejected, assertion, fault };

struct end_verdict {
  end_kind kind = end_kind::fault;
  std::string what; // one line: how the run ended, or what is wrong
  bool allowed() const { return kind != end_kind::fault; }
};

// The solver properties the rule reads, from the manifest's "ends" column.
struct end_allowance {
  bool assertion = false; // may end by its failed assertion
  // An answer writes the counter line, which starts with this head (its
  // problem's); empty where no counter line is allowed.
  std::string counter_head;
};

inline end_allowance allowance_of(const solver_entry &solver) {
  end_allowance may{solver.ends == solver_end::assertion, ""};
  if (solver.ends == solver_end::counter)
    if (const problem *p = find_problem(solver.problem))
      may.counter_head = p->counter_head;
  return may;
}

// A program the manifest does not list (a stand-in in the runner's own
// tests) may only answer quietly or reject.
inline end_allowance allowance_of(const std::string &name) {
  const solver_entry *e = find_solver(name);
  return e ? allowance_of(*e) : end_allowance{};
}

namespace detail {

// Whether `text` is exactly one line: no newline but the final one.
inline bool one_line(const std::string &text) {
  return !text.empty() && text.back() == '\n' &&
         text.find('\n') == text.size() - 1;
}

// The counter head, then N a decimal number, then the newline.
inline bool counter_line(const std::string &text, const std::string &head) {
  if (head.empty() || !one_line(text) || text.compare(0, head.size(), head) != 0 ||
      text.size() == head.size() + 1)
    return false;
  for (std::size_t i = head.size(); i + 1 < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// The platform's report of a failed assertion in SOLVER's entry source:
// "SOLVER: SOLVER.cpp:LINE: FUNCTION: Assertion `EXPR' failed."
inline bool assertion_report(const std::string &name, const std::string &text) {
  const std::string head = name + ": " + name + ".cpp:";
  return one_line(text) && text.compare(0, head.size(), head) == 0 &&
         text.find(": Assertion `") != std::string::npos && text.size() >= 10 &&
         text.compare(text.size() - 10, 10, "' failed.\n") == 0;
}

// The first line of `text`, cut short, with control bytes written \xHH, so
// a verdict stays one readable line.
inline std::string excerpt(const std::string &text) {
  static const char hex[] = "0123456789abcdef";
  std::string line = text.substr(0, text.find('\n')), shown;
  std::size_t i = 0;
  for (; i < line.size() && shown.size() < 200; ++i) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c < 0x20 || c == 0x7f)
      shown += std::string("\\x") + hex[c >> 4] + hex[c & 15];
    else
      shown += line[i];
  }
  if (i < line.size() || line.size() + 1 < text.size()) shown += " ...";
  return shown;
}

// A sanitizer's report anywhere in standard error, as the reason of a fault.
inline std::string sanitizer_report(const std::string &err) {
  for (const char *mark : {"Sanitizer", "runtime error"}) {
    auto at = err.find(mark);
    if (at == std::string::npos) continue;
    auto start = err.rfind('\n', at);
    return excerpt(err.substr(start == std::string::npos ? 0 : start + 1));
  }
  return "";
}

inline end_verdict fault(const std::string &err, std::string what) {
  std::string report = sanitizer_report(err);
  if (!report.empty()) return {end_kind::fault, "sanitizer report: " + report};
  return {end_kind::fault, std::move(what)};
}

} // namespace detail

// Judges how the run of solver NAME ended: exit `status` when `signal` is
// 0, otherwise killed by `signal`, with `err` on standard error.
inline end_verdict judge_end(const std::string &name, const end_allowance &may,
                             int status, int signal, const std::string &err) {
  using detail::excerpt;
  if (signal == SIGABRT && may.assertion && detail::assertion_report(name, err))
    return {end_kind::assertion, "failed assertion: " + excerpt(err)};
  if (signal == SIGABRT && may.assertion)
    return detail::fault(err, "killed by signal " + std::to_string(signal) +
                                  " without its assertion report");
  if (signal != 0)
    return detail::fault(err, "killed by signal " + std::to_string(signal));
  if (status == 0 &&
      (err.empty() || detail::counter_line(err, may.counter_head)))
    return {end_kind::answered, "answered"};
  if (status == 0)
    return detail::fault(err, "exit 0 with standard error: " + excerpt(err));
  if (status == 1 && detail::one_line(err) &&
      err.compare(0, name.size() + 2, name + ": ") == 0)
    return {end_kind::rejected, "rejected: " + excerpt(err)};
  if (status == 1)
    return detail::fault(err, "exit 1 without one message line: " +
                                  (err.empty() ? "(nothing)" : excerpt(err)));
  return detail::fault(err, "exit status " + std::to_string(status));
}

inline end_verdict judge_end(const std::string &name, int status, int signal,
                             const std::string &err) {
  return judge_end(name, allowance_of(name), status, signal, err);
}

} // namespace harness
