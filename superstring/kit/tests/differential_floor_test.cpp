// The bench's method floor of shortest_superstring answers as the solver
// does, byte for byte: on seeded random inputs of every generated size, on
// many tied cases and on long words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/rng.hpp"
#include "superstring/kit/floor.hpp"
#include "superstring/kit/problem.hpp"
#include "tests/support/solver_run.hpp"

namespace {

namespace ss = harness::superstring;

void expect_solver_bytes(const std::string &input) {
  EXPECT_EQ(bench_floor::superstring_floor(input),
            harness::run_clean("shortest_superstring", input, 60))
      << "input:\n"
      << input.substr(0, 2000);
}

TEST(SuperstringFloor, GeneratedInputsOfEverySize) {
  harness::rng rng(0x5eed0721);
  for (int size = 0; size <= 2; ++size)
    for (int run = 0; run < 6; ++run) {
      SCOPED_TRACE("size " + std::to_string(size));
      expect_solver_bytes(ss::generate(rng, size));
    }
}

// Short words over two letters: many equally short answers, so the tie
// rules decide.
TEST(SuperstringFloor, ManyTiedCases) {
  harness::rng rng(0x5eed0722);
  expect_solver_bytes(ss::random_input(rng, 400, 12, 4, "ab"));
}

// 16 words of 2000 to 2100 letters over two letters; at 2048, also with
// one word one letter shorter.
TEST(SuperstringFloor, LongWords) {
  harness::rng rng(0x5eed0723);
  for (int length : {2000, 2047, 2048, 2100}) {
    SCOPED_TRACE("length " + std::to_string(length));
    std::vector<ss::word_set> cases{
        ss::random_words(rng, 16, length, length, "ab")};
    if (length == 2048) {
      cases.push_back(cases.back());
      cases.back().back().pop_back();
    }
    expect_solver_bytes(ss::input_text(cases));
  }
}

} // namespace
