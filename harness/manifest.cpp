// The manifest reader, and the manifest of this build compiled in once.
#include "harness/manifest.hpp"

#include <sstream>

#include "harness/manifest_data.hpp"

namespace harness {

std::vector<solver_entry> read_manifest(const std::string &text) {
  std::vector<solver_entry> entries;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    solver_entry e;
    fields >> e.problem >> e.name >> e.role >> e.family >> e.folder >> e.ends;
    std::getline(fields >> std::ws, e.summary);
    entries.push_back(e);
  }
  return entries;
}

const std::vector<solver_entry> &manifest() {
  static const auto entries = read_manifest(manifest_text);
  return entries;
}

} // namespace harness
