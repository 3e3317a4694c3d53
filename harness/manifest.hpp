// The solver manifest (manifest.txt, compiled in): every problem's solvers
// with their roles, families and allowed ends. The tests, the solver table
// of docs/index.md, the stress tool and through it the bench and fuzz
// drivers read it here, so a listed solver is tested without a test edit.
#pragma once

#include <string>
#include <vector>

namespace harness {

struct solver_entry {
  std::string problem, name, role, family, folder;
  std::string ends; // "assertion", "counter" or "-" (see manifest.txt)
  std::string summary;
};

// The entries of a manifest text, in its order: blank lines and lines
// starting with '#' are skipped.
std::vector<solver_entry> read_manifest(const std::string &text);

// The manifest this build was configured with.
const std::vector<solver_entry> &manifest();

inline std::vector<std::string> problem_names() {
  std::vector<std::string> names;
  for (const auto &e : manifest())
    if (names.empty() || names.back() != e.problem) names.push_back(e.problem);
  return names;
}

inline std::vector<solver_entry> solvers_of(const std::string &problem) {
  std::vector<solver_entry> result;
  for (const auto &e : manifest())
    if (e.problem == problem) result.push_back(e);
  return result;
}

// The solvers of one family of a problem (those sharing output literals).
inline std::vector<solver_entry> family_of(const std::string &problem,
                                           const std::string &family) {
  std::vector<solver_entry> result;
  for (const auto &e : solvers_of(problem))
    if (e.family == family) result.push_back(e);
  return result;
}

// The solver NAME, if the manifest lists it.
inline const solver_entry *find_solver(const std::string &name) {
  for (const auto &e : manifest())
    if (e.name == name) return &e;
  return nullptr;
}

// The problem's reference solver.
inline solver_entry reference_of(const std::string &problem) {
  for (const auto &e : solvers_of(problem))
    if (e.role == "reference") return e;
  return {};
}

} // namespace harness
