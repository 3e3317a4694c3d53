// The output validation of a package, held to the format: every .ans
// accepted, wrong and hostile outputs refused with a message, never a
// judge error.
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "harness/parallel.hpp"
#include "package/check_parts.hpp"
#include "package/lines.hpp"
#include "package/mangling.hpp"

namespace package {

namespace {

// The answer with its first token changed: a number moved far off, a word
// lengthened.
std::string changed_first_token(const std::string &answer) {
  std::size_t start = 0;
  while (start < answer.size() &&
         std::isspace(static_cast<unsigned char>(answer[start])))
    ++start;
  std::size_t end = start;
  while (end < answer.size() &&
         !std::isspace(static_cast<unsigned char>(answer[end])))
    ++end;
  std::string token = answer.substr(start, end - start);
  std::string changed = token + "x";
  if (integer_token(token)) changed = away_from_zero(token, "1000000");
  return answer.substr(0, start) + changed + answer.substr(end);
}

// The outputs the output validator is tried on: the .ans itself, wrong
// answers close to it, and hostile ones that must be refused, never
// crash it.
enum class trial_output {
  answer,
  changed_token,
  empty,
  garbage,
  huge_number,
  million_tokens
};

const char *trial_text(trial_output kind) {
  static const char *const texts[] = {
      "its .ans",      "a changed first token", "an empty output",
      "garbage bytes", "a huge number",         "a million tokens"};
  return texts[static_cast<int>(kind)];
}

std::string trial(trial_output kind, const std::string &answer) {
  switch (kind) {
  case trial_output::answer:
    return answer;
  case trial_output::changed_token:
    return changed_first_token(answer);
  case trial_output::empty:
    return "";
  case trial_output::garbage: {
    std::string bytes;
    for (int i = 0; i < 1024; ++i)
      bytes += static_cast<char>((i * 37 + 11) & 255);
    return bytes;
  }
  case trial_output::huge_number:
    return "1" + std::string(40, '0') + "\n";
  case trial_output::million_tokens: {
    std::string tokens;
    for (int i = 0; i < 1000000; ++i) tokens += "7 ";
    return tokens + "\n";
  }
  }
  return "";
}

// The trials of each test: every answer, the close wrong ones where the
// answer has a token, the hostile ones on the first test of each group.
std::vector<std::pair<std::size_t, trial_output>>
answer_trials(const std::vector<package_test> &tests) {
  std::vector<std::pair<std::size_t, trial_output>> trials;
  std::string group = "/";
  for (std::size_t t = 0; t < tests.size(); ++t) {
    trials.emplace_back(t, trial_output::answer);
    if (words_of(tests[t].answer).empty()) continue;
    trials.emplace_back(t, trial_output::changed_token);
    trials.emplace_back(t, trial_output::empty);
    std::string in_group = group_of(tests[t]);
    if (in_group == group) continue;
    group = in_group;
    for (auto kind : {trial_output::garbage, trial_output::huge_number,
                      trial_output::million_tokens})
      trials.emplace_back(t, kind);
  }
  return trials;
}

// The fault of one trial, if any: an .ans not accepted, a wrong output
// accepted or refused without a message, a judge error. A changed token
// that is accepted is no fault by itself (an answer may have several
// right values); check_answers counts those.
std::optional<std::string> trial_fault(const std::string &test,
                                       trial_output kind, const outcome &o) {
  const std::string where = "data/" + test;
  if (o.what == verdict::JE)
    return where + ": judge error on " + trial_text(kind) + ": " + o.message;
  if (kind == trial_output::answer)
    return o.what == verdict::AC
               ? std::nullopt
               : std::optional<std::string>(
                     where + ".ans is not accepted as an answer: " + o.message);
  if (o.what == verdict::AC)
    return kind == trial_output::changed_token
               ? std::nullopt
               : std::optional<std::string>(where + ": " + trial_text(kind) +
                                            " is accepted");
  if (o.message.empty())
    return where + ": " + trial_text(kind) + " is refused without a message";
  return std::nullopt;
}

} // namespace

// A changed first token must be refused on some test at least; where it is
// accepted, a note says so.
void check_answers(const std::vector<package_test> &tests,
                   const answer_judge &judge, int jobs, package_check &check) {
  auto trials = answer_trials(tests);
  std::vector<outcome> outcomes(trials.size());
  harness::in_parallel(trials.size(), jobs, [&](std::size_t i) {
    const package_test &test = tests[trials[i].first];
    outcomes[i] = judge.check(test, trial(trials[i].second, test.answer));
  });
  std::size_t faults = check.faults.size(), changed = 0;
  std::vector<std::string> changed_accepted;
  for (std::size_t i = 0; i < trials.size(); ++i) {
    const std::string &test = tests[trials[i].first].name;
    if (auto fault = trial_fault(test, trials[i].second, outcomes[i]))
      check.faults.push_back(*fault);
    if (trials[i].second != trial_output::changed_token) continue;
    ++changed;
    if (outcomes[i].what == verdict::AC) changed_accepted.push_back(test);
  }
  std::string accepted_text = "a changed first token is accepted on " +
                              std::to_string(changed_accepted.size()) + " of " +
                              std::to_string(changed) + " tests";
  if (changed > 0 && changed_accepted.size() == changed)
    check.faults.push_back(accepted_text);
  else if (!changed_accepted.empty())
    check.notes.push_back(accepted_text + " (first data/" +
                          changed_accepted.front() +
                          "): answers with several right values?");
  check.notes.push_back(std::string(judge.custom() ? "the output validator"
                                                   : "the default "
                                                     "comparison") +
                        " tried on " + std::to_string(trials.size()) +
                        " outputs (every .ans, wrong and hostile ones): " +
                        std::to_string(check.faults.size() - faults) +
                        " faults");
}

} // namespace package
