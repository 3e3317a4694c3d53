# The column-sweep ship counter, its components' unit tests, its case table
# and the comparison with the brute-force counter.
add_solver(fleet_count fleet_count.cpp)

add_unit_test(lazy_montgomery_mod_int_test lazy_montgomery_mod_int_test.cpp)
add_unit_test(column_transitions_test column_transitions_test.cpp)

add_case_table(fleet_count ../tests/ships/fleet_count.cases fleet_count)

# The random comparison runs as three CTest tests so that they run in
# parallel; each takes one gtest filter.
add_unit_test(fleet_count_brute_test ../tests/ships/fleet_count_brute_test.cpp)
add_dependencies(fleet_count_brute_test fleet_count)
set_tests_properties(fleet_count_brute_test PROPERTIES ENVIRONMENT
  "GTEST_FILTER=ShipsBrute.*:FleetCountBrute.RandomFieldsA")
foreach(shard B C)
  add_test(NAME fleet_count_brute_test.${shard}
           COMMAND fleet_count_brute_test
                   --gtest_filter=FleetCountBrute.RandomFields${shard})
endforeach()
