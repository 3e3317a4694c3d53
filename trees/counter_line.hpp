// The counter line of the tree_embed solvers: after the last case they
// write this head, the number of bipartite edges built and a newline on
// standard error. The solvers write it and the harness recognises it from
// this one definition.
#pragma once

#include <string_view>

namespace tree_embed {

inline constexpr std::string_view counter_head = "total edjes in kun = ";

} // namespace tree_embed
