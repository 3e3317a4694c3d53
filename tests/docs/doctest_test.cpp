// The doctest tool on small pages whose "solver" is cat: both input forms
// in the source and the installed layout, and the faults it must report
// (wrong output, refused printf text, unknown forms, pages without examples).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/process.hpp"

namespace {

namespace fs = std::filesystem;

// Each row is one run of the tool: `page` becomes page.md, `status` is compared with the exit
// status, and `report_part` is searched for in the output. A row for a new fault needs a
// `report_part` that only this fault prints, since status 1 alone does not tell the faults apart.
struct page_case {
  const char *name;
  // Chooses the argument form as well as the page's layout: with it the tool gets `--installed`,
  // the root and two folders below it, without it the folder /bin and the root.
  bool installed;
  bool skip_empty;
  std::string page;
  int status;
  std::string report_part; // must appear in the report
};

const std::string fence = "```\n";

const page_case cases[] = {
    {"printf input, escapes decoded", false, false,
     "Text.\n\n" + fence + "$ printf 'a\\tb\\r\\n\\303\\251 50%%\\n' | " +
         "build/bin/cat\na\tb\r\n\xC3\xA9 50%\n$ printf 'x' | build/bin/cat" +
         " 2>/dev/null\nx\n(no newline at end)\n" + fence,
     0, "2 commands passed"},
    {"file input", false, false,
     fence + "$ build/bin/cat < examples/in.txt\n1 2\n" + fence, 0,
     "1 commands passed"},
    {"wrong output", false, false,
     fence + "$ printf 'a\\n' | build/bin/cat\nb\n" + fence, 1,
     "page.md:2: FAIL"},
    {"refused printf text", false, false,
     "\n" + fence + "$ printf 'ok' | build/bin/cat\nok\n" +
         "(no newline at end)\n$ printf '\\x41' | build/bin/cat\nA\n" + fence,
     1, "page.md:6: printf text refused: \\x is not one of"},
    {"a lone percent", false, false,
     fence + "$ printf '5%' | build/bin/cat\n5%\n" + fence, 1,
     "page.md:2: printf text refused"},
    {"both inputs at once", false, false,
     fence + "$ printf 'a' | build/bin/cat < examples/in.txt\n" + fence, 1,
     "not a command form"},
    {"a path out of the examples", false, false,
     fence + "$ build/bin/cat < examples/../in.txt\n" + fence, 1,
     "not a command form"},
    {"no example", false, false, "Text.\n" + fence + "$ ls\n" + fence, 1,
     "no example block to run"},
    {"no example, skipped", false, true, "Text.\n", 0, "0 commands passed"},
    {"installed forms", true, false,
     fence + "$ xbin/cat < share/doc/x/examples/in.txt\n1 2\n" +
         "$ printf '3\\n' | xbin/cat 2>&1 >/dev/null\n" + fence,
     0, "2 commands passed"},
    {"source form on an installed page", true, false,
     fence + "$ printf '3' | build/bin/cat\n3\n" + fence, 1,
     "not a command form"},
};

TEST(Doctest, PagesOfEveryForm) {
  fs::path root = fs::path(::testing::TempDir()) / "doctest_test";
  // Leftovers of a broken run must go first, because `create_symlink` throws when the link already
  // exists.
  fs::remove_all(root);
  fs::create_directories(root / "examples");
  fs::create_directories(root / "xbin");
  fs::create_directories(root / "share/doc/x/examples");
  fs::create_symlink("/bin/cat", root / "xbin/cat");
  // The same input lies where each layout looks for it, so both file rows can expect "1 2".
  for (const char *dir : {"examples", "share/doc/x/examples"})
    std::ofstream(root / dir / "in.txt") << "1 2\n";
  for (const auto &c : cases) {
    // The temporary stream closes at the end of the statement, so the page is complete on disk
    // before the tool starts. Opening it also cuts off the page of the previous row.
    std::ofstream(root / "page.md") << c.page;
    std::vector<std::string> argv{TOOL_BIN_DIR "/doctest"};
    if (c.skip_empty) argv.push_back("--skip-empty");
    if (c.installed) {
      argv.insert(argv.end(),
                  {"--installed", root.string(), "xbin", "share/doc/x"});
    } else {
      argv.push_back("/bin");
      argv.push_back(root.string());
    }
    argv.push_back((root / "page.md").string());
    auto run = harness::run_program(argv, "");
    // A failed expectation does not leave the loop, so the remaining rows still run and the folder
    // is still removed; the row's name tells which one failed.
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out;
    EXPECT_NE(run.out.find(c.report_part), std::string::npos) << c.name << "\n"
                                                              << run.out;
  }
  fs::remove_all(root);
}

} // namespace
