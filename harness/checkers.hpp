// Answer checkers for the judge: how a program's output is held against
// the truth solver's output on the same input. Problems with one right
// answer compare tokens (or bytes, when strict); problems with many right
// answers check the properties of the answer instead, and every checker
// names the first fault it finds. The property checks are
// harness/property_checks.hpp, which the exported output validators share.
#pragma once

#include <string>

#include "harness/check_result.hpp"

namespace harness {

// Token by token: any run of whitespace is one separator, a missing final
// newline is fine, letters compare without case (YES = yes); extra or
// missing tokens are named.
check_result compare_tokens(const std::string &expected,
                            const std::string &actual);

// Byte for byte; the message shows the first differing line
// ("line 2: expected "...", got "..."", "missing final newline").
check_result compare_bytes(const std::string &expected,
                           const std::string &actual);

// The problem's checker. `expected` is the truth solver's output on
// `input`. Problems with one answer compare tokens (bytes when `strict`);
// segment_chains, superstring and weighted_centre accept every valid
// answer (the minimum number of chains; a shortest string holding every
// word; a point of the optimal cost). With `strict` the output must also
// be written exactly as the solvers write it (spacing, final newline,
// case). Unknown problems compare tokens. The segment chains' count must
// equal the expected answer's, and with `strict` the chains must also come
// in the solver's order. A centre's cost is compared with that of the
// expected point, so a search-family answer may also be a point of equal
// cost with odd doubled coordinates.
check_result check_answer(const std::string &problem, const std::string &input,
                          const std::string &expected,
                          const std::string &actual, bool strict);

} // namespace harness
