// Input limits of the tree-containment solvers, per family: the vertex
// counts a case may give, which are also the capacities of the global
// tables. The readers' checks, the generators and the tests take them from
// here.
#pragma once

namespace tree_containment {

// tree_contains, tree_contains_2, tree_contains_3.
inline constexpr int min_host_vertices = 1;
inline constexpr int min_pattern_vertices = 0;
inline constexpr int max_vertices = 100000; // host and pattern alike

} // namespace tree_containment

namespace tree_embed {

// tree_embed, tree_embed_2, tree_embed_3.
inline constexpr int min_n = 0; // host vertices
inline constexpr int max_n = 200005;
inline constexpr int min_m = 1; // pattern vertices
inline constexpr int max_m = 20005;

} // namespace tree_embed
