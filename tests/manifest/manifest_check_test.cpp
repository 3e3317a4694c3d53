// A bad manifest line stops the configure step with the file, the line and
// the field: the checker (cmake/manifest_check.cpp, the harness's reader
// with the folder check) on a table of bad copies of the real manifest,
// and one configure of a scratch build folder from a copy with a typo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "harness/process.hpp"

namespace {

// Damages one line of a copy of the real manifest at a time, saves the copy to a temporary file
// and runs the checker, or CMake itself, on it as a child process. real_manifest finds the line to
// damage, with_field rewrites one of its fields, and write_copy returns the path that the error
// message must name. The bad values are mostly built from the manifest's own fields, so the tests
// follow ordinary edits to it.
std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct manifest_copy {
  std::vector<std::string> lines;
  // Counts from 0 while messages count from 1, so the expected line number is first + 1.
  int first = 0; // index of the first solver line
};

// Needs at least one line that is neither empty nor starts with '#'. Skipped lines stay in
// `lines`, so indexes still match the file.
manifest_copy real_manifest() {
  manifest_copy m;
  std::istringstream in(read_file(MANIFEST_PATH));
  for (std::string line; std::getline(in, line);) m.lines.push_back(line);
  while (m.lines[m.first].empty() || m.lines[m.first][0] == '#') ++m.first;
  return m;
}

std::vector<std::string> fields_of(const std::string &line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string f; in >> f;) fields.push_back(f);
  return fields;
}

// The first solver line with its field `field` replaced by `value`.
std::string with_field(const std::string &line, std::size_t field,
                       const std::string &value) {
  // Fields count from 0 and `field` must exist; the original column spacing is not kept.
  auto fields = fields_of(line);
  fields[field] = value;
  std::string out;
  for (const auto &f : fields) out += (out.empty() ? "" : "  ") + f;
  return out;
}

// A repeated name overwrites the earlier copy. The stream closes on return, so the file is
// complete before a child reads it.
std::string write_copy(const std::string &name, const manifest_copy &m) {
  std::string path = ::testing::TempDir() + "manifest_check_" + name + ".txt";
  std::ofstream out(path);
  for (const auto &line : m.lines) out << line << "\n";
  return path;
}

TEST(ManifestCheck, NamesTheLineAndFieldOfEveryFault) {
  const manifest_copy real = real_manifest();
  const std::string first = real.lines[real.first];
  const auto fields = fields_of(first);
  // Drops the fourth character, so "abcdef" becomes "abcef"; the role needs at least four
  // characters and the result must not be a role itself.
  const std::string role = fields[2], typo = role.substr(0, 3) + role.substr(4);
  struct row {
    const char *what;
    std::string line, message;
    bool appended = false; // added after the last line instead
  };
  const std::vector<row> table = {
      {"role typo", with_field(first, 2, typo),
       "unknown role '" + typo + "' ("},
      {"unknown end", with_field(first, 5, "assert"), "unknown end 'assert' ("},
      {"no summary",
       fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3] + " " +
           fields[4] + " " + fields[5],
       "6 columns, not 7"},
      {"unknown folder", with_field(first, 4, "shipz"),
       "unknown folder 'shipz' (not a folder of the source tree that builds "
       "solvers)"},
      {"a folder that is no solver folder", with_field(first, 4, "harness"),
       "unknown folder 'harness'"},
      {"a path for a folder", with_field(first, 4, "../" + fields[4]),
       "'../" + fields[4] + "' is not a plain name"},
      {"duplicate solver", real.lines.back(),
       "duplicate solver '" + fields_of(real.lines.back())[1] + "'", true},
  };
  for (const auto &r : table) {
    SCOPED_TRACE(r.what);
    manifest_copy bad = real;
    int line = real.first + 1;
    if (r.appended) {
      bad.lines.push_back(r.line);
      // Taken after the push, the size is the new line's number counted from 1: a copy of 40 lines
      // reports 41. The duplicate row relies on the manifest's last line being a solver line.
      line = static_cast<int>(bad.lines.size());
    } else {
      bad.lines[real.first] = r.line;
    }
    std::string path = write_copy("bad", bad);
    auto run = harness::run_program(
        std::vector<std::string>{MANIFEST_CHECK, path, SOURCE_DIR}, "", 60);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "");
    // The tail is borrowed from the actual output, so this pins only the start: the path, the line
    // number and their colons, with nothing before them.
    EXPECT_EQ(run.err, path + ":" + std::to_string(line) + ": " +
                           run.err.substr(run.err.find(": ") + 2))
        << run.err;
    EXPECT_NE(run.err.find(":" + std::to_string(line) + ": " + r.message),
              std::string::npos)
        << run.err;
  }
  // The untouched manifest must pass, which ties the failures above to the edits.
  auto sound = harness::run_program(
      std::vector<std::string>{MANIFEST_CHECK, MANIFEST_PATH, SOURCE_DIR}, "",
      60);
  EXPECT_EQ(sound.status, 0) << sound.err;
  EXPECT_EQ(sound.out.substr(0, sound.out.find('\n')),
            fields[0] + " " + fields[1] + " " + fields[3] + " " + fields[4]);
}

// The configure step itself fails on the typo, naming the line; it stops
// before anything is generated.
TEST(ManifestCheck, ConfigureFailsOnARoleTypo) {
  manifest_copy bad = real_manifest();
  auto fields = fields_of(bad.lines[bad.first]);
  std::string typo = fields[2].substr(0, 1) + fields[2].substr(2);
  bad.lines[bad.first] = with_field(bad.lines[bad.first], 2, typo);
  std::string path = write_copy("configure", bad);
  std::string build = ::testing::TempDir() + "manifest_check_build";
  // A build folder left by an earlier run could still hold a Makefile and fail the last check.
  std::filesystem::remove_all(build);
  auto run = harness::run_program(
      std::vector<std::string>{CMAKE_COMMAND, "-S", SOURCE_DIR, "-B", build,
                               "-DBUILD_TESTING=OFF",
                               "-DSOLVERS_MANIFEST=" + path},
      "", 300);
  EXPECT_NE(run.status, 0) << run.out << run.err;
  // Searched for anywhere, because CMake wraps messages in text of its own.
  EXPECT_NE(run.err.find(path + ":" + std::to_string(bad.first + 1) +
                         ": unknown role '" + typo + "'"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(build + "/Makefile"));
}

} // namespace
