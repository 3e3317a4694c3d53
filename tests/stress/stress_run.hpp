// What the stress tool's tests share: running the tool itself, finding a
// figure in its report, and reading back a file it saved.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/process.hpp"

namespace tests {

// The stress tool (STRESS_PATH) with `args`, no input, 600 s at most.
inline harness::run_result stress(std::vector<std::string> args) {
  args.insert(args.begin(), STRESS_PATH);
  return harness::run_program(args, "", 600);
}

// The text after `marker` up to the first of the `stops` characters (the
// end of the line by default); "" when the marker is not there.
inline std::string text_after(const std::string &text,
                              const std::string &marker,
                              const char *stops = "\n") {
  auto at = text.find(marker);
  if (at == std::string::npos) return "";
  at += marker.size();
  return text.substr(at, text.find_first_of(stops, at) - at);
}

inline std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace tests
