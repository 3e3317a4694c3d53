// What a solver is to its problem, and the rules that follow from it: the
// manifest names each solver's role, and a problem's documented
// differences are stated per role.
#pragma once

namespace harness {

// What a solver is to its problem.
enum class role {
  reference,   // the problem's truth where no brute force reaches
  alternative, // another method, held to the same answers
  slow,        // a slower revision: it may run out of time
  flawed,      // a revision with a documented wrong answer
};

// Whether a solver of this role may give an answer other than the truth,
// in the ways its problem documents (the flawed revision's answers).
inline bool documents_wrong_answers(role r) { return r == role::flawed; }
// Whether a solver of this role may run out of time where the others do not.
inline bool documents_time_outs(role r) { return r == role::slow; }

} // namespace harness
