#include "common/runner.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <ios>
#include <istream>
#include <streambuf>
#include <system_error>

#include "common/checked_read.hpp"

namespace {

// A stream buffer that fails its first read by throwing, as an
// unsynchronised standard input's file buffer does: with the errno value
// `error`, or with no system reason when it is 0.
struct throwing_buffer : std::streambuf {
  explicit throwing_buffer(int error) : error(error) {}
  int_type underflow() override {
    if (error == 0) throw std::ios_base::failure("stream error");
    throw std::ios_base::failure(
        "underflow error reading the file",
        std::error_code(error, std::system_category()));
  }
  int error;
};

std::istream *source = nullptr;

int read_a_count() {
  common::read_int32(*source, "the count");
  return 0;
}

// The failure thrown from inside a read, deep in the body, ends the run
// with the one line that names the reason, and with status 1.
TEST(Runner, ThrownReadFailureIsUnreadableInput) {
  const struct {
    int error;
    const char *message;
  } cases[] = {
      {EISDIR, "^probe: cannot read standard input: Is a directory\n$"},
      {EIO, "^probe: cannot read standard input: Input/output error\n$"},
      {0, "^probe: cannot read standard input: Input/output error\n$"},
  };
  for (const auto &c : cases) {
    throwing_buffer failing(c.error);
    std::istream in(&failing);
    source = &in;
    EXPECT_EXIT(common::run_on_large_stack("probe", read_a_count),
                testing::ExitedWithCode(1), c.message);
  }
}

} // namespace
