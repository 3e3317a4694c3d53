// Single-file C++ sources: an entry source with every project header it
// includes (`#include "dir/x.hpp"`, resolved from the source root) inlined
// once, in include order. A repeated include and `#pragma once` become
// blank lines; system includes stay. A comment heading the text says so.
// `#line` directives keep every line's source name and number as in the built
// program, so a compiler message or an assertion report names the original file
// and line: a name is given relative to the entry's folder when the file lies
// in it (as the solvers are built, their folder prefix mapped away), else to
// the source root. The text holds no paths of the machine and no dates.
#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace source_bundle {

struct bundle_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct expansion {
  std::string text;
  std::vector<std::string> files; // every file read, relative to the root
};

// Expands `entry` (relative to `root`). Throws bundle_error for a file
// that cannot be read or a project include that is not under the root.
expansion expand(const std::filesystem::path &root, const std::string &entry);

// `text` as a C++ string literal, split into one literal per line.
std::string literal(const std::string &text);

} // namespace source_bundle
