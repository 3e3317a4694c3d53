// The stress tool's shrinking, on the real executables: a difference ends
// on an input that no reduction step makes smaller and that still shows
// it, the same for any number of jobs; the time budget and --no-shrink are
// honoured; the printed rerun line reproduces the failure when pasted into
// a shell; and every reduction step gives an input every solver accepts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness/problems.hpp"
#include "harness/process.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"
#include "tests/stress/stress_run.hpp"

namespace {

using tests::read_file;
using tests::stress;
using tests::text_after;

std::string fresh_dir(const std::string &name) {
  std::string dir = ::testing::TempDir() + "shrink_test_" + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string run_solver(const std::string &name, const std::string &input) {
  return harness::run_program(harness::solver_path(name), input, 60).out;
}

// A single tree pair as written to the input, read back.
struct tree {
  int n = 0;
  std::vector<std::pair<int, int>> edges;
};

tree read_tree(std::istream &in) {
  tree t;
  in >> t.n;
  t.edges.resize(t.n - 1);
  for (auto &[a, b] : t.edges) in >> a >> b;
  return t;
}

std::string pair_text(const tree &host, const tree &pattern) {
  std::ostringstream out;
  out << "1\n";
  for (const tree *t : {&host, &pattern}) {
    out << t->n << "\n";
    for (auto [a, b] : t->edges) out << a << " " << b << "\n";
  }
  return out.str();
}

std::vector<int> leaves(const tree &t) {
  std::vector<int> degree(t.n + 1, 0), found;
  for (auto [a, b] : t.edges) ++degree[a], ++degree[b];
  for (int v = 1; v <= t.n; ++v)
    if (degree[v] == 1) found.push_back(v);
  return found;
}

// The tree without leaf v, the vertices above v numbered one lower.
tree without_leaf(const tree &t, int v) {
  tree out{t.n - 1, {}};
  auto renumbered = [v](int x) { return x > v ? x - 1 : x; };
  for (auto [a, b] : t.edges)
    if (a != v && b != v) out.edges.emplace_back(renumbered(a), renumbered(b));
  return out;
}

bool flaw_shows(const std::string &input) {
  return run_solver("tree_embed_2", input) == "No\n" &&
         run_solver("tree_embed", input) == "Yes\n";
}

// Seed 309 draws the smallest documented case of
// `stress trees --seed 1 --cases 400`.
TEST(Shrink, FlawedTreeRevisionEndsWhereNoLeafCanGo) {
  const std::string dir = fresh_dir("trees");
  auto run = [&](const char *jobs) {
    return stress({"trees", "--seed", "309", "--cases", "1", "--jobs", jobs,
                   "--save", dir});
  };
  auto two = run("2"), six = run("6");
  ASSERT_EQ(two.status, 0) << two.out << two.err;
  EXPECT_EQ(two.out, six.out);
  EXPECT_NE(two.out.find("    shrunk from host 32, pattern 25 to host "),
            std::string::npos)
      << two.out;
  EXPECT_NE(two.out.find("    expected on it (tree_contains):\n      YES\n"
                         "    actual on it:\n      NO\n"),
            std::string::npos)
      << two.out;

  const std::string input =
      read_file(dir + "/trees-tree_embed_2-seed309.min.txt");
  std::istringstream in(input);
  int cases = 0;
  in >> cases;
  ASSERT_EQ(cases, 1) << input;
  tree host = read_tree(in), pattern = read_tree(in);
  ASSERT_EQ(pair_text(host, pattern), input);
  EXPECT_NE(two.out.find(" to host " + std::to_string(host.n) + ", pattern " +
                         std::to_string(pattern.n) + " in "),
            std::string::npos)
      << two.out;
  ASSERT_TRUE(flaw_shows(input)) << input;
  for (int v : leaves(host))
    EXPECT_FALSE(flaw_shows(pair_text(without_leaf(host, v), pattern)))
        << "host leaf " << v << " can go from\n"
        << input;
  for (int v : leaves(pattern))
    EXPECT_FALSE(flaw_shows(pair_text(host, without_leaf(pattern, v))))
        << "pattern leaf " << v << " can go from\n"
        << input;
}

// A walk one too high from n = 6 on shrinks to exactly n = 6, from small
// and from medium cases alike.
TEST(Shrink, AWalkWrongFromSixOnShrinksToSix) {
  for (const char *size : {"small", "medium"}) {
    SCOPED_TRACE(size);
    const std::string dir = fresh_dir(std::string("late_") + size);
    auto r =
        stress({"removal_walk", "--size", size, "--cases", "20", "--replace",
                std::string("pick_walk=") + LATE_BROKEN_PATH, "--save", dir});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    std::string shrunk = text_after(r.out, "    shrunk from n ");
    EXPECT_NE(shrunk.find(" to n 6 in "), std::string::npos) << r.out;
    std::string path = text_after(shrunk, "input saved to ");
    ASSERT_NE(path.find(".min.txt"), std::string::npos) << r.out;
    std::istringstream saved(read_file(path));
    std::vector<int> numbers;
    int n = 0;
    saved >> n;
    for (int v; saved >> v;) numbers.push_back(v);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(n, 6);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  }
}

TEST(Shrink, KeepsToItsBudgetAndCanBeTurnedOff) {
  struct row {
    std::vector<std::string> args;
    std::string in_report;
    bool saved;
  };
  const std::vector<row> table = {
      {{"--shrink-seconds", "0.001"},
       "    shrinking ran out of its 0.001s budget before the input was "
       "minimal\n",
       true},
      {{"--no-shrink"},
       "smallest such input (seed 309):\n      1\n      32\n",
       false},
  };
  for (const auto &[args, in_report, saved] : table) {
    SCOPED_TRACE(args[0]);
    const std::string dir = fresh_dir("budget");
    std::vector<std::string> all = {"trees", "--seed", "309", "--cases",
                                    "1",     "--save", dir};
    all.insert(all.end(), args.begin(), args.end());
    auto r = stress(all);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(in_report), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("shrunk from") != std::string::npos, saved);
    EXPECT_EQ(
        std::filesystem::exists(dir + "/trees-tree_embed_2-seed309.min.txt"),
        saved);
  }
}

std::string quoted(const std::string &word) {
  std::string out = "'";
  for (char c : word)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Started from a folder by a relative path, with a replacement whose path
// holds a space and a quote, the tool prints a rerun line that, run by the
// shell in the same folder, fails again on the same case.
TEST(Shrink, RerunLineReproducesTheFailure) {
  const std::string dir = fresh_dir("rerun");
  std::filesystem::create_directories(dir + "/my tools");
  std::filesystem::copy_file(LATE_BROKEN_PATH, dir + "/my tools/it's walk");
  chmod((dir + "/my tools/it's walk").c_str(), 0755);
  std::filesystem::create_symlink(STRESS_PATH, dir + "/stress");
  auto in_dir = [&](const std::string &command) {
    return harness::run_program(
        {"/bin/sh", "-c", "cd " + quoted(dir) + " && " + command}, "", 600);
  };
  auto first = in_dir("./stress removal_walk --seed 40 --cases 30 --timeout "
                      "5 --replace \"pick_walk=my tools/it's walk\" --save "
                      "first");
  ASSERT_EQ(first.status, 1) << first.out << first.err;
  std::string seed = text_after(first.out, "first at seed ");
  seed = seed.substr(0, seed.find(','));
  std::string line =
      text_after(first.out, "To rerun the first failing case alone: ");
  EXPECT_EQ(line.rfind("./stress removal_walk ", 0), 0u) << line;
  EXPECT_NE(line.find(" --timeout 5 "), std::string::npos) << line;
  EXPECT_NE(line.find(" --seed " + seed + " --cases 1"), std::string::npos)
      << line;

  auto again = in_dir(line + " --save again");
  EXPECT_EQ(again.status, 1) << line << "\n" << again.out << again.err;
  EXPECT_EQ(text_after(again.out, "FAILED: "), "pick_walk disagrees");
  const std::string name = "/removal_walk-pick_walk-seed" + seed;
  EXPECT_EQ(read_file(dir + "/again" + name + ".txt"),
            read_file(dir + "/first" + name + ".txt"));
  EXPECT_NE(read_file(dir + "/again" + name + ".min.txt"), "");
}

// The candidates of a problem whose input is a count of cases and the
// cases, run together as the cases of one input.
std::string as_cases_of_one(const std::set<std::string> &inputs) {
  long long count = 0;
  std::string cases;
  for (const auto &input : inputs) {
    count += std::stoll(input);
    cases += input.substr(input.find('\n') + 1);
  }
  return std::to_string(count) + "\n" + cases;
}

// Every kind of step, on generated inputs of every problem, gives inputs
// that every solver of the problem takes: each ends by itself with status
// 0. The first and the last candidate of each kind are run.
TEST(Shrink, EveryStepStaysInEverySolversDomain) {
  const std::set<std::string> multi_case = {"trees", "superstring",
                                            "sequence_term"};
  struct run_of {
    std::string solver, input;
    harness::run_result result;
  };
  std::vector<run_of> runs;
  for (const auto &p : harness::problems()) {
    std::set<std::string> candidates;
    for (std::uint64_t seed : {1, 2, 3}) {
      harness::rng rng(seed);
      std::string input = p.generate(rng, 0);
      for (const auto &kind : p.reduce(input)) {
        std::vector<std::string> made;
        for (std::size_t i = 0; i < kind.count; ++i)
          if (auto c = kind.make(i)) made.push_back(*c);
        if (made.empty()) continue;
        EXPECT_NE(made.front(), input) << p.name;
        candidates.insert(made.front());
        candidates.insert(made.back());
      }
    }
    ASSERT_FALSE(candidates.empty()) << p.name;
    std::vector<std::string> inputs(candidates.begin(), candidates.end());
    if (multi_case.count(p.name)) inputs = {as_cases_of_one(candidates)};
    for (const auto &input : inputs)
      for (const auto &e : harness::solvers_of(p.name))
        runs.push_back({e.name, input, {}});
  }
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < 4; ++w)
    workers.emplace_back([&runs, w] {
      for (std::size_t i = w; i < runs.size(); i += 4)
        runs[i].result = harness::run_program(
            harness::solver_path(runs[i].solver), runs[i].input, 60);
    });
  for (auto &t : workers) t.join();
  for (const auto &r : runs)
    EXPECT_TRUE(!r.result.timed_out && r.result.signal == 0 &&
                r.result.status == 0)
        << r.solver << ": " << r.result.err << "on:\n"
        << harness::shown_input(r.input);
}

} // namespace
