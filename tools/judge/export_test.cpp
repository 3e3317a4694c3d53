// The package export's pieces that decide bytes of a package: folder and
// file names, the UUIDs, problem.yaml, the statement's sections and its
// conversion, the output limit, and the refusal of an export folder in use.
#include "tools/judge/export.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness/judge_data.hpp"
#include "harness/manifest.hpp"
#include "package/statement.hpp"

namespace {

namespace fs = std::filesystem;

// Upper-case letters are folded, not dropped: "Weighted_Centre-2" loses only its underscore and
// hyphen and gives "weightedcentre2". The loop then holds every manifest name to the same rule, so
// a new problem is covered without touching this test.
TEST(Export, FolderNamesAreLowerCaseLettersAndDigits) {
  EXPECT_EQ(judge::package_folder_name("removal_walk"), "removalwalk");
  EXPECT_EQ(judge::package_folder_name("Weighted_Centre-2"), "weightedcentre2");
  for (const auto &problem : harness::problem_names()) {
    auto name = judge::package_folder_name(problem);
    EXPECT_FALSE(name.empty()) << problem;
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos)
        << name;
  }
}

// Version 5 UUIDs in the URL namespace, as Python's uuid.uuid5 gives them;
// the lengths straddle SHA-1's padding block boundaries (the namespace adds
// 16 bytes: 55, 56, 63 and 64 bytes in all).
TEST(Export, UuidsAreNameBasedVersionFive) {
  // SHA-1 appends one marker byte and an eight-byte length to each message, so 55 bytes are the
  // most that fit one 64-byte block and 56 need a second. The 111-letter name makes 127 bytes with
  // the namespace, which pushes the padding into a third block. The empty name hashes the
  // namespace alone.
  const std::pair<std::string, const char *> cases[] = {
      {"solvers-collection/removal_walk",
       "28b015d2-4c4b-52ec-aa81-8e983a2cf3bd"},
      {"", "1b4db7eb-4057-5ddf-91e0-36dec72071f5"},
      {std::string(39, 'a'), "615eac0e-03db-567b-8580-916c1aca1cc2"},
      {std::string(40, 'a'), "c5c985c8-6875-5a42-b6e3-2872703afed4"},
      {std::string(47, 'a'), "60100e11-180f-59cb-911f-bdb3aa734c9d"},
      {std::string(48, 'a'), "aa33c522-9edc-58a5-b5af-e2a12995886e"},
      {std::string(111, 'a'), "30d5a62f-5637-5d08-92c9-88a78408222d"},
  };
  // A failure prints the name's length, which tells the runs of 'a' apart at a glance.
  for (const auto &[name, uuid] : cases)
    EXPECT_EQ(judge::name_uuid(name), uuid) << name.size();
}

TEST(Export, TestFileStemsKeepTheOrderAndTheFormatsCharacters) {
  // Position 104 shows that two digits are a minimum, not a fixed width. In "odd name!" the space
  // becomes '-', while the hyphen the '!' would leave at the end is gone. A name of nothing but
  // "-" leaves the bare number, without a joining hyphen.
  const std::tuple<const char *, std::size_t, const char *> cases[] = {
      {"sample/1", 1, "01-1"},
      {"fixed/touching-ends-do-not-chain", 12, "12-touching-ends-do-not-chain"},
      {"random/small-10", 10, "10-small-10"},
      {"limits/zigzag-70000", 104, "104-zigzag-70000"},
      {"fixed/odd name!", 3, "03-odd-name"},
      {"fixed/-", 4, "04"},
  };
  for (const auto &[name, position, stem] : cases)
    EXPECT_EQ(judge::test_file_stem(name, position), stem) << name;
}

// The title comes from \problemname, the text is filed as it is, and a
// statement without its name is refused.
TEST(Export, StatementIsTheKitsTextUnderItsProblemName) {
  const std::string tex = "\\problemname{Cats \\& dogs}\n\nTask.\n"
                          "\\section*{Input}\nIt.\n\\section*{Output}\nIt.\n";
  const auto s = judge::statement_of(tex);
  EXPECT_EQ(s.title, "Cats & dogs");
  EXPECT_EQ(s.tex, tex);
  for (const char *bad :
       {"Task.\n\\section*{Input}\n\\section*{Output}\n",
        "\\problemname{}\n\\section*{Input}\n\\section*{Output}\n",
        "\\problemname{T\n}\\section*{Input}\n\\section*{Output}\n"})
    EXPECT_THROW(judge::statement_of(bad), judge::export_error) << bad;
}

// Every problem's kit has its statement built in, and it is the
// contestants' text: none names a solver of the collection.
TEST(Export, EveryProblemHasAStatementNamingNoSolver) {
  for (const auto &problem : harness::problem_names()) {
    const auto folder = harness::reference_of(problem).folder;
    auto text = harness::judge_file(folder + "/kit/statement.tex");
    ASSERT_TRUE(text) << problem;
    EXPECT_NO_THROW(judge::statement_of(*text)) << problem;
    for (const auto &solver : harness::manifest())
      EXPECT_EQ(text->find(solver.name), std::string::npos)
          << problem << " names " << solver.name;
    for (const char *word : {"solver", "family", "revision", "manifest"})
      EXPECT_EQ(text->find(word), std::string::npos) << problem << ": " << word;
  }
}

class ExportDir : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = fs::temp_directory_path() / "export-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and the
    // pattern is the folder's real path only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

// Every statement builds to PDF with lualatex inside the class stand-in,
// no line more than 10 pt past the margin; a wide table is caught.
TEST_F(ExportDir, EveryStatementBuildsWithinTheMargins) {
  for (const auto &problem : harness::problem_names()) {
    const auto folder = harness::reference_of(problem).folder;
    auto text = harness::judge_file(folder + "/kit/statement.tex");
    ASSERT_TRUE(text) << problem;
    fs::create_directories(root / problem);
    const auto faults =
        package::statement_build_faults(std::string(*text), root / problem);
    EXPECT_TRUE(faults.empty()) << problem << ": " << faults.front();
    EXPECT_TRUE(fs::is_regular_file(root / problem / "statement.pdf"));
  }
  fs::create_directories(root / "wide");
  auto wide = package::statement_build_faults(
      "\\problemname{Wide}\n\\begin{tabular}{ll}\n" +
          std::string(200, 'w') + " & x \\\\\n\\end{tabular}\n",
      root / "wide");
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_NE(wide[0].find("past the margin"), std::string::npos) << wide[0];
  fs::create_directories(root / "broken");
  auto broken = package::statement_build_faults("\\problemname{B}\n\\begin{x}\n",
                                                root / "broken");
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken[0].find("does not build"), std::string::npos) << broken[0];
}

TEST_F(ExportDir, RefusesAFileOrAFolderInUse) {
  // This check has to come first: the next call puts "new" into root, which from then on counts as
  // in use.
  judge::prepare_export_dir(root);                  // empty: taken
  judge::prepare_export_dir(root / "new" / "deep"); // made with its parents
  EXPECT_TRUE(fs::is_directory(root / "new" / "deep"));
  std::ofstream(root / "file") << "x";
  EXPECT_THROW(judge::prepare_export_dir(root / "file"), judge::export_error);
  EXPECT_THROW(judge::prepare_export_dir(root), judge::export_error);
}

// Stand-ins for solvers in a bin folder of their own: one that reserves
// 3 GiB of address space (touching none of it), one that answers in a few
// bytes, one that refuses the input.
void write_script(const fs::path &path, const std::string &body) {
  // The temporary stream closes at the end of this statement; a script still open for writing
  // could fail to start.
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all);
}

TEST_F(ExportDir, TestsNeedingMoreAddressSpaceThanThePackagesAreFound) {
  // The mapping of 3 << 30 bytes exceeds the 2048 MiB limit, so under it mmap raises an exception
  // before anything is printed; without the limit the script answers 1.
  write_script(root / "reserving",
               "exec python3 -c 'import mmap; m = mmap.mmap(-1, 3 << 30); "
               "print(1)'");
  write_script(root / "small", "echo 1");
  write_script(root / "refusing", "echo 'refusing: no' >&2; exit 1");
  auto solver = [](const char *name) {
    harness::solver_entry e;
    e.name = name;
    return e;
  };
  // The refusing solver gives no answer even without a limit, so it is no misfit.
  EXPECT_EQ(judge::address_space_misfit({solver("small"), solver("refusing")},
                                        root.string(), "1\n1\n"),
            "");
  auto misfit = judge::address_space_misfit(
      {solver("small"), solver("reserving")}, root.string(), "1\n1\n");
  EXPECT_EQ(misfit.rfind("reserving answers it only with more than 2048 MiB "
                         "of address space",
                         0),
            0u)
      << misfit;
}

TEST(Export, ProblemYamlHoldsOnlyTheFormatsKeys) {
  judge::yaml_facts facts{"Segment chains", "u-u-i-d", 8, true};
  // The whole text is compared, so an added, missing or reordered key fails here.
  EXPECT_EQ(judge::problem_yaml(facts), "name: Segment chains\n"
                                        "uuid: u-u-i-d\n"
                                        "source: The solvers collection\n"
                                        "license: permission\n"
                                        "rights_owner: The solvers collection "
                                        "developers\n"
                                        "limits:\n"
                                        "  time_multiplier: 5\n"
                                        "  time_safety_margin: 2\n"
                                        "  memory: 2048\n"
                                        "  output: 8\n"
                                        "validation: custom\n");
  facts.custom_checker = false;
  EXPECT_EQ(judge::problem_yaml(facts).find("validation"), std::string::npos);
}

TEST(Export, OutputLimitFitsTwiceTheLargestAnswer) {
  const std::size_t mib = std::size_t{1} << 20;
  // No answer gets the floor of 8, and 4 MiB doubled just reaches it. One byte more doubles to 8
  // MiB and 2 bytes, which rounds up to 9.
  EXPECT_EQ(judge::output_limit_mib(0), 8);
  EXPECT_EQ(judge::output_limit_mib(4 * mib), 8);
  EXPECT_EQ(judge::output_limit_mib(4 * mib + 1), 9);
  EXPECT_EQ(judge::output_limit_mib(10 * mib), 20);
}

} // namespace
