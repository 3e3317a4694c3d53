// The error of the package code, and the file helpers that throw it: a
// package that cannot be read, built or judged is a package_error, whose
// message is for a person (it may span lines where it quotes a compiler).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "cli/files.hpp"

namespace package {

struct package_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole file at `path`; throws package_error when it cannot be read.
inline std::string read_package_file(const std::filesystem::path &path) {
  auto text = cli::read_file(path);
  if (!text) throw package_error("cannot read " + path.string());
  return *text;
}

// A private temporary folder, judge-package-XXXXXX, removed when it goes;
// throws package_error when it cannot be made.
class scratch_folder : public cli::scratch_folder {
public:
  scratch_folder() : cli::scratch_folder("judge-package") {
    if (!made()) throw package_error("cannot make a temporary folder");
  }
};

} // namespace package
