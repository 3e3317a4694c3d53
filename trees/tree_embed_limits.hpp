// Table capacities of the tree_embed family: at most max_n host vertices
// and max_m pattern vertices per case.
#pragma once

namespace tree_embed {

inline constexpr int max_n = 200005;
inline constexpr int max_m = 20005;

} // namespace tree_embed
