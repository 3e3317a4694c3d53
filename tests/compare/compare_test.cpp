// bench/compare gives every answer the same verdict whatever the order of
// its arguments: the truth is the answer of the best-ranked solvers, never
// merely the first answer given. Each case is run with its answers in
// every order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/process.hpp"

namespace {

// One answer as compare receives it: the status is passed on as text, so it can be "timeout" as
// well as an exit number. The verdict is not passed; it only feeds the expected map.
struct given {
  std::string name, status, output; // output: what it wrote
  std::string verdict;              // expected
};

// The first solver of `problem` with role `r`.
std::string solver_with(const std::string &problem, harness::role r) {
  for (const auto &e : harness::solvers_of(problem))
    if (e.role == r) return e.name;
  // ADD_FAILURE records the failure without leaving the function, which still has to return a
  // string.
  ADD_FAILURE() << problem << " has no solver of role " << harness::name_of(r);
  return "";
}

// The verdicts compare prints on the answers in this order.
std::map<std::string, std::string> verdicts(const std::vector<given> &order) {
  std::string dir = ::testing::TempDir() + "compare_test_";
  // The temporary stream is destroyed at the end of the statement, so the file is flushed and
  // closed before compare starts. The same holds for the answer files below.
  std::ofstream(dir + "input.txt") << "1\n1\n1\n";
  std::vector<std::string> argv = {TOOL_BIN_DIR "/compare", "trees",
                                   dir + "input.txt"};
  for (const auto &g : order) {
    std::string path = dir + g.name + ".out";
    std::ofstream(path) << g.output;
    // Three arguments per answer, appended in the order under test; this is the only thing that
    // changes between permutations.
    argv.insert(argv.end(), {g.name, g.status, path});
  }
  auto r = harness::run_program(argv, "", 60);
  EXPECT_EQ(r.status, 0) << r.err;
  std::map<std::string, std::string> found;
  std::istringstream lines(r.out);
  // Reads the output as pairs of words. The map forgets the order of the printed lines, so only
  // the verdict of each name is compared, and a missing or additional name still makes the maps
  // unequal.
  for (std::string name, verdict; lines >> name >> verdict;)
    found[name] = verdict;
  return found;
}

TEST(Compare, SameVerdictsInEveryOrder) {
  using harness::role;
  const std::string reference = solver_with("trees", role::reference),
                    flawed = solver_with("trees", role::flawed),
                    slow = solver_with("trees", role::slow);
  std::vector<std::string> peers_of_rank; // the alternatives, equal in rank
  for (const auto &e : harness::solvers_of("trees"))
    if (e.role == role::alternative) peers_of_rank.push_back(e.name);
  // Stops the test here when there are fewer than two, since the next line indexes both.
  ASSERT_GE(peers_of_rank.size(), 2u);
  const std::string alt = peers_of_rank[0], alt_2 = peers_of_rank[1];
  struct row {
    const char *what;
    std::vector<given> answers;
  };
  // Case of letters does not count: "Yes" agrees with "YES" in the first row. A flawed solver that
  // departs from the truth is "documented", but once another solver departs from it, the answers
  // on both sides become "differs", the reference's included. Failed and timed-out answers keep
  // their own verdict and leave a single remaining answer "alone".
  const std::vector<row> table = {
      {"no reference: the alternatives are the truth",
       {{alt, "0", "YES\n", "agrees"},
        {flawed, "0", "No\n", "documented"},
        {slow, "0", "Yes\n", "agrees"},
        {"peer", "0", "YES\n", "agrees"}}},
      {"no reference, a peer differs from the alternatives",
       {{alt, "0", "YES\n", "differs"},
        {alt_2, "0", "YES\n", "differs"},
        {flawed, "0", "NO\n", "documented"},
        {"peer", "0", "NO\n", "differs"}}},
      {"alternatives of equal rank in dispute: no truth",
       {{alt, "0", "YES\n", "differs"},
        {alt_2, "0", "NO\n", "differs"},
        {slow, "0", "YES\n", "differs"},
        {"peer", "0", "YES\n", "differs"}}},
      {"the reference wins over the others",
       {{reference, "0", "NO\n", "differs"},
        {alt, "0", "YES\n", "differs"},
        {flawed, "1", "", "failed"},
        {"peer", "timeout", "", "timeout"}}},
      {"only a flawed revision and a peer answered",
       {{flawed, "0", "NO\n", "differs"},
        {"peer", "0", "YES\n", "differs"},
        {alt, "134", "", "failed"}}},
      {"one answer", {{alt, "0", "YES\n", "alone"}, {slow, "1", "", "failed"}}},
  };
  for (const auto &r : table) {
    SCOPED_TRACE(r.what);
    std::map<std::string, std::string> expected;
    for (const auto &g : r.answers) expected[g.name] = g.verdict;
    auto order = r.answers;
    // next_permutation returns false on wrapping round to the lowest order, so the loop sees all
    // orders only when it starts from the sorted one: 24 for four answers, 6 for three. The names
    // in a row must be distinct, as equal ones would share a file and a map entry.
    std::sort(order.begin(), order.end(),
              [](const given &a, const given &b) { return a.name < b.name; });
    do {
      std::string shown;
      for (const auto &g : order) shown += " " + g.name;
      EXPECT_EQ(verdicts(order), expected) << "order:" << shown;
    } while (std::next_permutation(
        order.begin(), order.end(),
        [](const given &a, const given &b) { return a.name < b.name; }));
  }
}

} // namespace
