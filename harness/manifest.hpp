// The solver manifest (manifest.txt, compiled in): every problem's solvers
// with their roles, families and allowed ends. The tests, the solver table
// of docs/index.md, the stress tool, the judge and through them the bench
// and fuzz drivers read it here, so a listed solver is tested without a
// test edit. Roles and ends are parsed here and nowhere else, and every
// rule that depends on a role is a function of the enumeration below.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/roles.hpp"

namespace harness {

// How a run may end besides an answer with nothing on standard error or a
// one-line message with exit status 1.
enum class solver_end {
  plain,     // nothing else ("-" in the manifest)
  assertion, // its failed assertion, reported on standard error (SIGABRT)
  counter,   // an answer also writes the counter line on standard error
};

std::string_view name_of(role r);
std::string_view name_of(solver_end e);

// The role or end named `text`, if there is one.
std::optional<role> role_named(std::string_view text);
std::optional<solver_end> end_named(std::string_view text);

// The role rules. The rank of a role as the truth for the other solvers of
// its problem, best first: reference 0, alternative 1, slow 2; a flawed
// revision is never the truth (nullopt).
std::optional<int> truth_rank(role r);
struct solver_entry {
  std::string problem, name;
  harness::role role = role::reference;
  std::string family, folder;
  solver_end ends = solver_end::plain;
  std::string summary;
  int line = 0; // where the manifest text holds it
};

// A manifest line that does not hold a solver: "FILE:LINE: WHAT".
struct manifest_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The entries of a manifest text, in its order: blank lines and lines
// starting with '#' are skipped. Throws manifest_error, naming `file`, the
// line and the field, for a wrong column count, an unknown role or end, a
// duplicate solver, or a problem whose lines are not together.
std::vector<solver_entry>
read_manifest(const std::string &text,
              const std::string &file = "manifest.txt");

// The manifest this build was configured with.
const std::vector<solver_entry> &manifest();

// The problems in manifest order; each is also the name of its folders.
std::vector<std::string> problem_names();

std::vector<solver_entry> solvers_of(const std::string &problem);

// The solvers of one family of a problem (those sharing output literals).
std::vector<solver_entry> family_of(const std::string &problem,
                                    const std::string &family);

// The solver NAME, if the manifest lists it.
const solver_entry *find_solver(const std::string &name);

// The problem's reference solver.
solver_entry reference_of(const std::string &problem);

// Of `solvers`, the index of the best truth by role (the first in their
// order among equals) among those `usable` allows (all when it is empty);
// nullopt when none may be.
std::optional<std::size_t>
best_truth(const std::vector<solver_entry> &solvers,
           const std::function<bool(std::size_t)> &usable = {});

} // namespace harness
