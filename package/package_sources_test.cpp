#include "package/package_sources.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/checkers.hpp"
#include "harness/judge_tests.hpp"
#include "harness/manifest.hpp"
#include "ships/kit/problem.hpp"
#include "harness/problems.hpp"
#include "harness/process.hpp"
#include "tests/support/solver_run.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t code_limit_bytes = 128 * 1024;

// The problems with a property checker, hence an output validator.
const std::set<std::string> checked_problems = [] {
  std::set<std::string> names;
  for (const auto &p : harness::problems())
    if (p.check) names.insert(p.name);
  return names;
}();

const fs::path &work_dir() {
  static const fs::path dir = [] {
    fs::path d = fs::path(testing::TempDir()) /
                 ("package_sources_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

void write_file(const fs::path &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.flush()) << path;
}

std::string read_file(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compiles each source alone with the judges' usual line, four at a time;
// the binaries, by source name. A source that does not compile fails the
// test and is left out.
std::map<std::string, fs::path>
compile_all(const std::vector<harness::source_file> &sources) {
  std::map<std::string, fs::path> built;
  constexpr std::size_t at_once = 4;
  for (std::size_t from = 0; from < sources.size(); from += at_once) {
    std::vector<std::future<harness::run_result>> runs;
    const std::size_t to = std::min(sources.size(), from + at_once);
    for (std::size_t i = from; i < to; ++i) {
      const fs::path src = work_dir() / sources[i].name;
      write_file(src, sources[i].text);
      const fs::path bin = work_dir() / fs::path(sources[i].name).stem();
      runs.push_back(std::async(std::launch::async, [src, bin] {
        return harness::run_program(
            {PACKAGE_CXX, "-g", "-O2", "-std=gnu++23", "-static", "-o",
             bin.string(), src.string(), "-lrt", "-Wl,--whole-archive",
             "-lpthread", "-Wl,--no-whole-archive"},
            "", 600);
      }));
    }
    for (std::size_t i = from; i < to; ++i) {
      const auto r = runs[i - from].get();
      EXPECT_TRUE(r.end == harness::run_end::exited && r.status == 0)
          << sources[i].name << " does not compile alone:\n"
          << r.err.substr(0, 2000);
      // Warnings too: the judges' line has no -w, and a warning in an
      // exported file is noise for whoever imports it.
      EXPECT_EQ(r.err, "") << sources[i].name;
      if (r.status == 0)
        built[sources[i].name] = work_dir() / fs::path(sources[i].name).stem();
    }
  }
  return built;
}

std::vector<harness::judge_test> every_test(const std::string &problem,
                                            const std::string &family,
                                            int random_cases) {
  std::vector<harness::judge_test> all;
  for (auto group : {harness::sample_tests(problem, family),
                     harness::fixed_tests(problem, family),
                     harness::random_tests(problem, family, random_cases, 1),
                     harness::limits_tests(problem, family)})
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

// --- the expanded texts -----------------------------------------------------

std::vector<harness::source_file> every_source() {
  std::vector<harness::source_file> all;
  for (const auto &s : harness::manifest())
    all.push_back(harness::solver_source(s.name));
  for (const auto &p : harness::problem_names()) {
    all.push_back(harness::input_validator_source(p));
    if (auto checker = harness::output_validator_source(p))
      all.push_back(*checker);
  }
  return all;
}

// No project include is left, no path of the build machine is written
// into a text, and every solver fits the judges' code limit.
TEST(PackageSources, EveryTextStandsAloneWithoutPathsWithinTheCodeLimit) {
  for (const auto &f : every_source()) {
    EXPECT_EQ(f.text.find("#include \""), std::string::npos) << f.name;
    EXPECT_EQ(f.text.find("#pragma once"), std::string::npos) << f.name;
    EXPECT_EQ(f.text.find(PACKAGE_SOURCE_DIR), std::string::npos) << f.name;
    EXPECT_EQ(f.text.find(PACKAGE_BINARY_DIR), std::string::npos) << f.name;
    EXPECT_EQ(f.text.find("NDEBUG"), std::string::npos) << f.name;
    EXPECT_LT(f.text.size(), code_limit_bytes) << f.name;
  }
  for (const auto &s : harness::manifest()) {
    const auto f = harness::solver_source(s.name);
    EXPECT_EQ(f.name, s.name + ".cpp");
    // Every line keeps its source name: an assertion report names the
    // entry source as the built solver's does.
    EXPECT_NE(f.text.find("\n#line 1 \"" + s.name + ".cpp\"\n"),
              std::string::npos);
  }
  for (const auto &p : harness::problem_names()) {
    EXPECT_EQ(harness::input_validator_source(p).name, p + "_validator.cpp");
    const auto checker = harness::output_validator_source(p);
    EXPECT_EQ(checker.has_value(), checked_problems.count(p) == 1) << p;
    if (checker) {
      EXPECT_EQ(checker->name, p + "_checker.cpp");
    }
  }
}

TEST(PackageSources, UnknownNamesAreRefused) {
  EXPECT_THROW(harness::solver_source("no_such_solver"), std::invalid_argument);
  EXPECT_THROW(harness::solver_source("ships"), std::invalid_argument);
  EXPECT_THROW(harness::input_validator_source("pick_walk"),
               std::invalid_argument);
  EXPECT_THROW(harness::output_validator_source("nowhere"),
               std::invalid_argument);
}

// --- the expanded solvers ---------------------------------------------------

// Every test of the solver's family, sample and fixed, and each random size
// once, plus the inputs named: the expanded solver writes the bytes the
// built one writes, on both streams, and ends alike.
void expect_same_runs(
    const std::vector<std::string> &solvers,
    const std::map<std::string, std::vector<std::string>> &extra_inputs = {}) {
  std::vector<harness::source_file> sources;
  for (const auto &s : solvers) sources.push_back(harness::solver_source(s));
  const auto built = compile_all(sources);
  for (const auto &name : solvers) {
    if (!built.count(name + ".cpp")) continue;
    const harness::solver_entry *s = harness::find_solver(name);
    std::vector<std::string> inputs;
    for (auto group : {harness::sample_tests(s->problem, s->family),
                       harness::fixed_tests(s->problem, s->family),
                       harness::random_tests(s->problem, s->family, 1, 1)})
      for (const auto &t : group) inputs.push_back(t.input);
    if (auto more = extra_inputs.find(name); more != extra_inputs.end())
      inputs.insert(inputs.end(), more->second.begin(), more->second.end());
    for (const auto &input : inputs) {
      const auto want = harness::run_program(harness::solver_path(name), input);
      const auto got = harness::run_program(built.at(name + ".cpp"), input);
      ASSERT_EQ(got.out, want.out) << name << " on\n" << input;
      ASSERT_EQ(got.err, want.err) << name << " on\n" << input;
      ASSERT_EQ(got.end, want.end) << name;
      ASSERT_EQ(got.status, want.status) << name;
      ASSERT_EQ(got.signal, want.signal) << name;
    }
  }
}

// pick_walk keeps its assertion, report included; tree_embed writes its
// counter line.
TEST(PackageSolvers, AnswerAsTheBuiltSolvers) {
  expect_same_runs({"pick_walk", "tree_embed"},
                   {{"pick_walk", {"3\n1 2 2\n", "2\n5 1\n"}}});
}

// All 21 (label packages: the slower suite).
TEST(PackageSolversAll, AnswerAsTheBuiltSolvers) {
  std::vector<std::string> all;
  for (const auto &s : harness::manifest()) all.push_back(s.name);
  expect_same_runs(all);
}

// Whether the two ship families may count `input` differently: a cell
// other than '.', 'o' and 'x' is open to the column family and required
// to the cell family.
bool ship_families_differ(const std::string &input) {
  const auto f = harness::ships::parse_field(input);
  if (!f) return true;
  for (const auto &row : f->rows)
    for (std::size_t c = 0; c < row.size() && c < std::size_t(f->w); ++c)
      if (row[c] != '.' && row[c] != 'o' && row[c] != 'x') return true;
  return false;
}

// The problems without a checker are judged by the default comparison
// (tokens, letters in any case): on every test of the reference's family
// that another family's reference or alternative answers at all, its
// answer passes it against the reference's ("Yes" for "YES" included),
// where the families are documented to agree.
TEST(PackageSolversAll, TheDefaultComparisonAcceptsEveryRightAnswer) {
  for (const auto &p : harness::problem_names()) {
    if (checked_problems.count(p)) continue;
    const auto ref = harness::reference_of(p);
    std::vector<std::string> inputs;
    for (auto group : {harness::sample_tests(p, ref.family),
                       harness::fixed_tests(p, ref.family),
                       harness::random_tests(p, ref.family, 2, 1)})
      for (const auto &t : group) inputs.push_back(t.input);
    for (const auto &s : harness::solvers_of(p)) {
      if (s.name == ref.name || (s.role != harness::role::reference &&
                                 s.role != harness::role::alternative))
        continue;
      for (const auto &input : inputs) {
        const auto got =
            harness::run_program(harness::solver_path(s.name), input);
        if (got.status != 0) continue; // outside its family's domain
        if (p == "ships" && s.family != ref.family &&
            ship_families_differ(input))
          continue;
        const auto want =
            harness::run_program(harness::solver_path(ref.name), input);
        const auto verdict = harness::compare_tokens(want.out, got.out);
        EXPECT_TRUE(verdict.accepted)
            << s.name << ": " << verdict.message << " on\n"
            << input;
      }
    }
  }
}

// --- the input validators ---------------------------------------------------

class InputValidators : public testing::Test {
protected:
  static void SetUpTestSuite() {
    std::vector<harness::source_file> sources;
    for (const auto &p : harness::problem_names())
      sources.push_back(harness::input_validator_source(p));
    const auto built = compile_all(sources);
    for (const auto &p : harness::problem_names())
      if (auto at = built.find(p + "_validator.cpp"); at != built.end())
        binaries_[p] = at->second;
  }

  // The validator's exit status on `input`; a refusal must give exactly
  // one line on standard error, an acceptance none.
  static int status(const std::string &problem, const std::string &input) {
    const auto at = binaries_.find(problem);
    if (at == binaries_.end()) {
      ADD_FAILURE() << "no validator of " << problem;
      return -1;
    }
    const auto r = harness::run_program(at->second, input);
    EXPECT_EQ(r.end, harness::run_end::exited) << problem;
    if (r.status == 42) {
      EXPECT_EQ(r.err, "") << problem;
    } else {
      EXPECT_TRUE(!r.err.empty() && r.err.find('\n') == r.err.size() - 1)
          << problem << ": " << r.err;
    }
    return r.status;
  }

  // Why the validator refuses `input`; empty when it accepts it.
  static std::string reason(const std::string &problem,
                            const std::string &input) {
    if (status(problem, input) == 42) return "";
    const auto r = harness::run_program(binaries_.at(problem), input);
    return r.err.empty() ? std::string("no reason given") : r.err;
  }

  static std::map<std::string, fs::path> binaries_;
};

std::map<std::string, fs::path> InputValidators::binaries_;

// The tests of the judge's tables that are written in another layout on
// purpose (a reader's tolerance is what they test): the exporter leaves
// them out.
const std::map<std::string, std::set<std::string>> non_canonical = {
    {"ships",
     {"sample/2", // CR LF line ends
      "fixed/tokens-after-the-quotas-are-not-read",
      "fixed/a-plus-sign-before-a-number",
      "fixed/negative-width-is-no-columns-the-rows-are-still-read",
      "fixed/negative-width-one-ship-wanted"}},
    {"sink_groups", {"fixed/layout-does-not-matter-everything-on-one-line"}},
    {"segment_chains", {"fixed/the-last-number-without-a-newline"}},
    {"superstring", {"sample/2"}}, // one word per line
    {"weighted_centre",
     {"sample/3", "sample/4", // the points on one line
      "fixed/the-last-number-without-a-newline"}},
    {"sequence_term", {"fixed/the-last-position-without-a-newline"}},
    {"move_direction",
     {"fixed/no-positions", "fixed/no-positions-nothing-after-n-is-read",
      "fixed/the-last-number-without-a-newline"}},
    {"removal_walk",
     {"fixed/no-numbers", "fixed/the-last-number-without-a-newline"}},
};

// Tests outside the package's alphabet: text that is not UTF-8 (the
// generators draw single bytes above 0x7f), or a ship cell other than '.',
// 'o' and 'x' (the cell family reads other bytes differently from the
// column family).
bool outside_alphabet(const std::string &problem, const std::string &input) {
  for (std::size_t i = 0; i < input.size();) {
    const auto c = static_cast<unsigned char>(input[i]);
    const std::size_t n = c < 0x80                 ? 1
                          : c >= 0xc2 && c <= 0xdf ? 2
                          : c >= 0xe0 && c <= 0xef ? 3
                          : c >= 0xf0 && c <= 0xf4 ? 4
                                                   : 0;
    if (n == 0 || i + n > input.size()) return true;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(input[i + k]) & 0xc0) != 0x80)
        return true;
    i += n;
  }
  if (problem != "ships") return false;
  std::istringstream in(input);
  long long w = 0, h = 0;
  std::string row;
  if (!(in >> w >> h)) return false;
  for (long long r = 0; r < h && in >> row; ++r)
    if (row.find_first_not_of(".ox") != std::string::npos) return true;
  return false;
}

bool is_non_canonical(const std::string &problem, const std::string &test,
                      const std::string &input) {
  const auto at = non_canonical.find(problem);
  return (at != non_canonical.end() && at->second.count(test) == 1) ||
         outside_alphabet(problem, input);
}

// What the validators refuse where the package's domain is narrower than
// the solvers' (PROBLEM/kit/domain.hpp): the start of each reason, after
// its "LINE:COLUMN: ".
const std::map<std::string, std::vector<std::string>> domain_reasons = {
    {"ships",
     {"the field width is", "the field height is", "bytes, not the field width"}},
    {"trees",
     {"the test count is 0", "the number of pattern vertices is 0"}},
    {"sink_groups",
     {"is listed before", "not a listed name", "bytes, more than"}},
    {"segment_chains", {"the right end of segment"}},
    {"superstring", {"the test count is 0"}},
    {"weighted_centre",
     {"is -", "the sum of the weights lies outside", "|x| + |y| of point"}},
    {"sequence_term", {"the test count is 0", "is 0, outside 1.."}},
    {"move_direction", {"is given twice", "outside 1.."}},
};

bool outside_domain(const std::string &problem, const std::string &reason) {
  const auto at = domain_reasons.find(problem);
  if (at == domain_reasons.end()) return false;
  for (const auto &part : at->second)
    if (reason.find(part) != std::string::npos) return true;
  return false;
}

// Every test the exporter takes (the reference family's, ten random inputs
// per size as it takes them) is accepted, except the ones written in
// another layout on purpose and those outside the package's domain, which
// are refused; no other test is refused, and none for its layout alone.
TEST_F(InputValidators, AcceptEveryCanonicalTestOfTheReferenceFamily) {
  for (const auto &p : harness::problem_names()) {
    const auto family = harness::reference_of(p).family;
    for (const auto &t : every_test(p, family, 10)) {
      const std::string why = reason(p, t.input);
      if (is_non_canonical(p, t.name, t.input)) {
        EXPECT_NE(why, "") << p << " " << t.name;
      } else {
        EXPECT_TRUE(why.empty() || outside_domain(p, why))
            << p << " " << t.name << ": " << why;
      }
    }
  }
}

// The copies a verification tool makes of a valid input to see them
// refused.
std::vector<std::pair<std::string, std::string>>
mangled_copies(const std::string &input) {
  std::vector<std::pair<std::string, std::string>> copies = {
      {"an extra token", input + "1\n"},
      {"no final newline", input.substr(0, input.size() - 1)},
      {"a blank line at the end", input + "\n"},
      {"a blank line after the first", input.substr(0, input.find('\n') + 1) +
                                           "\n" +
                                           input.substr(input.find('\n') + 1)},
      {"a leading space", " " + input},
      {"a trailing space", input.substr(0, input.find('\n')) + " " +
                               input.substr(input.find('\n'))},
      {"a CR before the first newline", input.substr(0, input.find('\n')) +
                                            "\r" +
                                            input.substr(input.find('\n'))},
  };
  // The first token is a number in every problem's input.
  const std::size_t first_end = input.find_first_of(" \n");
  copies.push_back({"the first number past 64 bits",
                    "99999999999999999999" + input.substr(first_end)});
  copies.push_back({"an empty file", ""});
  const std::size_t space = input.find(' ');
  const std::size_t separator =
      space != std::string::npos ? space : input.find('\n');
  copies.push_back(
      {"a tab for the first separator",
       input.substr(0, separator) + "\t" + input.substr(separator + 1)});
  if (space != std::string::npos)
    copies.push_back({"a doubled space",
                      input.substr(0, space) + " " + input.substr(space)});
  return copies;
}

TEST_F(InputValidators, RefuseMangledCopiesOfEverySmallTest) {
  for (const auto &p : harness::problem_names()) {
    const auto family = harness::reference_of(p).family;
    int checked = 0;
    for (auto group :
         {harness::sample_tests(p, family), harness::fixed_tests(p, family)})
      for (const auto &t : group) {
        if (is_non_canonical(p, t.name, t.input) || t.input.size() > 4096)
          continue;
        ++checked;
        for (const auto &[what, copy] : mangled_copies(t.input))
          EXPECT_EQ(status(p, copy), 43) << p << " " << t.name << ": " << what;
      }
    EXPECT_GT(checked, 0) << p;
  }
}

// A path of n vertices as tree edges.
std::string path_edges(int n) {
  std::string text;
  for (int v = 1; v < n; ++v)
    text += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
  return text;
}

// Words that contain none of the others: "a", "b", ... as two letters each.
std::string distinct_words(int n) {
  std::string text = std::to_string(n);
  for (int k = 0; k < n; ++k)
    text += " " + std::string(1, static_cast<char>('a' + k)) + "z";
  return text + "\n";
}

struct limit_row {
  std::string problem, what, input;
  bool valid;
};

// Values at each limit of the reference's domain, and one past it; the
// numbers' written form; the rules beyond single values.
TEST_F(InputValidators, TakeTheLimitsAndNothingPastThem) {
  const std::vector<limit_row> rows = {
      {"ships", "8 rows, the largest quotas",
       "1 8\n.\n.\n.\n.\n.\n.\n.\n.\n5 4 3\n", true},
      {"ships", "9 rows", "1 9\n.\n.\n.\n.\n.\n.\n.\n.\n.\n0 0 0\n", false},
      {"ships", "6 ships of size 1", "1 1\n.\n6 0 0\n", false},
      {"ships", "5 ships of size 2", "1 1\n.\n0 5 0\n", false},
      {"ships", "4 ships of size 3", "1 1\n.\n0 0 4\n", false},
      {"ships", "a negative quota", "1 1\n.\n-1 0 0\n", false},
      {"ships", "a row shorter than the width", "3 1\n..\n0 0 0\n", false},
      {"ships", "no rows", "5 0\n0 0 0\n", false},
      {"ships", "the widest field", "100 1\n" + std::string(100, '.') + "\n0 0 0\n",
       true},
      {"ships", "a field past the widest",
       "101 1\n" + std::string(101, '.') + "\n0 0 0\n", false},
      {"ships", "a row longer than the width", "1 1\n..\n0 0 0\n", false},
      {"ships", "a leading zero", "01 1\n.\n0 0 0\n", false},
      {"ships", "a plus sign", "+1 1\n.\n0 0 0\n", false},
      {"ships", "minus zero", "1 1\n.\n-0 0 0\n", false},
      {"trees", "the largest host, n * m = 10^7",
       "1\n100000\n" + path_edges(100000) + "100\n" + path_edges(100),
       true},
      {"trees", "n * m past 10^7",
       "1\n100000\n" + path_edges(100000) + "101\n" + path_edges(101),
       false},
      {"trees", "the largest pattern", "1\n500\n" + path_edges(500) +
                                           "20000\n" + path_edges(20000),
       true},
      {"trees", "a pattern past it", "1\n1\n20001\n" + path_edges(20001),
       false},
      {"trees", "n + m past 2 * 10^5 over the cases",
       "3\n" + ("70000\n" + path_edges(70000) + "10\n" + path_edges(10)) +
           ("70000\n" + path_edges(70000) + "10\n" + path_edges(10)) +
           ("70000\n" + path_edges(70000) + "10\n" + path_edges(10)),
       false},
      {"trees", "a host of 100001 vertices",
       "1\n100001\n" + path_edges(100001) + "1\n", false},
      {"trees", "an empty pattern", "1\n1\n0\n", false},
      {"trees", "an empty host", "1\n0\n1\n", false},
      {"trees", "a vertex past n", "1\n2\n1 3\n1\n", false},
      {"trees", "vertex 0", "1\n2\n0 1\n1\n", false},
      {"trees", "a repeated edge", "1\n3\n1 2\n2 1\n1\n", false},
      {"trees", "a negative test count", "-1\n", false},
      {"trees", "no cases", "0\n", false},
      {"sink_groups", "no items", "0 0\n", true},
      {"sink_groups", "a relation", "2 1\nant bee\nbee ant\n", true},
      {"sink_groups", "a name listed twice", "2 0\nant ant\n", false},
      {"sink_groups", "an unlisted name", "1 1\nant\nant bee\n", false},
      {"sink_groups", "the longest name", "1 0\nabcdefghij\n", true},
      {"sink_groups", "a name past it", "1 0\nabcdefghijk\n", false},
      {"sink_groups", "a relation without items", "0 1\n", false},
      {"sink_groups", "a negative count", "1 -1\na\n", false},
      {"segment_chains", "the smallest left end, the largest right end",
       "2\n1 1\n1 2147483647\n", true},
      {"segment_chains", "a right end left of its left end", "1\n5 3\n",
       false},
      {"segment_chains", "left end 0", "1\n0 5\n", false},
      {"segment_chains", "a right end past 32 bits", "1\n1 2147483648\n",
       false},
      {"superstring", "21 words left", "1\n" + distinct_words(21), true},
      {"superstring", "22 words left", "1\n" + distinct_words(22), false},
      {"superstring", "22 words, one inside another",
       "1\n22" + distinct_words(21).substr(2, distinct_words(21).size() - 3) +
           " a\n",
       true},
      {"superstring", "no words", "1\n0\n", false},
      {"weighted_centre", "the largest coordinates",
       "2\n1 1\n1073741823 0\n0 -1073741823\n", true},
      {"weighted_centre", "|x| + |y| past 2^30 - 1", "1\n1\n536870912 536870912\n",
       false},
      {"weighted_centre", "a zero weight", "2\n0 1\n0 0\n1 1\n", true},
      {"weighted_centre", "a negative weight", "2\n-1 2\n0 0\n1 1\n", false},
      {"weighted_centre", "weights of total 0", "1\n0\n0 0\n", false},
      {"weighted_centre", "|x| + |y| past 32 bits",
       "1\n1\n1073741824 1073741824\n", false},
      {"weighted_centre", "a doubled answer past 32 bits",
       "1\n1\n1073741824 0\n", false},
      {"weighted_centre", "the largest weight total",
       "1\n4611686018427387903\n0 0\n", true},
      {"weighted_centre", "a weight total past it",
       "2\n4611686018427387903 1\n0 0\n0 0\n", false},
      {"weighted_centre", "no points", "0\n\n", false},
      {"sequence_term", "the largest position", "1\n1750000000000000437\n",
       true},
      {"sequence_term", "one past it", "1\n1750000000000000438\n", false},
      {"sequence_term", "position 0", "1\n0\n", false},
      {"sequence_term", "no cases", "0\n", false},
      {"sequence_term", "a negative position", "1\n-1\n", false},
      {"move_direction", "the ends of the 32-bit range",
       "2\n-2147483648 2147483647\n2 1\n", true},
      {"move_direction", "a value twice", "2\n5 5\n1 2\n", false},
      {"move_direction", "a position twice", "2\n5 6\n1 1\n", false},
      {"move_direction", "a position past n", "2\n5 6\n1 3\n", false},
      {"move_direction", "a value past 32 bits", "1\n2147483648\n1\n", false},
      {"move_direction", "a negative count", "-1\n", false},
      {"removal_walk", "a permutation", "3\n3 1 2\n", true},
      {"removal_walk", "no numbers", "0\n\n", true},
      {"removal_walk", "a number twice", "3\n1 2 2\n", false},
      {"removal_walk", "a number past n", "3\n1 2 4\n", false},
      {"removal_walk", "a negative length", "-1\n", false},
      {"removal_walk", "a length past 10^5", "100001\n1\n", false},
  };
  for (const auto &r : rows)
    EXPECT_EQ(status(r.problem, r.input), r.valid ? 42 : 43)
        << r.problem << ": " << r.what;
}

// --- the output validators --------------------------------------------------

class OutputValidators : public testing::Test {
protected:
  static void SetUpTestSuite() {
    std::vector<harness::source_file> sources;
    for (const auto &p : checked_problems)
      sources.push_back(*harness::output_validator_source(p));
    const auto built = compile_all(sources);
    for (const auto &p : checked_problems)
      if (auto at = built.find(p + "_checker.cpp"); at != built.end())
        binaries_[p] = at->second;
  }

  struct verdict {
    int status = -1;
    std::string message; // judgemessage.txt, when there is one
  };

  // The checker's verdict on `output` for the problem's sample input, whose
  // answer file is the reference's output; `address_space` bounds the
  // checker's memory.
  static verdict judge(const std::string &problem, const std::string &output,
                       std::size_t address_space = 0) {
    const fs::path dir = work_dir() / ("feedback_" + problem);
    fs::remove_all(dir);
    fs::create_directories(dir);
    harness::run_limits limits;
    limits.address_space_bytes = address_space;
    const auto r = harness::run_program(
        {binaries_.at(problem).string(), input_file(problem).string(),
         answer_file(problem).string(), dir.string() + "/"},
        output, limits);
    EXPECT_EQ(r.end, harness::run_end::exited) << problem << ": " << r.err;
    verdict v{r.status, read_file(dir / "judgemessage.txt")};
    if (v.status == 43) {
      EXPECT_TRUE(!v.message.empty() &&
                  v.message.find('\n') == v.message.size() - 1)
          << problem << ": " << v.message;
      v.message.pop_back();
    }
    return v;
  }

  static std::string sample_input(const std::string &problem) {
    return read_file(std::string(PACKAGE_SOURCE_DIR) + "/examples/" + problem +
                     ".txt");
  }
  static fs::path input_file(const std::string &problem) {
    return std::string(PACKAGE_SOURCE_DIR) + "/examples/" + problem + ".txt";
  }
  static fs::path answer_file(const std::string &problem) {
    const fs::path path = work_dir() / (problem + ".ans");
    if (!fs::exists(path)) write_file(path, answer(problem));
    return path;
  }
  static std::string answer(const std::string &problem) {
    return harness::run_clean(harness::reference_of(problem).name,
                              sample_input(problem));
  }

  static std::map<std::string, fs::path> binaries_;
};

std::map<std::string, fs::path> OutputValidators::binaries_;

// Outputs no checker may crash or hang on, each with its verdict and the
// judge's own message for it.
TEST_F(OutputValidators, JudgeEveryOutputAsTheJudgesCheckerDoes) {
  for (const auto &p : checked_problems) {
    if (!binaries_.count(p)) continue;
    const std::string ans = answer(p), input = sample_input(p);
    std::string spaced;
    for (char c : ans)
      spaced += c == '\n' ? std::string(" \t\n ") : std::string(1, c);
    std::string binary("\0\x01\xff\xfe 7 \x80\n", 9);
    std::string many;
    for (int k = 0; k < 1000000; ++k) many += "1 ";
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {"the reference's answer", ans},
        {"its tokens spaced otherwise, no final newline",
         spaced.substr(0, spaced.size() - 1)},
        {"nothing", ""},
        {"only whitespace", " \n\n\t"},
        {"garbage", "garbage\n"},
        {"a huge number", "99999999999999999999999999999 1\n"},
        {"a lone minus", "- 1\n"},
        {"binary bytes", binary},
        {"the answer twice", ans + ans},
        {"a million tokens", many},
    };
    for (const auto &[what, output] : outputs) {
      const auto want = harness::check_answer(p, input, ans, output, false);
      const verdict got = judge(p, output);
      EXPECT_EQ(got.status, want.accepted ? 42 : 43) << p << ": " << what;
      if (!want.accepted) {
        EXPECT_EQ(got.message, want.message) << p << ": " << what;
      }
    }
    EXPECT_EQ(judge(p, ans).status, 42) << p;
  }
}

// A 100 MB line, of letters and of digits, judged within 64 MiB of
// address space: the output is never held whole.
TEST_F(OutputValidators, ReadAHugeLineWithBoundedMemory) {
  constexpr std::size_t huge = std::size_t{100} << 20;
  for (const auto &p : checked_problems) {
    if (!binaries_.count(p)) continue;
    for (char c : {'a', '7'}) {
      const verdict v = judge(p, std::string(huge, c) + "\n", 64u << 20);
      EXPECT_EQ(v.status, 43) << p << " " << c;
      EXPECT_LT(v.message.size(), 400u) << p;
    }
  }
}

// A missing argument, a missing answer file or one the check cannot read
// is the judge's fault, never a verdict.
TEST_F(OutputValidators, ReportTheirOwnFaultsAsJudgeErrors) {
  for (const auto &p : checked_problems) {
    if (!binaries_.count(p)) continue;
    const std::string bin = binaries_.at(p).string();
    auto r = harness::run_program({bin, input_file(p).string()}, "1\n", 30);
    EXPECT_TRUE(r.status != 42 && r.status != 43 && r.status != 0) << p;
    r = harness::run_program({bin, input_file(p).string(),
                              (work_dir() / "none.ans").string(),
                              work_dir().string() + "/"},
                             "1\n", 30);
    EXPECT_TRUE(r.status != 42 && r.status != 43 && r.status != 0) << p;
    const fs::path garbled = work_dir() / "empty.ans"; // a case has an answer
    write_file(garbled, "");
    r = harness::run_program({bin, input_file(p).string(), garbled.string(),
                              work_dir().string() + "/"},
                             answer(p), 30);
    EXPECT_TRUE(r.status != 42 && r.status != 43 && r.status != 0) << p;
  }
}

} // namespace
