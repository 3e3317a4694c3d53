# Tree containment by matching engines: one deliverable per engine, the
# engines' unit tests, the end-to-end table and the differential tests.
add_solver(tree_contains tree_contains.cpp)
add_solver(tree_contains_2 tree_contains_2.cpp)
add_solver(tree_contains_3 tree_contains_3.cpp)

add_unit_test(matching_engines_test matching_engines_test.cpp)
add_unit_test(tree_containment_test tree_containment_test.cpp)
add_case_table(tree_contains ../tests/trees/tree_contains.cases
               tree_contains tree_contains_2 tree_contains_3)
# The process tests run the solvers, so they wait for them to be built.
foreach(test IN ITEMS small large limits)
  add_unit_test(tree_contains_${test}_test
                ../tests/trees/tree_contains_${test}_test.cpp)
  add_dependencies(tree_contains_${test}_test
                   tree_contains tree_contains_2 tree_contains_3)
endforeach()
