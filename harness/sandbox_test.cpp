// The sandbox of a run, in new namespaces and in the subreaper fallback:
// nothing a program starts outlives it, every process counts in the
// figures, a program that cannot start says why, and in namespaces the
// program sees a read-only file system with a private /tmp, no hidden
// folder, no network and no process outside its run. The fixtures
// (sandbox_fixtures/, the process fixtures' memory program) escape, spin,
// spike and probe.
#include "harness/sandbox.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "harness/process.hpp"

namespace {

using harness::run_end;
using harness::run_limits;
using harness::run_program;
using harness::sandbox_spec;

const std::string scripts = SANDBOX_FIXTURE_SOURCE_DIR;
const std::string memory_fixture = std::string(PROCESS_FIXTURE_DIR) + "/memory";
constexpr std::size_t mib = std::size_t{1} << 20;

std::string script(const std::string &name) { return scripts + "/" + name; }

std::string read_all(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a living process has `token` as a word of its command line.
bool token_runs(const std::string &token) {
  for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string cmdline = read_all(entry.path() / "cmdline");
    std::string stat = read_all(entry.path() / "stat");
    auto state = stat.rfind(") ");
    bool zombie = state != std::string::npos && stat[state + 2] == 'Z';
    if (!zombie && cmdline.find(token + '\0') != std::string::npos) return true;
  }
  return false;
}

// A token no other process has: the test's pid and a counter.
std::string fresh_token() {
  static int counter = 0;
  return "sandbox-token-" + std::to_string(getpid()) + "-" +
         std::to_string(++counter);
}

class Sandbox : public testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    box.init = std::string(SOLVER_BIN_DIR) + "/judge_sandbox";
    box.namespaces = GetParam();
    if (box.namespaces && !harness::namespaces_available())
      GTEST_SKIP() << "namespaces cannot be made here";
    // The judge shows the folders of the program it runs; so do these.
    box.show = {std::filesystem::path(PROCESS_FIXTURE_DIR).string(),
                SANDBOX_WORK_DIR};
    limits.wall_seconds = 20;
    limits.sandbox = &box;
  }
  sandbox_spec box;
  run_limits limits;
};

// A detached grandchild, with standard output held or not, ends with the
// run, which ends when the program does.
TEST_P(Sandbox, NothingOutlivesTheRun) {
  for (const char *held : {"held", "closed"}) {
    std::string token = fresh_token();
    auto r = run_program({"sh", script("escaper.sh"), token, held}, "", limits);
    EXPECT_EQ(r.end, run_end::exited) << held << " " << r.err;
    EXPECT_EQ(r.status, 0) << held << " " << r.err;
    EXPECT_EQ(r.out, "answered\n") << held;
    EXPECT_LT(r.seconds, 5) << held;
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
      gone = !token_runs(token);
      if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(gone) << held << ": the detached child still runs";
  }
}

// A detached spinner counts in the run's CPU time, so the run is stopped
// by its CPU limit long before the program's own sleep ends.
TEST_P(Sandbox, ADetachedSpinnerCountsInTheCpuTime) {
  limits.cpu_seconds = 0.5;
  auto r = run_program({"sh", script("spinner.sh"), "15"}, "", limits);
  EXPECT_EQ(r.end, run_end::timed_out) << r.err;
  EXPECT_TRUE(r.cpu_limited);
  EXPECT_GE(r.cpu_seconds, 0.5);
  EXPECT_LT(r.seconds, 10);
}

// A 5 ms spike of 200 MiB in a grandchild no one waits for passes the
// memory limit of 100 MiB in at least 19 of 20 runs: seen by a poll while
// it grows, or else in the init's exact figures once it is reaped.
TEST_P(Sandbox, AnOrphansMemorySpikeIsCaught) {
  limits.memory_bytes = 100 * mib;
  int caught = 0;
  for (int i = 0; i < 20; ++i) {
    auto r =
        run_program({memory_fixture, "200", "200", "5", "orphan"}, "", limits);
    caught += r.end == run_end::memory_limit && r.peak_rss_bytes > 100 * mib;
  }
  EXPECT_GE(caught, 19);
}

// A program that cannot be started fails the start with the reason.
TEST_P(Sandbox, AProgramThatCannotStartSaysWhy) {
  std::string copy = std::string(SANDBOX_WORK_DIR) + "/bad_interpreter";
  std::filesystem::create_directories(SANDBOX_WORK_DIR);
  std::filesystem::copy_file(script("bad_interpreter.sh"), copy,
                             std::filesystem::copy_options::overwrite_existing);
  chmod(copy.c_str(), 0755);
  auto r = run_program({copy}, "", limits);
  EXPECT_EQ(r.end, run_end::start_failed);
  EXPECT_EQ(r.start_error, "could not start " + copy + ": Exec format error");
}

INSTANTIATE_TEST_SUITE_P(Modes, Sandbox, testing::Values(true, false),
                         [](const auto &info) {
                           return info.param ? "Namespaces" : "Subreaper";
                         });

// In namespaces the file system is read-only but for /tmp and the
// writable folders, hidden folders are empty, there is no network but the
// loopback, no process outside the run can be signalled, files are
// capped, nothing can be mounted (no capability is left), and the run's
// init can be neither read nor traced.
TEST(SandboxNamespaces, TheProgramSeesWhatItMay) {
  if (!harness::namespaces_available())
    GTEST_SKIP() << "namespaces cannot be made here";
  std::string work = SANDBOX_WORK_DIR;
  // Below /tmp the folders around the shown ones are the run's own private
  // /tmp, where writing is allowed: "outside" would not be outside. A build
  // below /tmp tries from /var/tmp instead.
  if (work.rfind("/tmp/", 0) == 0)
    work = "/var/tmp/sandbox-test-" + std::to_string(getpid());
  std::error_code made;
  std::filesystem::create_directories(work, made);
  if (made || access(work.c_str(), W_OK) != 0)
    GTEST_SKIP() << "no folder outside /tmp to write in: " << work;
  struct remove_after {
    std::string dir;
    ~remove_after() {
      if (dir.rfind("/var/tmp/", 0) == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
      }
    }
  } cleanup{work};
  std::string hidden = work + "/hidden", writable = work + "/writable";
  std::filesystem::create_directories(hidden);
  std::filesystem::create_directories(writable);
  std::ofstream(hidden + "/secret") << "x";
  std::filesystem::remove(work + "/sandbox-probe");
  sandbox_spec box;
  box.init = std::string(SOLVER_BIN_DIR) + "/judge_sandbox";
  box.hide = {hidden};
  box.writable = {writable};
  box.file_bytes = 1 * mib;
  run_limits limits;
  limits.wall_seconds = 20;
  limits.sandbox = &box;
  auto r = run_program({"sh", script("probe.sh"), work, hidden, writable,
                        std::to_string(getpid())},
                       "", limits);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "write-outside no\n"
                   "write-tmp yes\n"
                   "see-hidden no\n"
                   "write-writable yes\n"
                   "signal-outside no\n"
                   "network no\n"
                   "big-file no\n"
                   "mount no\n"
                   "read-init no\n");
  EXPECT_FALSE(std::filesystem::exists(work + "/sandbox-probe"));
  EXPECT_EQ(read_all(writable + "/probe"), "x\n");
}

// Runs at once cannot reach each other's abstract Unix sockets (their
// network namespace may be one), while the processes of one run can.
TEST(SandboxNamespaces, RunsDoNotReachEachOther) {
  if (!harness::namespaces_available())
    GTEST_SKIP() << "namespaces cannot be made here";
  if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "no python3";
  sandbox_spec box;
  box.init = std::string(SOLVER_BIN_DIR) + "/judge_sandbox";
  run_limits limits;
  limits.wall_seconds = 20;
  limits.sandbox = &box;
  const std::string probe = script("abstract_socket.py");
  const std::string name = fresh_token();
  auto within = run_program({"sh", "-c",
                             "/usr/bin/python3 \"$0\" listen \"$1\" 2 & sleep "
                             "0.5; /usr/bin/python3 \"$0\" connect "
                             "\"$1\"",
                             probe, name + "-own"},
                            "", limits);
  EXPECT_EQ(within.out, "reached\n") << within.err;
  std::thread listener([&] {
    run_program({"/usr/bin/python3", probe, "listen", name, "2"}, "", limits);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  auto across =
      run_program({"/usr/bin/python3", probe, "connect", name}, "", limits);
  listener.join();
  EXPECT_EQ(across.out, "unreached\n") << across.err;
}

// A program kept below /tmp (a contestant's build there) still runs, also
// when /tmp itself is shown (a run started from there): the folders shown
// below /tmp are bound into the run's private /tmp, which stays in place.
TEST(SandboxNamespaces, AProgramBelowTmpRuns) {
  if (!harness::namespaces_available())
    GTEST_SKIP() << "namespaces cannot be made here";
  const std::string dir = "/tmp/sandbox-test-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const std::string program = dir + "/hello.sh";
  std::ofstream(program) << "#!/bin/sh\necho hello\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  sandbox_spec box;
  box.init = std::string(SOLVER_BIN_DIR) + "/judge_sandbox";
  box.show = {"/tmp", dir};
  run_limits limits;
  limits.wall_seconds = 20;
  limits.sandbox = &box;
  auto r = run_program({program}, "", limits);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "hello\n");
}

} // namespace
