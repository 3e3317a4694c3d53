// What the stress tool's tests share: running the tool itself, and reading
// back a file it saved.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/process.hpp"

namespace stress_test {

// The stress tool (STRESS_PATH) with `args`, no input, 600 s at most.
inline support::run_result stress(std::vector<std::string> args) {
  args.insert(args.begin(), STRESS_PATH);
  return support::run_program(args, "", 600);
}

inline std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace stress_test
