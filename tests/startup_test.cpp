// How the solvers start and end, seen from outside: each is linked as the
// configure step chose (static: no program interpreter), and a run that
// ends without the static destructors still hands over every byte it
// wrote, on success and on a failure after complete cases, however far
// the output runs past the stream buffers.
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/process.hpp"
#include "tests/support/solver_run.hpp"

namespace {

// Whether the ELF executable at `path` names a program interpreter, as
// every dynamically linked program does; fails the test on a file that is
// not a 64-bit ELF executable.
bool has_interpreter(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  Elf64_Ehdr header{};
  file.read(reinterpret_cast<char *>(&header), sizeof header);
  EXPECT_TRUE(file && header.e_ident[EI_CLASS] == ELFCLASS64 &&
              std::string(reinterpret_cast<char *>(header.e_ident), 4) ==
                  ELFMAG)
      << path << " is not a 64-bit ELF file";
  for (int i = 0; file && i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    file.seekg(
        static_cast<std::streamoff>(header.e_phoff + i * header.e_phentsize));
    file.read(reinterpret_cast<char *>(&segment), sizeof segment);
    if (file && segment.p_type == PT_INTERP) return true;
  }
  return false;
}

TEST(StartUp, SolversAreLinkedAsTheBuildChose) {
  const bool dynamic = std::string(SOLVERS_LINK_CHOSEN) == "dynamic";
  for (const auto &solver : harness::manifest())
    EXPECT_EQ(has_interpreter(harness::solver_path(solver.name)), dynamic)
        << solver.name << " should be linked " << SOLVERS_LINK_CHOSEN;
}

// One small valid case of each multi-case problem, without its count.
struct multi_case {
  std::string problem, one_case;
};

const multi_case multi_cases[] = {
    {"trees", "2\n1 2\n1\n"},
    {"superstring", "2\nab\nbc\n"},
    {"sequence_term", "1000\n"},
};

std::string repeated(const std::string &text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// 20000 cases write far more than a stream buffer or a pipe holds; all of
// it arrives, as 20000 copies of one case's answer.
TEST(StartUp, LongOutputArrivesWhole) {
  constexpr int cases = 20000;
  for (const auto &c : multi_cases)
    for (const auto &name : harness::solver_names_of(c.problem)) {
      auto one = harness::run_clean_with_stderr(name, "1\n" + c.one_case);
      auto all = harness::run_clean_with_stderr(
          name, std::to_string(cases) + "\n" + repeated(c.one_case, cases));
      ASSERT_FALSE(one.out.empty()) << name;
      EXPECT_GT(all.out.size(), std::size_t{64} << 10) << name;
      EXPECT_TRUE(all.out == repeated(one.out, cases))
          << name << ": " << all.out.size() << " bytes, expected "
          << cases * one.out.size();
      EXPECT_EQ(all.err, one.err) << name;
    }
}

// A case that cannot be read after 20000 complete ones: their answers all
// arrive before the one error line, and the status is 1.
TEST(StartUp, FailureAfterLongOutputKeepsTheCompleteCases) {
  constexpr int cases = 20000;
  for (const auto &c : multi_cases)
    for (const auto &name : harness::solver_names_of(c.problem)) {
      auto one = harness::run_clean_with_stderr(name, "1\n" + c.one_case);
      auto r = harness::run_program(harness::solver_path(name),
                                    std::to_string(cases + 1) + "\n" +
                                        repeated(c.one_case, cases) + "x\n",
                                    120);
      EXPECT_EQ(r.end, harness::run_end::exited) << harness::describe(r);
      EXPECT_EQ(r.status, 1) << name;
      EXPECT_TRUE(r.out == repeated(one.out, cases))
          << name << ": " << r.out.size() << " bytes, expected "
          << cases * one.out.size();
      const std::string head =
          name + ": case " + std::to_string(cases + 1) + ": ";
      EXPECT_EQ(r.err.rfind(head, 0), 0u) << r.err;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

} // namespace
