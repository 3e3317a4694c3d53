// Self-contained C++ sources of a problem's programs, for export as a
// contest problem package: every solver with the project's headers
// inlined, and one input validator per problem and one output validator
// per problem with a property checker, each a single file that compiles
// alone. They are expanded when the project is built and compiled in, so
// an installed judge can export without the source tree.
#pragma once

#include <optional>
#include <string>

namespace harness {

struct source_file {
  std::string name; // "fleet_count.cpp", "ships_validator.cpp"
  std::string text;
};

// The solver's entry source with every project header inlined once
// ("fleet_count.cpp"). Throws std::invalid_argument for a solver the
// manifest does not list.
source_file solver_source(const std::string &solver);

// The problem's input validator ("ships_validator.cpp"): exit 42 for an
// input of the exact format the judge's tests use (within the limits of the
// problem's reference solver), 43 with a one-line reason on standard error
// otherwise. This and output_validator_source throw std::invalid_argument
// for a problem the manifest does not list.
source_file input_validator_source(const std::string &problem);

// The problem's property checker as an output validator
// ("superstring_checker.cpp"): checker input answer feedback_dir/ < output;
// 42 accepted, 43 wrong, the reason in feedback_dir/judgemessage.txt; the
// answer file is the reference's output. nullopt for a problem whose
// answers the default token comparison judges.
std::optional<source_file> output_validator_source(const std::string &problem);

} // namespace harness
