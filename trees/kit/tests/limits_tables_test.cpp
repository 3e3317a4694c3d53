// How the solvers meet the limits of the machine and of the pipe: a table
// that does not fit in memory ends the run with a message naming the case
// and the table's size, in both families, and tree_contains_3 hands every
// answer over as soon as it is known.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "trees/kit/problem.hpp"
#include "harness/process.hpp"
#include "tests/support/solver_run.hpp"
#include "trees/kit/tests/solvers.hpp"

namespace {

using harness::solver_path;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif

// Runs the solver with its address space capped at `limit_kib` (the
// sanitizer's shadow memory cannot live under such a cap, so there the
// run is uncapped).
harness::run_result run_capped(const std::string &solver,
                               const std::string &input, long limit_kib) {
  if (address_sanitizer)
    return harness::run_program(solver_path(solver), input);
  return harness::run_program(
      {"/bin/sh", "-c",
       "ulimit -v " + std::to_string(limit_kib) + " && exec \"$0\"",
       solver_path(solver)},
      input);
}

std::string path_pair(int n, int m) {
  return harness::trees::input_text(
      {{harness::trees::path_tree(n), harness::trees::path_tree(m)}});
}

// Every solver of `family`, under a cap of `limit_kib`, writes the answers
// of the earlier cases `out` and then "NAME: MESSAGE", status 1.
void expect_refused(const std::vector<harness::solver_entry> &family,
                    const std::string &input, long limit_kib,
                    const std::string &out, const std::string &message) {
  ASSERT_FALSE(family.empty());
  for (const auto &solver : family) {
    SCOPED_TRACE(solver.name);
    auto r = run_capped(solver.name, input, limit_kib);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, solver.name + ": " + message + "\n");
  }
}

// 100000 x 200000 ints are about 76 GiB: more than the machine holds, so
// the solvers stop before filling the table (under the cap as well, should
// the machine be that large). The answer of the earlier case stays.
TEST(TreeContainsLimits, TableBeyondTheMachine) {
  expect_refused(harness::trees::contains_family(),
                 "2\n1\n1\n" + path_pair(100000, 100000).substr(2), 4L << 20,
                 "YES\n",
                 "case 2: not enough memory for the table of 100000 x 200000 "
                 "entries (76293 MiB)");
}

// 100000 x 4000 ints (1.5 GiB) fit in the machine but not under a 1 GiB
// cap: the allocation itself fails, and the same message follows.
TEST(TreeContainsLimits, TableBeyondTheAddressSpaceCap) {
  if (address_sanitizer) GTEST_SKIP() << "no address-space cap under ASan";
  expect_refused(harness::trees::contains_family(), path_pair(100000, 2000),
                 1L << 20, "",
                 "case 1: not enough memory for the table of 100000 x 4000 "
                 "entries (1525 MiB)");
}

// Each case's table is sized for that case alone. A host path of 100000
// with a pattern path of 400 and one of 40000 with 1000 need 305 MiB of
// table each, and either case alone answers under a 700 MiB cap; one after
// the other they must too. Rows kept from the first case (60000 of 800
// entries) would push the second past the cap.
TEST(TreeContainsLimits, EachCaseHoldsOnlyItsOwnTable) {
  if (address_sanitizer) GTEST_SKIP() << "no address-space cap under ASan";
  const long cap_kib = 700L << 10;
  const harness::trees::tree_case wide{harness::trees::path_tree(100000),
                                       harness::trees::path_tree(400)};
  const harness::trees::tree_case long_rows{harness::trees::path_tree(40000),
                                            harness::trees::path_tree(1000)};
  const auto family = harness::trees::contains_family();
  ASSERT_FALSE(family.empty());
  for (const auto &solver : family) {
    SCOPED_TRACE(solver.name);
    for (const auto &alone : {wide, long_rows}) {
      auto r =
          run_capped(solver.name, harness::trees::input_text({alone}), cap_kib);
      ASSERT_EQ(r.out, "YES\n") << "a case alone must fit: " << r.err;
    }
    auto r = run_capped(solver.name,
                        harness::trees::input_text({wide, long_rows}), cap_kib);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "YES\nYES\n");
    EXPECT_EQ(r.err, "");
  }
}

// The Kuhn-marking solvers give each host vertex its 2m - 2 bytes as the
// walk reaches it; down a host path of 100000 vertices with a pattern of
// 20005 that passes 1 GiB after some 20000 levels. The failing allocation
// names the case and the whole table, and the earlier answer stays.
TEST(TreeEmbedLimits, TableBeyondTheAddressSpaceCap) {
  if (address_sanitizer) GTEST_SKIP() << "no address-space cap under ASan";
  expect_refused(harness::trees::embed_family(),
                 "2\n1\n1\n" + path_pair(100000, 20005).substr(2), 1L << 20,
                 "Yes\n",
                 "case 2: not enough memory for the table of 100000 x 40008 "
                 "entries (3815 MiB)");
}

// A child with pipes on both ends, fed piece by piece.
struct child {
  pid_t pid = -1;
  int in = -1, out = -1;

  explicit child(const std::string &path) {
    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(to_child[0], 0);
      dup2(from_child[1], 1);
      for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]})
        close(fd);
      execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
      _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    in = to_child[1];
    out = from_child[0];
  }

  void write_text(const std::string &text) {
    ASSERT_EQ(write(in, text.data(), text.size()),
              static_cast<ssize_t>(text.size()));
  }

  // What arrives on standard output within `seconds`, up to `want` bytes.
  std::string read_for(double seconds, std::size_t want) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration<double>(seconds);
    while (got.size() < want) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd fd{out, POLLIN, 0};
      if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[256];
      ssize_t n = read(out, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, n);
    }
    return got;
  }

  // Closes standard input and returns the rest of the output.
  std::string finish() {
    close(in);
    std::string rest = read_for(60, SIZE_MAX);
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    return rest;
  }
};

// The first case is complete while the second is still to come:
// tree_contains_3 answers it at once; the others write everything at
// exit.
TEST(TreeContainsLimits, OnlyTheThirdRevisionFlushesEveryCase) {
  signal(SIGPIPE, SIG_IGN);
  for (const auto &solver : harness::trees::contains_family()) {
    SCOPED_TRACE(solver.name);
    bool flushes = solver.name == "tree_contains_3";
    child c(solver_path(solver.name));
    ASSERT_GT(c.pid, 0);
    c.write_text("2\n2\n1 2\n2\n2 1\n");
    std::string early = c.read_for(flushes ? 30 : 0.3, 4);
    EXPECT_EQ(early, flushes ? "YES\n" : "");
    c.write_text("1\n2\n1 2\n");
    EXPECT_EQ(early + c.finish(), "YES\nNO\n");
  }
}

} // namespace
