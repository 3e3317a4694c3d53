// The worked examples of the judge's page (docs/judge.md) and of the
// README, run and compared with the page. An example is the indented block
// after a line "<!-- judge example -->": its first line "$ COMMAND" (words
// without quotes), then the report. Commands name build/bin/ and
// build/tests/, run here from this build; the report's times and memory
// figures depend on the machine, so they are compared as placeholders.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "harness/process.hpp"

namespace {

struct example {
  std::vector<std::string> command;
  std::string shown;
  int line = 0;
};

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> split_words(const std::string &text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The examples of a page, each with the line of its marker.
std::vector<example> examples_of(const std::string &page) {
  std::vector<example> found;
  std::istringstream lines(page);
  std::string line;
  int number = 0;
  bool inside = false, marked = false;
  while (std::getline(lines, line)) {
    ++number;
    if (line == "<!-- judge example -->") {
      marked = true;
      continue;
    }
    bool indented = line.rfind("    ", 0) == 0;
    if (marked && indented && line.rfind("    $ ", 0) == 0) {
      found.push_back({split_words(line.substr(6)), "", number});
      inside = true, marked = false;
    } else if (inside && (indented || line.empty())) {
      found.back().shown += (line.empty() ? "" : line.substr(4)) + "\n";
    } else if (!line.empty()) {
      inside = false;
    }
  }
  for (auto &e : found) // the blank lines after the block are not shown
    while (e.shown.size() >= 2 && e.shown.substr(e.shown.size() - 2) == "\n\n")
      e.shown.pop_back();
  return found;
}

std::string replaced(std::string text, const std::string &from,
                     const std::string &to) {
  for (auto at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Times and memory figures as placeholders: "0.49 s" as "T s", "3.3 MiB"
// as "M MiB".
std::string without_figures(const std::string &report) {
  auto digits_from = [&](std::size_t at) {
    while (at < report.size() &&
           std::isdigit(static_cast<unsigned char>(report[at])))
      ++at;
    return at;
  };
  std::string out;
  for (std::size_t i = 0; i < report.size();) {
    std::size_t point = digits_from(i);
    if (point == i) {
      out += report[i++];
      continue;
    }
    std::size_t end = point < report.size() && report[point] == '.'
                          ? digits_from(point + 1)
                          : point;
    if (end > point + 1 && report.compare(end, 2, " s") == 0)
      out += "T";
    else if (end > point + 1 && report.compare(end, 4, " MiB") == 0)
      out += "M";
    else
      out.append(report, i, end - i);
    i = end;
  }
  return out;
}

void check_page(const std::string &file) {
  const std::string build = JUDGE_BUILD_DIR;
  auto examples =
      examples_of(read_file(std::string(JUDGE_SOURCE_DIR) + "/" + file));
  ASSERT_FALSE(examples.empty()) << file << " has no judge example";
  for (const auto &e : examples) {
    std::vector<std::string> argv;
    for (const auto &w : e.command)
      argv.push_back(replaced(w, "build/", build + "/"));
    harness::run_limits limits;
    limits.wall_seconds = 300;
    auto r = harness::run_program(argv, "", limits);
    std::string shown = replaced(r.out, build + "/", "build/");
    EXPECT_EQ(without_figures(shown), without_figures(e.shown))
        << file << ":" << e.line << ": the report is\n"
        << shown << r.err;
  }
}

TEST(JudgePage, WorkedExamplesShowTheirReports) { check_page("docs/judge.md"); }

TEST(JudgePage, ReadmeExampleShowsItsReport) { check_page("README.md"); }

} // namespace
