// The judge's reports: the text report (one line per group, the
// counterexample, the rerun command, a closing line), the same result as
// one JSON document, JUnit XML, and the failing tests saved as files.
// Strings from the tests and the judged program are escaped for each form;
// bytes that are not valid UTF-8 are written as \xHH, so every document
// stays valid.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/files.hpp"
#include "cli/text.hpp"
#include "harness/shell_word.hpp"
#include "tools/judge/counterexample.hpp"
#include "tools/judge/options.hpp"
#include "tools/judge/run.hpp"

namespace judge {

// The figures of one group, or of the whole run when used as the total. The pointer to a test
// leads into the vector that was summarized, so it holds only while that vector is neither resized
// nor destroyed.
struct group_summary {
  std::string name;
  verdict what = verdict::AC;
  // Judge errors count in total but not in passed, so the difference between the two is not the
  // number of failures; write_junit takes the errors off separately.
  std::size_t passed = 0, total = 0;
  const test_result *first = nullptr; // the first test with the verdict
  double seconds = 0;                 // slowest test
  std::size_t memory = 0;             // largest peak
};

// Everything the reports are printed from. The summaries point into results, so they are made once
// results is complete. A copy of this struct would still point into the original's results.
struct judged {
  std::string problem;
  // Package judging fills in just the entry's name, as it has no solver.
  truth_solver truth;
  limits used;
  std::vector<test_result> results;
  std::vector<group_summary> groups;
  group_summary total;
  // Empty when there is no counterexample; the text report then leaves the section out and the
  // JSON says null.
  std::optional<counterexample> shrunk;
};

// Works in two passes, since the group's verdict is known only after all its tests have been seen.
// The name "all" is special and takes in the tests of every group.
inline group_summary summarize(const std::string &name,
                               const std::vector<test_result> &results) {
  group_summary g;
  g.name = name;
  std::vector<verdict> verdicts;
  for (const auto &t : results) {
    if (name != "all" && t.test->group != name) continue;
    ++g.total;
    // The comparison adds 1 for an accepted test and 0 for another.
    g.passed += t.result.what == verdict::AC;
    verdicts.push_back(t.result.what);
    g.seconds = std::max(g.seconds, t.seconds);
    g.memory = std::max(g.memory, t.memory);
  }
  g.what = combined(verdicts);
  // Looks for the first test with the group's own verdict, which need not be the first one that
  // failed. If a run-time error is followed by a judge error and the combined verdict is JE, the
  // second test is the one named.
  for (const auto &t : results)
    if ((name == "all" || t.test->group == name) && t.result.what == g.what &&
        g.what != verdict::AC) {
      g.first = &t;
      break;
    }
  return g;
}

// Bytes of `text` from `at` that form one valid UTF-8 character (0 if
// none).
inline std::size_t utf8_length(const std::string &text, std::size_t at) {
  // Plain char may be signed, and then bytes from 0x80 up would compare as negative numbers.
  auto byte = [&](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  unsigned char c = byte(at);
  // The first byte gives the length. Continuation bytes (0x80 to 0xbf), 0xc0 and 0xc1, which could
  // only start overlong forms, and bytes from 0xf5 up cannot start a character and give 0.
  std::size_t n = c < 0x80                ? 1
                  : c >= 0xc2 && c < 0xe0 ? 2
                  : c >= 0xe0 && c < 0xf0 ? 3
                  : c >= 0xf0 && c < 0xf5 ? 4
                                          : 0;
  // Must come before the following bytes are read. A text ending in e2 82 promises three bytes but
  // has two, so it gives 0.
  if (n == 0 || at + n > text.size()) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
  // A few forbidden sequences pass the tests above and are told by their second byte: e0 9f bf
  // would be U+07FF, which fits in two bytes, ed a0 80 would be U+D800, and f4 90 80 80 would be
  // U+110000, past the last code point.
  if (n == 3 && c == 0xe0 && byte(at + 1) < 0xa0) return 0;  // overlong
  if (n == 3 && c == 0xed && byte(at + 1) >= 0xa0) return 0; // surrogate
  if (n == 4 && c == 0xf0 && byte(at + 1) < 0x90) return 0;  // overlong
  if (n == 4 && c == 0xf4 && byte(at + 1) >= 0x90) return 0; // too large
  return n;
}

// Gives four characters, such as \x1b for the escape byte, in lowercase hex with two digits even
// for small values.
inline std::string hex_byte(unsigned char c) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02x", c);
  return text;
}

// Returns the text with its surrounding quotes, ready to be put in a document. It walks by whole
// characters and falls back to single bytes where the UTF-8 is broken, so one bad byte does not
// spoil the characters after it.
inline std::string json_string(const std::string &text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t n = utf8_length(text, i);
    if (n == 0) {
      // JSON has no \x escape, so the backslash is doubled: byte 0xff is written as \\xff, which a
      // parser reads back as the four characters \xff.
      out += "\\\\x" + hex_byte(c).substr(2);
      ++i;
      continue;
    }
    if (c == '"' || c == '\\')
      out += std::string("\\") + static_cast<char>(c);
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c < 0x20 || c == 0x7f) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else
      out.append(text, i, n);
    // The branches that write an escape all handle one-byte characters, where n is 1, so a single
    // step serves them and the copied characters alike.
    i += n;
  }
  return out + "\"";
}

// Whether the character of `n` bytes at `at` is U+FFFE or U+FFFF, which
// are valid UTF-8 but no XML character.
inline bool xml_noncharacter(const std::string &text, std::size_t at,
                             std::size_t n) {
  // The length is tested first, which keeps the two offsets inside the text. U+FFFE is ef bf be
  // and U+FFFF is ef bf bf, so they differ from other characters in the last byte.
  return n == 3 && static_cast<unsigned char>(text[at]) == 0xef &&
         static_cast<unsigned char>(text[at + 1]) == 0xbf &&
         static_cast<unsigned char>(text[at + 2]) >= 0xbe;
}

// Serves attribute values as well as element text, which is why both kinds of quote are escaped.
// The input is read once, so the & of an entity just added is not escaped again.
inline std::string xml_text(const std::string &text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t n = utf8_length(text, i);
    // XML 1.0 does not allow most control characters even as numeric references, so they are shown
    // as readable \xHH text instead. Newline and tab are kept.
    if (n == 0 || (c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) {
      out += hex_byte(c);
      ++i;
      continue;
    }
    if (xml_noncharacter(text, i, n)) {
      // All three bytes are written out, giving \xef\xbf\xbe for U+FFFE.
      for (std::size_t k = 0; k < n; ++k)
        out += hex_byte(static_cast<unsigned char>(text[i + k]));
      i += n;
      continue;
    }
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else if (c == '\'')
      out += "&apos;";
    else
      out.append(text, i, n);
    i += n;
  }
  return out;
}

using harness::shell_word;

// The command that judges test `t` alone, with the same limits.
inline std::string rerun_command(const options &opt, const judged &j,
                                 const test_result &t) {
  std::vector<std::string> words = {opt.program, j.problem};
  auto add = [&](std::string name, std::string value) {
    words.push_back(std::move(name));
    words.push_back(std::move(value));
  };
  if (opt.as) add("--as", *opt.as);
  add("--groups", t.test->group);
  // Tests of this group depend on the seed and the number of cases, so the rerun needs both to
  // meet the same test under that name.
  if (t.test->group == "random") {
    add("--seed", std::to_string(opt.seed));
    add("--cases", std::to_string(opt.cases));
  }
  add("--only", t.test->name);
  // After a judge error the limit stood on no time of the truth's for
  // this test: the rerun sets it afresh.
  if (t.result.what != verdict::JE || !opt.time_multiple)
    add("--time-limit", cli::number_text(j.used.time_seconds));
  // A limit equal to the default is left out, since the rerun would get the same value without it.
  if (opt.memory_mib != harness::default_memory_mib)
    add("--memory-limit", std::to_string(opt.memory_mib));
  if (opt.output_mib != harness::default_output_mib)
    add("--output-limit", std::to_string(opt.output_mib));
  if (opt.strict) words.push_back("--strict");
  // Marks where the judge's own options end, so that options of the judged command are not taken
  // for them.
  words.push_back("--");
  words.insert(words.end(), opt.command.begin(), opt.command.end());
  std::string line;
  for (const auto &w : words) line += (line.empty() ? "" : " ") + shell_word(w);
  return line;
}

// `text` for a terminal: control bytes and bytes that are not valid UTF-8
// as \xHH, so that a program's output cannot move the cursor or garble
// the report.
inline std::string printable(const std::string &text) {
  // Newlines and tabs are control bytes here too and come out as \x0a and \x09, so text of several
  // lines has to be split first, as indented does.
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t n = utf8_length(text, i);
    if (n == 0 || c < 0x20 || c == 0x7f) {
      out += hex_byte(c);
      ++i;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  return out;
}

// Text shown indented, whole when short (20 lines, 1 KiB), else at most
// its first 20 lines and 1 KiB, a line cut there ending in "...", and how
// much more there is.
inline std::string indented(const std::string &text, const std::string &more) {
  constexpr std::size_t max_lines = 20, max_bytes = 1024;
  std::string out;
  std::size_t lines = 0, at = 0;
  // at is the start of the next line to show. The loop ends at the end of the text or at whichever
  // of the two caps is met first.
  for (; at < text.size() && lines < max_lines && at < max_bytes; ++lines) {
    std::size_t end = std::min(text.find('\n', at), text.size());
    // The byte cap counts from the start of the whole text, not of the line. A single line of 3000
    // bytes is cut at 1024 and marked, and at stops there. A cut inside a UTF-8 character leaves
    // its first bytes to be shown as \xHH.
    std::size_t cut = std::min(end, max_bytes);
    out += "      " + printable(text.substr(at, cut - at)) +
           (cut < end ? " ..." : "") + "\n";
    // Steps over the newline. After a last line without one, at ends one past the size, which the
    // test below also takes as everything shown.
    at = cut < end ? cut : end + 1;
  }
  if (text.empty())
    out += "      (nothing)\n";
  else if (at < text.size())
    out += "      ... (" + std::to_string(text.size()) + " bytes in all" +
           more + ")\n";
  return out;
}

inline std::string test_label(const test_result &t) {
  return t.test->name + " (" + t.test->description + ")";
}

// Prints one line for the group and, if its first failing test left any standard error, the end of
// that below. The message goes through printable because it may quote what the program wrote.
inline void print_group(const group_summary &g) {
  std::printf("%s: %s, passed %zu of %zu", g.name.c_str(), name_of(g.what),
              g.passed, g.total);
  if (g.first)
    std::printf("; first %s on %s: %s", name_of(g.what),
                test_label(*g.first).c_str(),
                printable(g.first->result.message).c_str());
  std::printf("; time %s, memory %s\n", seconds_text(g.seconds).c_str(),
              mib_text(g.memory).c_str());
  if (g.first && !g.first->error_tail.empty())
    std::printf("  its standard error ended with:\n%s",
                indented(g.first->error_tail, "").c_str());
}

// Declared early because print_counterexample names the saved file, while the definition stands
// with the code that saves.
inline std::string saved_path(const std::string &dir,
                              const harness::judge_test &t,
                              const std::string &suffix);

// Needs from to point to the result that was shrunk. The hint for a shortened input names the same
// path that save_failures writes, so the two must keep the .min.in suffix in common.
inline void print_counterexample(const harness::problem &p, const options &opt,
                                 const counterexample &c) {
  const auto &from = *c.from;
  std::string more =
      opt.save_dir.empty()
          ? "; --save DIR keeps it whole"
          : "; whole in " + saved_path(opt.save_dir, *from.test, ".min.in");
  std::printf("\ncounterexample: %s, shrunk from %s to %s in %lld step%s "
              "(%lld input%s tried)%s:\n",
              from.test->name.c_str(), p.size_of(harness::input_of(*from.test)).c_str(),
              p.size_of(c.input).c_str(), c.steps, c.steps == 1 ? "" : "s",
              c.tried, c.tried == 1 ? "" : "s",
              c.minimal ? "" : ", out of time before it was minimal");
  std::printf("%s", indented(c.input, more).c_str());
  // The format has no newline after the expected text because indented ends its own last line,
  // even for empty text.
  std::printf("  %s: %s\n  expected:\n%s  got:\n%s",
              name_of(c.shown.result.what),
              printable(c.shown.result.message).c_str(),
              indented(c.shown.expected, "").c_str(),
              indented(c.shown.actual, "").c_str());
}

// Ends with the verdict as its last line, after the details and the rerun command. The memory and
// output figures are the options' values in MiB. print_package_text follows the same layout, so a
// change here may be wanted there.
inline void print_text(const harness::problem &p, const options &opt,
                       const judged &j) {
  std::printf("judge %s: truth %s, %zu test%s; time limit %s (%s), memory "
              "%lld MiB, output %lld MiB\n",
              j.problem.c_str(), j.truth.entry.name.c_str(), j.results.size(),
              j.results.size() == 1 ? "" : "s",
              seconds_text(j.used.time_seconds).c_str(),
              j.used.time_rule.c_str(), opt.memory_mib, opt.output_mib);
  for (const auto &g : j.groups) print_group(g);
  if (j.shrunk) print_counterexample(p, opt, *j.shrunk);
  if (!opt.save_dir.empty() && j.total.what != verdict::AC)
    std::printf("\nfailing tests saved in %s\n", opt.save_dir.c_str());
  if (j.total.first)
    std::printf("\nTo rerun this test alone: %s\n\n",
                rerun_command(opt, j, *j.total.first).c_str());
  if (!j.total.first)
    std::printf("%s: AC, %zu test%s\n", j.problem.c_str(), j.total.total,
                j.total.total == 1 ? "" : "s");
  else
    std::printf("%s: %s on %s (%s)\n", j.problem.c_str(), name_of(j.total.what),
                j.total.first->test->name.c_str(),
                printable(j.total.first->result.message).c_str());
}

inline std::string json_test(const test_result &t) {
  return "{\"group\": " + json_string(t.test->group) +
         ", \"name\": " + json_string(t.test->name) +
         ", \"description\": " + json_string(t.test->description) +
         ", \"verdict\": \"" + name_of(t.result.what) +
         "\", \"time\": " + cli::number_text(t.seconds) +
         ", \"memory\": " + std::to_string(t.memory) +
         ", \"message\": " + json_string(t.result.message) + "}";
}

// Returns bare members without braces, so that callers can put others around them: a group adds
// its name and tests, and the total goes straight into the outer object.
inline std::string json_summary(const group_summary &g) {
  // The conversion to std::string is needed because two C strings cannot be joined with +.
  return "\"verdict\": \"" + std::string(name_of(g.what)) +
         "\", \"passed\": " + std::to_string(g.passed) +
         ", \"total\": " + std::to_string(g.total) +
         ", \"time\": " + cli::number_text(g.seconds) +
         ", \"memory\": " + std::to_string(g.memory);
}

// Gives the input, the expected and the actual output in full, where the text report shortens
// them.
inline std::string json_counterexample(const harness::problem &p,
                                       const counterexample &c) {
  return "{\"from\": " + json_string(c.from->test->name) +
         ", \"from_size\": " + json_string(p.size_of(harness::input_of(*c.from->test))) +
         ", \"size\": " + json_string(p.size_of(c.input)) +
         ", \"steps\": " + std::to_string(c.steps) +
         ", \"minimal\": " + (c.minimal ? "true" : "false") +
         ", \"input\": " + json_string(c.input) + ", \"verdict\": \"" +
         name_of(c.shown.result.what) +
         "\", \"message\": " + json_string(c.shown.result.message) +
         ", \"expected\": " + json_string(c.shown.expected) +
         ", \"actual\": " + json_string(c.shown.actual) + "}";
}

// Builds the whole document as one string: the problem, the command and the limits, then the
// groups with their tests nested inside, then the total's figures and the counterexample.
inline void print_json(const harness::problem &p, const options &opt,
                       const judged &j) {
  std::string out = "{\"problem\": " + json_string(j.problem) +
                    ", \"truth\": " + json_string(j.truth.entry.name) +
                    ", \"command\": [";
  for (std::size_t i = 0; i < opt.command.size(); ++i)
    out += (i ? ", " : "") + json_string(opt.command[i]);
  out += "], \"limits\": {\"time\": " + cli::number_text(j.used.time_seconds) +
         ", \"time_rule\": " + json_string(j.used.time_rule) +
         ", \"memory\": " + std::to_string(j.used.memory_bytes) +
         ", \"output\": " + std::to_string(j.used.output_bytes) +
         "}, \"groups\": [";
  for (std::size_t g = 0; g < j.groups.size(); ++g) {
    out += std::string(g ? ", " : "") +
           "{\"name\": " + json_string(j.groups[g].name) + ", " +
           json_summary(j.groups[g]) + ", \"tests\": [";
    bool first = true;
    // Picks the group's tests out of the full list, keeping their order. A test appears in the
    // document only if its group has a summary in j.groups.
    for (const auto &t : j.results)
      if (t.test->group == j.groups[g].name) {
        out += (first ? "" : ", ") + json_test(t);
        first = false;
      }
    out += "]}";
  }
  out += "], " + json_summary(j.total) + ", \"counterexample\": " +
         (j.shrunk ? json_counterexample(p, *j.shrunk) : "null") + "}\n";
  std::fputs(out.c_str(), stdout);
}

// An accepted test is a single closed element; any other verdict gets a child element whose
// message starts with the verdict's name.
inline std::string junit_case(const std::string &problem,
                              const test_result &t) {
  std::string out = "    <testcase classname=\"" +
                    xml_text(problem + "." + t.test->group) + "\" name=\"" +
                    xml_text(t.test->name) + "\" time=\"" +
                    cli::number_text(t.seconds) + "\"";
  if (t.result.what == verdict::AC) return out + "/>\n";
  // JUnit tells a test that failed from one that could not be judged, and a judge error is the
  // second kind.
  std::string element = t.result.what == verdict::JE ? "error" : "failure";
  return out + ">\n      <" + element + " type=\"" + name_of(t.result.what) +
         "\" message=\"" +
         xml_text(std::string(name_of(t.result.what)) + ": " +
                  t.result.message) +
         "\">" + xml_text(t.test->description) + "</" + element +
         ">\n    </testcase>\n";
}

// Needs the summaries filled in, as the counts come from them. Returns false when the file cannot
// be written, which report turns into exit status 2.
inline bool write_junit(const std::string &file, const judged &j) {
  // The judge errors of a group (of all groups when it is empty).
  auto errors = [&](const std::string &group) {
    std::size_t n = 0;
    for (const auto &t : j.results)
      n += (group.empty() || t.test->group == group) &&
           t.result.what == verdict::JE;
    return n;
  };
  std::ostringstream out;
  // Failures are what is left after passes and judge errors: of 10 tests with 7 passed and 1 judge
  // error, 2 are failures and 1 is an error.
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<testsuites name=\"" << xml_text("judge " + j.problem)
      << "\" tests=\"" << j.results.size() << "\" failures=\""
      << j.results.size() - j.total.passed - errors("") << "\" errors=\""
      << errors("") << "\">\n";
  for (const auto &g : j.groups) {
    // The suite's time is the sum over its tests, unlike the group summary, which holds the
    // slowest one.
    double seconds = 0;
    for (const auto &t : j.results)
      if (t.test->group == g.name) seconds += t.seconds;
    out << "  <testsuite name=\"" << xml_text(j.problem + "." + g.name)
        << "\" tests=\"" << g.total << "\" failures=\""
        << g.total - g.passed - errors(g.name) << "\" errors=\""
        << errors(g.name) << "\" time=\"" << cli::number_text(seconds)
        << "\">\n";
    for (const auto &t : j.results)
      if (t.test->group == g.name) out << junit_case(j.problem, t);
    out << "  </testsuite>\n";
  }
  out << "</testsuites>\n";
  return cli::write_file(file, out.str());
}

// A test's name as a relative path: its words of [A-Za-z0-9_.-] (others
// become '_'), no "." or ".." parts, under its group.
inline std::string saved_path(const std::string &dir,
                              const harness::judge_test &t,
                              const std::string &suffix) {
  // Drops the group when the name repeats it, so that sample/1 in group sample is saved as
  // DIR/sample/1.in and not under sample twice. Searching backwards from position 0 tests for a
  // prefix.
  std::string name = t.name.rfind(t.group + "/", 0) == 0
                         ? t.name.substr(t.group.size() + 1)
                         : t.name;
  // A slash left in the name becomes '_' as well, so the name stays one path component. The cast
  // is needed because isalnum is undefined for negative values.
  for (char &c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' &&
        c != '-')
      c = '_';
  // An empty name would leave just the suffix, and one made of dots could mean a folder, so both
  // get a leading '_': ".." becomes "_..".
  if (name.empty() || name.find_first_not_of('.') == std::string::npos)
    name = "_" + name;
  return dir + "/" + t.group + "/" + name + suffix;
}

// Every failing test as GROUP/NAME.in, .ans (the truth's answer, when it
// gave one) and .out; the counterexample beside its test as .min.*.
inline bool save_failures(const std::string &dir, const judged &j) {
  bool ok = true;
  // The result is ignored because the folder may exist already; if it could not be made, the
  // writes below fail and show it.
  mkdir(dir.c_str(), 0777);
  for (const auto &t : j.results) {
    if (t.result.what == verdict::AC) continue;
    mkdir((dir + "/" + t.test->group).c_str(), 0777);
    // The write stands left of && so that it is tried even after an earlier one failed. One bad
    // file makes the result false but does not keep the others from being saved.
    ok = cli::write_file(saved_path(dir, *t.test, ".in"),
                          harness::input_of(*t.test)) && ok;
    if (t.truth.answered)
      ok = cli::write_file(saved_path(dir, *t.test, ".ans"), t.truth.answer) &&
           ok;
    // A test whose program was not run, such as one with a refused input, gets an empty file here.
    ok = cli::write_file(saved_path(dir, *t.test, ".out"), t.output) && ok;
  }
  // Makes no folder of its own and relies on the loop above having made the one of the test it was
  // shrunk from.
  if (j.shrunk) {
    const auto &c = *j.shrunk;
    ok = cli::write_file(saved_path(dir, *c.from->test, ".min.in"), c.input) &&
         ok;
    ok = cli::write_file(saved_path(dir, *c.from->test, ".min.ans"),
                         c.shown.expected) &&
         ok;
    ok = cli::write_file(saved_path(dir, *c.from->test, ".min.out"),
                         c.shown.actual) &&
         ok;
  }
  return ok;
}

} // namespace judge
