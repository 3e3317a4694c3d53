// The --strength report, as text and as JSON.
#include <cstdio>

#include "cli/text.hpp"
#include "harness/shell_word.hpp"
#include "tools/judge/report.hpp"
#include "tools/judge/strength.hpp"

namespace judge {
namespace {

// Three decimals, so 2 of 3 prints as 0.667. The JSON report puts this text in unquoted, so it has
// to stay a bare number.
std::string score_text(double score) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", score);
  return text;
}

std::string where(const strength_report &r, const mutation &m) {
  return r.folder + m.file + ":" + std::to_string(m.line);
}

// These words are also the "state" values of the JSON report, so a new wording changes what its
// readers have to match. The switch has no default, which lets the compiler warn when a state is
// added; the empty string is only for a value outside the enumeration.
const char *state_name(mutant_state s) {
  switch (s) {
  case mutant_state::not_compiled:
    return "not compiled";
  case mutant_state::killed:
    return "killed";
  case mutant_state::equivalent:
    return "possibly equivalent";
  case mutant_state::survivor:
    return "real survivor";
  }
  return "";
}

// The command that makes the same run again.
std::string strength_rerun(const options &opt, const strength_report &r) {
  // Optional words are added only where the run differs from a default or the option was given,
  // which keeps the line short.
  std::vector<std::string> words = {opt.program, r.problem, "--strength"};
  if (opt.solver) words.insert(words.end(), {"--solver", *opt.solver});
  if (!opt.source_file.empty())
    words.insert(words.end(), {"--source", opt.source_file});
  if (opt.as) words.insert(words.end(), {"--as", *opt.as});
  // Count and seed are written even when they are the defaults, since the edits are drawn from
  // them.
  words.insert(words.end(), {"--mutants", std::to_string(opt.mutants), "--seed",
                             std::to_string(opt.seed)});
  // The groups become one word with commas: a and b give "--groups a,b".
  if (opt.groups != all_groups) {
    std::string groups;
    for (const auto &g : opt.groups) groups += (groups.empty() ? "" : ",") + g;
    words.insert(words.end(), {"--groups", groups});
  }
  // The 10 here, like the multiple of 5 below, has to equal the default of the command line. If
  // the two drift apart, the option is left out and the printed command makes a different run.
  if (opt.cases != 10)
    words.insert(words.end(), {"--cases", std::to_string(opt.cases)});
  // Left out only for a limit given as a multiple with the value 5. A fixed limit of 5 is not the
  // default and is written, in the text form kept in time_text.
  if (!opt.time_multiple || opt.time_value != 5)
    words.insert(words.end(), {"--time-limit", opt.time_text});
  // Each word goes through shell_word by itself before the joining blanks are added; quoting the
  // finished line would turn it into a single word.
  std::string line;
  for (const auto &w : words)
    line += (line.empty() ? "" : " ") + harness::shell_word(w);
  return line;
}

// The base of the scores: mutants that were killed or are real survivors. Of 10 mutants with 1 not
// compiled, 6 killed, 1 possibly equivalent and 2 survivors, 8 count. It can be 0, so a caller
// that divides by it has to check.
std::size_t counted(const strength_report &r) {
  return r.count(mutant_state::killed) + r.count(mutant_state::survivor);
}

// `id` is the index in r.mutants, from 0. It is shown plus one, which matches the "id" of the JSON
// report.
void print_survivor(const strength_report &r, std::size_t id,
                    const mutant_result &m) {
  std::printf("  #%zu %s (%s): %s  ->  %s\n", id + 1, where(r, m.edit).c_str(),
              m.edit.kind.c_str(), m.edit.before.c_str(), m.edit.after.c_str());
  // No newline follows the input in the format, so the indented text has to end its own last line,
  // or the verdict would run on from it.
  std::printf("    separating input%s:\n%s", m.minimal ? " (1-minimal)" : "",
              indented(m.input, "").c_str());
  std::printf("    %s: %s\n", name_of(m.result.what), m.result.message.c_str());
}

} // namespace

void print_strength_text(const options &opt, const strength_report &r) {
  // The cast makes the seed match %llu whatever integer type it has; a mismatch in a printf call
  // is undefined behaviour.
  std::printf(
      "judge %s --strength: solver %s, truth %s; %zu of %zu edits "
      "drawn from seed %llu; time limit %s (%s)\n",
      r.problem.c_str(), r.solver.c_str(), r.truth.c_str(), r.mutants.size(),
      r.sites, static_cast<unsigned long long>(opt.seed),
      seconds_text(r.used.time_seconds).c_str(), r.used.time_rule.c_str());
  // "built" is not stored but is the total less the mutants that did not compile: 10 with 1 not
  // compiled gives 9.
  std::printf("mutants: %zu, built %zu, killed %zu, possibly equivalent %zu, "
              "real survivors %zu\n",
              r.mutants.size(),
              r.mutants.size() - r.count(mutant_state::not_compiled),
              r.count(mutant_state::killed), r.count(mutant_state::equivalent),
              r.count(mutant_state::survivor));
  std::size_t n = counted(r);
  for (std::size_t g = 0; g < r.groups.size(); ++g)
    std::printf("%s: killed %zu of %zu\n", r.groups[g].c_str(), r.killed_by(g),
                n);
  std::printf("score: %s (killed %zu of %zu)\n", score_text(r.score()).c_str(),
              r.count(mutant_state::killed), n);
  // The loop runs over all mutants and keeps their own numbers, so the list can have gaps:
  // survivors at indexes 2 and 7 appear as #3 and #8. The heading is left out when there is
  // nothing to list.
  if (r.count(mutant_state::survivor) > 0) {
    std::printf("\nreal survivors, each with an input that separates it:\n");
    for (std::size_t i = 0; i < r.mutants.size(); ++i)
      if (r.mutants[i].state == mutant_state::survivor)
        print_survivor(r, i, r.mutants[i]);
  }
  if (r.count(mutant_state::equivalent) > 0) {
    std::printf(
        "\npossibly equivalent (no input found that separates them):\n");
    for (std::size_t i = 0; i < r.mutants.size(); ++i)
      if (const auto &m = r.mutants[i]; m.state == mutant_state::equivalent)
        std::printf("  #%zu %s (%s): %s  ->  %s\n", i + 1,
                    where(r, m.edit).c_str(), m.edit.kind.c_str(),
                    m.edit.before.c_str(), m.edit.after.c_str());
  }
  std::printf("\nTo rerun: %s\n\n", strength_rerun(opt, r).c_str());
  // The result again in one line, last, where it is still in view after a long list. Only a count
  // of exactly 1 drops the plural "s"; 0 keeps it.
  std::printf("%s: strength %s, %zu real survivor%s\n", r.problem.c_str(),
              score_text(r.score()).c_str(), r.count(mutant_state::survivor),
              r.count(mutant_state::survivor) == 1 ? "" : "s");
}

// Builds the whole object in one string and writes it with a single call at the end. Text taken
// from the report passes through json_string, while numbers and the two truth values go in bare.
// Commas are put before an element, not after it, so no list ends in one.
void print_strength_json(const options &opt, const strength_report &r) {
  std::size_t n = counted(r);
  std::string out =
      "{\"problem\": " + json_string(r.problem) +
      ", \"solver\": " + json_string(r.solver) +
      ", \"truth\": " + json_string(r.truth) +
      ", \"seed\": " + std::to_string(opt.seed) +
      ", \"edits\": " + std::to_string(r.sites) +
      ", \"time_limit\": " + cli::number_text(r.used.time_seconds) +
      ",\n \"counts\": {\"mutants\": " + std::to_string(r.mutants.size()) +
      ", \"built\": " +
      std::to_string(r.mutants.size() - r.count(mutant_state::not_compiled)) +
      ", \"killed\": " + std::to_string(r.count(mutant_state::killed)) +
      ", \"possibly_equivalent\": " +
      std::to_string(r.count(mutant_state::equivalent)) +
      ", \"real_survivors\": " +
      std::to_string(r.count(mutant_state::survivor)) +
      "},\n \"score\": " + score_text(r.score()) + ",\n \"groups\": [";
  for (std::size_t g = 0; g < r.groups.size(); ++g) {
    // With no counted mutant the group scores 1.0. Dividing 0 by 0 would give NaN, which is not a
    // JSON number. Otherwise 6 killed of 8 gives 0.750.
    double score =
        n == 0 ? 1.0
               : static_cast<double>(r.killed_by(g)) / static_cast<double>(n);
    out += std::string(g ? ", " : "") +
           "{\"name\": " + json_string(r.groups[g]) +
           ", \"killed\": " + std::to_string(r.killed_by(g)) +
           ", \"score\": " + score_text(score) + "}";
  }
  out += "],\n \"mutants\": [";
  for (std::size_t i = 0; i < r.mutants.size(); ++i) {
    const auto &m = r.mutants[i];
    out += std::string(i ? ",\n  " : "\n  ") +
           "{\"id\": " + std::to_string(i + 1) +
           ", \"file\": " + json_string(r.folder + m.edit.file) +
           ", \"line\": " + std::to_string(m.edit.line) +
           ", \"kind\": " + json_string(m.edit.kind) +
           ", \"before\": " + json_string(m.edit.before) +
           ", \"after\": " + json_string(m.edit.after) +
           ", \"state\": " + json_string(state_name(m.state));
    // One mutant can have entries from several groups, so the "killed" figures of the groups need
    // not add up to the total. Entries without a value are skipped; the comma therefore depends on
    // whether text was already added, not on the position.
    std::string killed;
    for (const auto &k : m.by_group)
      if (k)
        killed += std::string(killed.empty() ? "" : ", ") +
                  "{\"group\": " + json_string(k->group) +
                  ", \"test\": " + json_string(k->test) +
                  ", \"verdict\": " + json_string(name_of(k->result.what)) +
                  "}";
    // The list is put together for each mutant but written only for a killed one. A reader has to
    // look at "state" before it expects this key.
    if (m.state == mutant_state::killed)
      out += ", \"killed_by\": [" + killed + "]";
    // The separating input and the two answers are written for real survivors only; a possibly
    // equivalent mutant has no such input, and its object ends after "state".
    if (m.state == mutant_state::survivor)
      out += ", \"input\": " + json_string(m.input) +
             ", \"minimal\": " + (m.minimal ? "true" : "false") +
             ", \"verdict\": " + json_string(name_of(m.result.what)) +
             ", \"message\": " + json_string(m.result.message) +
             ", \"expected\": " + json_string(m.expected) +
             ", \"got\": " + json_string(m.actual);
    out += "}";
  }
  out += "],\n \"rerun\": " + json_string(strength_rerun(opt, r)) + "}\n";
  std::fputs(out.c_str(), stdout);
}

} // namespace judge
