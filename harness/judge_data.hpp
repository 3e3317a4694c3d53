// The texts the judge's sample and fixed tests come from, compiled in when
// the project is configured: every problem page (docs/PROBLEM.md), every
// example input (examples/*.txt) and every case table
// (PROBLEM/kit/tests/cases*.txt), each under its path in the source tree.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace harness {

struct embedded_file {
  std::string_view path, text;
};

const std::vector<embedded_file> &judge_files();

// The text of the file at `path` (relative to the source root), if it was
// compiled in.
inline std::optional<std::string_view> judge_file(std::string_view path) {
  for (const auto &f : judge_files())
    if (f.path == path) return f.text;
  return std::nullopt;
}

} // namespace harness
