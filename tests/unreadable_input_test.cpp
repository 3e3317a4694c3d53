// Every solver of the manifest with a directory as standard input: exactly
// the line "NAME: cannot read standard input: Is a directory" on standard
// error, nothing on standard output, exit status 1. The case-table runner
// feeds its input through a pipe, so these runs open the directory
// themselves.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "harness/manifest.hpp"

extern char **environ;

namespace {

std::string contents(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct run_result {
  int status = -1; // exit status, or -1 when the run did not exit
  std::string out, err;
};

// Runs `program` with standard input on the directory "/", its output and
// errors into files beside the test's temporary files.
run_result run_on_directory(const std::string &program,
                            const std::string &tag) {
  const std::string out_path = testing::TempDir() + tag + ".out";
  const std::string err_path = testing::TempDir() + tag + ".err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY | O_DIRECTORY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
  pid_t pid = 0;
  run_result result;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    result.err = "cannot start " + program;
    return result;
  }
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  if (WIFEXITED(wait_status)) result.status = WEXITSTATUS(wait_status);
  result.out = contents(out_path);
  result.err = contents(err_path);
  unlink(out_path.c_str());
  unlink(err_path.c_str());
  return result;
}

class UnreadableInput : public testing::TestWithParam<harness::solver_entry> {};

TEST_P(UnreadableInput, OneLineAndStatusOne) {
  const harness::solver_entry &solver = GetParam();
  const run_result run = run_on_directory(
      std::string(SOLVER_BIN_DIR) + "/" + solver.name, solver.name);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            solver.name + ": cannot read standard input: Is a directory\n");
}

INSTANTIATE_TEST_SUITE_P(
    Manifest, UnreadableInput, testing::ValuesIn(harness::manifest()),
    [](const testing::TestParamInfo<harness::solver_entry> &info) {
      return info.param.name;
    });

} // namespace
