// One-edit variants (mutants) of a solver's self-contained source, for
// judge --strength. The bundled source marks where each line comes from with
// #line directives; only lines of the solver's own folder (the names the
// bundle gives without a folder) are edited, never common/, base/ or the
// standard library. Comments, string and character literals and
// preprocessor lines are never edited.
//
// The edits, each one at one place:
// - relational: ` < ` <-> ` <= `, ` > ` <-> ` >= `, ` == ` <-> ` != `;
// - logical: ` && ` <-> ` || `;
// - arithmetic: ` + ` <-> ` - `; a ` + 1` or ` - 1` dropped, or added at
//   the end of a comparison's right operand or of a subscript;
// - min <-> max (a call, or numeric_limits' bounds);
// - narrowing: int64_t, long long, uint64_t and size_t to their 32-bit
//   forms, __int128 to long long.
// Binary operators are recognised by the spaces around them, as the
// project's format writes them, so that template brackets, references and
// unary signs are left alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace judge {

struct mutation {
  std::size_t line_index = 0; // in the bundle's lines, from 0
  std::size_t column = 0, length = 0;
  std::string replacement;
  std::string kind; // relational, logical, arithmetic, min-max, narrowing
  std::string file; // as the #line directive names it
  int line = 0;     // its line number there
  std::string before, after; // the line's text, trimmed, without and with
};

// Every edit the rules above allow in `bundle`, in the order of the text.
// Lines before the first #line directive are the file `first_file`'s own
// when it is not empty (a single source of one's own), else not edited
// (a bundle's heading).
std::vector<mutation> mutation_sites(const std::string &bundle,
                                     const std::string &first_file = "");

// `count` of `sites` (all of them when there are fewer), drawn from `seed`
// and spread over the lines: each round takes one edit of every line that
// has one left, the lines in a shuffled order, until `count` are taken.
// The result is in the order of the text.
std::vector<mutation> draw_mutations(const std::vector<mutation> &sites,
                                     int count, std::uint64_t seed);

// `bundle` with the edit `m` made.
std::string apply_mutation(const std::string &bundle, const mutation &m);

} // namespace judge
