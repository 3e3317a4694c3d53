// manifest_check MANIFEST SOURCE_DIR: checks a manifest at configure time
// with the harness's own reader, so that roles, ends and column counts are
// parsed in one place; then checks that every folder it names is a folder
// of SOURCE_DIR that builds solvers (its CMakeLists.txt calls add_solver).
// Every name must be plain (lower-case letters, digits, '_'), as it names
// targets, files and folders. Prints the first fault as "FILE:LINE: WHAT"
// and exits 1; on a sound manifest prints per solver the line "PROBLEM
// SOLVER FAMILY FOLDER", which CMake declares its targets and tests from.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "harness/manifest.hpp"

namespace {

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw harness::manifest_error(path + ": cannot read the manifest");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool plain(const std::string &name) {
  return name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") ==
         std::string::npos;
}

// Whether FOLDER is a folder of `root` whose CMakeLists.txt declares
// solvers.
bool builds_solvers(const std::filesystem::path &root,
                    const std::string &folder) {
  std::ifstream in(root / folder / "CMakeLists.txt");
  std::string text(std::istreambuf_iterator<char>(in), {});
  return text.find("add_solver(") != std::string::npos;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "usage: manifest_check MANIFEST SOURCE_DIR\n";
    return 2;
  }
  const std::string file = argv[1];
  std::string listed;
  try {
    for (const auto &e : harness::read_manifest(read_file(file), file)) {
      auto fail = [&](const std::string &what) {
        throw harness::manifest_error(file + ":" + std::to_string(e.line) +
                                      ": " + what);
      };
      for (const auto *name : {&e.problem, &e.name, &e.family, &e.folder})
        if (!plain(*name))
          fail("'" + *name +
               "' is not a plain name (lower-case letters, digits, _)");
      if (!builds_solvers(argv[2], e.folder))
        fail("unknown folder '" + e.folder +
             "' (not a folder of the source tree that builds solvers)");
      listed +=
          e.problem + " " + e.name + " " + e.family + " " + e.folder + "\n";
    }
  } catch (const harness::manifest_error &e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::cout << listed;
  return 0;
}
