/*
 * Finds program sources in the compiled-in table under keys made of a kind and a name, such as
 * "solver/fleet_count", and gives each its file name. The name is checked against the manifest
 * first, so a caller's wrong name is an invalid_argument, while a listed program without its text
 * is a logic_error.
 */
#include "package/package_sources.hpp"

#include <algorithm>
#include <stdexcept>

#include "harness/manifest.hpp"
#include "package/package_sources_data.hpp"

namespace harness {

namespace {

// The view points into the table; callers copy it into a string of their own.
std::optional<std::string_view> bundled(const std::string &name) {
  for (const auto &t : bundled_texts())
    if (t.name == name) return t.text;
  return std::nullopt;
}

void require_problem(const std::string &problem) {
  // Kept in a local so that begin and end belong to the same container.
  const auto names = problem_names();
  if (std::find(names.begin(), names.end(), problem) == names.end())
    throw std::invalid_argument("no problem \"" + problem +
                                "\" in the manifest");
}

// A text the build must have expanded for a listed program.
std::string required(const std::string &name) {
  if (auto text = bundled(name)) return std::string(*text);
  throw std::logic_error("no expanded source " + name + " in this build");
}

} // namespace

source_file solver_source(const std::string &solver) {
  const auto &all = manifest();
  if (std::none_of(all.begin(), all.end(),
                   [&](const solver_entry &s) { return s.name == solver; }))
    throw std::invalid_argument("no solver \"" + solver + "\" in the manifest");
  return {solver + ".cpp", required("solver/" + solver)};
}

source_file input_validator_source(const std::string &problem) {
  require_problem(problem);
  return {problem + "_validator.cpp", required("input_validator/" + problem)};
}

std::optional<source_file> output_validator_source(const std::string &problem) {
  require_problem(problem);
  auto text = bundled("output_validator/" + problem);
  // The problem is known to be listed by now, so a missing text means that it has no checker;
  // hence no call to required().
  if (!text) return std::nullopt;
  return source_file{problem + "_checker.cpp", std::string(*text)};
}

} // namespace harness
