// The expanded texts behind package/package_sources.hpp, generated at
// build time by tools/source_bundle: every solver ("solver/NAME"), every
// input validator ("input_validator/PROBLEM") and every output validator
// ("output_validator/PROBLEM"), each a single self-contained C++ source.
#pragma once

#include <string_view>
#include <vector>

namespace harness {

struct bundled_text {
  std::string_view name, text;
};

const std::vector<bundled_text> &bundled_texts();

} // namespace harness
