# The Kuhn-marking family: three revisions around one shared header.
foreach(revision tree_embed tree_embed_2 tree_embed_3)
  add_solver(${revision} ${revision}.cpp)
endforeach()

add_case_table(tree_embed ../tests/trees/tree_embed.cases
               tree_embed tree_embed_2 tree_embed_3)

add_unit_test(tree_embed_depth_test
              ${CMAKE_SOURCE_DIR}/tests/trees/tree_embed_depth_test.cpp)
add_unit_test(tree_embed_differential_test
              ${CMAKE_SOURCE_DIR}/tests/trees/tree_embed_differential_test.cpp)
