# Cell-sweep ship counters: three revisions over one profile enumeration.
add_solver(ship_count ship_count.cpp)
add_solver(ship_count_2 ship_count_2.cpp)
add_solver(ship_count_3 ship_count_3.cpp)

add_unit_test(ship_profile_test ship_profile_test.cpp)

add_case_table(ship_count ../tests/ships/ship_count.cases
               ship_count ship_count_2 ship_count_3)
