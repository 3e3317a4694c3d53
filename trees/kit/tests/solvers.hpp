// The solvers of the two tree-containment families, taken from the
// manifest, and what each role may answer: a flawed solver may answer "NO"
// where the truth is "YES", and nothing else; every other role answers
// exactly. Answers are compared in canonical form (upper case).
#pragma once

#include <string>
#include <vector>

#include "harness/manifest.hpp"

namespace harness::trees {

inline std::vector<harness::solver_entry> contains_family() {
  return harness::family_of("trees", "contains");
}

inline std::vector<harness::solver_entry> embed_family() {
  return harness::family_of("trees", "embed");
}

// Whether a solver of `role` may write the canonical answer `got` for a
// case whose true answer is `truth`.
inline bool answer_allowed(harness::role role, bool truth,
                           const std::string &got) {
  if (got == (truth ? "YES" : "NO")) return true;
  return harness::documents_wrong_answers(role) && truth && got == "NO";
}

} // namespace harness::trees
