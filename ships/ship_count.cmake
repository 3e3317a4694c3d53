# Cell-sweep ship counters: three revisions over one profile enumeration,
# the enumeration's unit tests, the case table run against every revision,
# and the comparisons with fleet_count and the brute force.
add_solver(ship_count ship_count.cpp)
add_solver(ship_count_2 ship_count_2.cpp)
add_solver(ship_count_3 ship_count_3.cpp)

add_unit_test(ship_profile_test ship_profile_test.cpp)

add_case_table(ship_count ../tests/ships/ship_count.cases
               ship_count ship_count_2 ship_count_3)

foreach(test ship_count_brute_test ship_count_random_test ship_count_large_test)
  add_unit_test(${test} ../tests/ships/${test}.cpp)
  add_dependencies(${test} ship_count ship_count_2 ship_count_3)
  if(TARGET fleet_count)
    add_dependencies(${test} fleet_count)
  endif()
endforeach()
