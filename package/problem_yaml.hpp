// problem.yaml read as the format has it: only its keys (the top ones and
// those of limits), the limits as positive numbers (whole where the format
// counts MiB or KiB), a license of the format's list with its
// rights_owner where it needs one, validation default or custom, the
// pass-fail type and the legacy format version. Every fault is one line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/verdict.hpp"

namespace package {

using harness::mib;

// The limits a package's submissions are judged under, with the format's
// defaults: the time limit is time_multiplier times the slowest accepted
// run, and every run is judged again at the limit times
// time_safety_margin; memory is an address-space limit.
struct package_limits {
  double time_multiplier = harness::default_time_multiplier;
  double time_safety_margin = harness::default_time_safety_margin;
  std::size_t memory_bytes = 2048 * mib, output_bytes = 8 * mib;
};

// What judging takes from problem.yaml, with the format's defaults.
struct package_config {
  package_limits limits;
  std::size_t code_bytes = 128 * 1024;
  double validation_seconds = 60;
  std::size_t validation_memory = 2048 * mib, validation_output = 8 * mib;
  bool custom = false; // validation: custom
  std::vector<std::string> validator_flags;
  std::string uuid;
};

// Reads PACKAGE/problem.yaml; every fault found goes to `faults`, and what
// could not be read keeps its default.
package_config read_config(const std::filesystem::path &package,
                           std::vector<std::string> &faults);

} // namespace package
