/*
 * Builds the named inputs that a problem's solvers are judged on. Sample and fixed tests are taken
 * from texts compiled into the program, and group_builder drops repeated inputs and numbers
 * clashing names for them. Random and limits tests start as descriptors whose `make` produces the
 * input later: random_tests and limits_tests run it at once through built(), while
 * test_descriptors hands the descriptors on as they are. The solver names of a family decide which
 * page examples and table cases belong to it.
 */
#include "harness/judge_tests.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "base/case_table.hpp"
#include "harness/judge_data.hpp"
#include "harness/manifest.hpp"
#include "harness/problems.hpp"
#include "harness/page_examples.hpp"

namespace harness {

namespace {

// The names of the family's solvers; throws for an unknown problem or
// family.
std::set<std::string> solvers_in(const std::string &problem,
                                 const std::string &family) {
  std::set<std::string> names;
  for (const auto &s : family_of(problem, family)) names.insert(s.name);
  if (names.empty())
    throw std::invalid_argument("no family \"" + family + "\" of problem \"" +
                                problem + "\"");
  return names;
}

// The compiled-in text of `path`, empty when there is none.
std::string text_of(const std::string &path) {
  auto text = judge_file(path);
  // The copy gives callers a string of their own. A missing file and an empty one look the same
  // from here.
  return text ? std::string(*text) : std::string();
}

// A title as a test name: lower-case letters, digits and single hyphens,
// the whole title (case titles are one line, well below a file name's
// limit), so no two names differ only past a cut.
std::string slug(const std::string &title) {
  std::string name;
  // The unsigned type matters: std::isalnum is undefined for negative values other than EOF, which
  // a plain char above 127 can be. A run of other characters gives one hyphen, and none at the
  // start, so "Ends (a, b)!" becomes "ends-a-b-" and the loop below trims it to "ends-a-b".
  for (unsigned char c : title) {
    if (std::isalnum(c) && c < 0x80)
      name += static_cast<char>(std::tolower(c));
    else if (!name.empty() && name.back() != '-')
      name += '-';
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  // A title without ASCII letters or digits still needs a name; group_builder numbers the second
  // such case "case-2".
  return name.empty() ? "case" : name;
}

// Adds a test unless its input is already in the group; a name taken
// before gets a number.
struct group_builder {
  explicit group_builder(std::string name) : group(std::move(name)) {}

  std::string group;
  std::vector<judge_test> tests;
  // `names` holds full names, with the group in front.
  std::set<std::string> inputs, names;

  void add(const std::string &name, const std::string &description,
           const std::string &input) {
    // This comes before the name is claimed, so a dropped repeat uses up no name. The first test
    // added with an input keeps its name and description.
    if (!inputs.insert(input).second) return;
    std::string unique = group + "/" + name;
    // A third "x" in group "fixed" fails to insert "fixed/x", then "fixed/x-2", and ends as
    // "fixed/x-3". Titles that differ only in punctuation or case meet here too.
    for (int k = 2; !names.insert(unique).second; ++k)
      unique = group + "/" + name + "-" + std::to_string(k);
    tests.push_back({group, unique, description, input});
  }
};

// One example command of a page: the solver and its input.
struct page_example {
  int line = 0;
  std::string solver, input;
};

// The example commands of a page whose input is known, as the page
// example runner reads them.
std::vector<page_example> examples_of(const std::string &page) {
  // A page that was not compiled in reads as empty text and gives no examples.
  std::istringstream in(text_of(page));
  std::string error;
  std::vector<page_example> examples;
  for (const auto &c : page_examples::read_examples(in, {}, error)) {
    page_example e{c.line, c.solver, c.input};
    if (!c.inline_input) {
      // parse_command keeps the file name without its folder prefix, so the prefix is put back to
      // form the path judge_file knows.
      auto file = judge_file("examples/" + c.input_file);
      if (!file) continue;
      e.input = std::string(*file);
    }
    examples.push_back(e);
  }
  return examples;
}

} // namespace

std::vector<judge_test> sample_tests(const std::string &problem,
                                     const std::string &family) {
  // Looked up first, so an unknown problem or family throws before texts are read.
  const auto solvers = solvers_in(problem, family);
  group_builder b{"sample"};
  const std::string example = "examples/" + problem + ".txt";
  if (auto text = judge_file(example))
    b.add("1", "the sample input " + example, std::string(*text));
  const std::string page = "docs/" + problem + ".md";
  for (const auto &e : examples_of(page))
    if (solvers.count(e.solver))
      b.add(std::to_string(b.tests.size() + 1),
            "the example of " + page + " line " + std::to_string(e.line) +
                " (" + e.solver + ")",
            e.input);
  return b.tests;
}

std::vector<judge_test> fixed_tests(const std::string &problem,
                                    const std::string &family) {
  const auto solvers = solvers_in(problem, family);
  // One solver of the family that the case applies to is enough to keep it.
  auto for_family = [&](const table_case &c) {
    return std::any_of(
        solvers.begin(), solvers.end(),
        [&](const std::string &s) { return case_applies(c, s); });
  };
  group_builder b{"fixed"};
  const std::string tables = reference_of(problem).folder + "/kit/tests/";
  // The order decides which title survives: a case of the family's table that repeats an input of
  // cases.txt is dropped.
  for (const std::string &table :
       {tables + "cases.txt", tables + "cases_" + family + ".txt"}) {
    auto text = judge_file(table);
    if (!text) continue;
    // Cases that expect a failure are left out, since the judge compares answers.
    for (const auto &c : parse_case_table(std::string(*text), table))
      if (c.have_input && c.status == 0 && c.signal == 0 && for_family(c))
        b.add(slug(c.title), c.title, c.input);
  }
  return b.tests;
}

namespace {

// A group's tests with their inputs made.
std::vector<judge_test> built(std::vector<judge_test> tests) {
  for (auto &t : tests)
    if (t.make) {
      // `make` is cleared after the call because input_of prefers it to `input`; left set, it
      // would build the input again on each use.
      t.input = t.make();
      t.make = nullptr;
    }
  return tests;
}

std::vector<judge_test> random_descriptors(const std::string &problem,
                                           const std::string &family,
                                           int cases_per_size,
                                           std::uint64_t seed) {
  // Called for its exception alone; the names are not needed here.
  solvers_in(problem, family);
  const harness::problem *p = find_problem(problem);
  if (!p) throw std::invalid_argument("no generator of \"" + problem + "\"");
  static const char *const sizes[] = {"small", "medium", "large"};
  std::vector<judge_test> tests;
  for (int size = 0; size < 3; ++size)
    for (int k = 1; k <= cases_per_size; ++k) {
      // Seeds restart for each size: with `seed` 40, case 2 is made from seed 41 in small, medium
      // and large alike.
      const std::uint64_t s = seed + static_cast<std::uint64_t>(k - 1);
      tests.push_back(
          {"random",
           "random/" + std::string(sizes[size]) + "-" + std::to_string(k),
           std::string(sizes[size]) + " random input, seed " +
               std::to_string(s),
           "",
           [p, s, size, family] {
             // A fresh generator in each call makes repeated calls start from the same state. The
             // closure holds its own copies of the seed, size and family, but `p` is a plain
             // pointer, so the problem entry must outlive the descriptor.
             harness::rng rng(s);
             return p->generate_for ? p->generate_for(rng, size, family)
                                    : p->generate(rng, size);
           },
           problem + " " + family + " random " + std::to_string(size) + " " +
               std::to_string(s)});
    }
  return tests;
}

std::vector<judge_test> limits_descriptors(const std::string &problem,
                                           const std::string &family) {
  solvers_in(problem, family);
  const harness::problem *p = find_problem(problem);
  if (!p || !p->limit_inputs)
    throw std::invalid_argument("no limits inputs of \"" + problem + "\"");
  std::vector<judge_test> tests;
  for (auto &[name, description, input] : p->limit_inputs(family)) {
    // Built before the push, so the position counts from 1, and before `name` is used again below;
    // `name` is therefore copied, while description and input are moved.
    std::string origin = problem + " " + family + " limits " +
                         std::to_string(tests.size() + 1) + " " + name;
    tests.push_back({"limits", "limits/" + name, std::move(description), "",
                     [input = std::move(input)] { return input.make(); },
                     std::move(origin)});
  }
  return tests;
}

} // namespace

std::vector<judge_test> random_tests(const std::string &problem,
                                     const std::string &family,
                                     int cases_per_size, std::uint64_t seed) {
  return built(random_descriptors(problem, family, cases_per_size, seed));
}

std::vector<judge_test> limits_tests(const std::string &problem,
                                     const std::string &family) {
  return built(limits_descriptors(problem, family));
}

std::vector<judge_test> test_descriptors(const std::string &problem,
                                         const std::string &family,
                                         const std::string &group,
                                         int cases_per_size,
                                         std::uint64_t seed) {
  // These two groups carry their texts in `input` and leave `make` unset; the case count and seed
  // play no part in them.
  if (group == "sample") return sample_tests(problem, family);
  if (group == "fixed") return fixed_tests(problem, family);
  if (group == "random")
    return random_descriptors(problem, family, cases_per_size, seed);
  if (group == "limits") return limits_descriptors(problem, family);
  throw std::invalid_argument("no group \"" + group + "\"");
}

std::vector<judge_test> package_tests(const std::string &problem) {
  const harness::problem *p = find_problem(problem);
  if (!p) throw std::invalid_argument("no problem \"" + problem + "\"");
  std::vector<judge_test> tests;
  // A known problem without package inputs gives an empty list, unlike limits_descriptors, which
  // throws when there are no limits inputs.
  if (!p->package_inputs) return tests;
  // Inputs are made right here, so the tests returned are complete and need no call to `make`.
  for (auto &[name, description, input] : p->package_inputs())
    tests.push_back(
        {"domain", "domain/" + name, std::move(description), input.make()});
  return tests;
}

} // namespace harness
