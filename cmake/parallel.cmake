# Build and test use every core the machine gives the configure step (its
# CPU affinity, as taskset sets it), counted here at each configure into
# SOLVERS_CORES:
#   - Ninja runs at most that many compile and link jobs (the job pool
#     "cores"), whatever its -j;
#   - CTest runs at most that many tests at once: every test takes one slot
#     of the resource "cores", of which the resource file written here holds
#     that many (add_tool, add_gtest_executable and add_unit_test claim the
#     slots for the tests of their folder).
# The presets therefore fix no job counts, and `ctest -jN` or
# `cmake --build -jN` lowers the count below the cores, never above.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=OMP_NUM_THREADS
                        --unset=OMP_THREAD_LIMIT nproc
                RESULT_VARIABLE status OUTPUT_VARIABLE SOLVERS_CORES
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT SOLVERS_CORES MATCHES "^[1-9][0-9]*$")
  # Without nproc: every core of the machine, whatever the affinity.
  cmake_host_system_information(RESULT SOLVERS_CORES
                                QUERY NUMBER_OF_LOGICAL_CORES)
endif()
message(STATUS "Building and testing on ${SOLVERS_CORES} cores")

set_property(GLOBAL APPEND PROPERTY JOB_POOLS cores=${SOLVERS_CORES})
set(CMAKE_JOB_POOL_COMPILE cores)
set(CMAKE_JOB_POOL_LINK cores)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/ctest-cores.json CONTENT
     "{\"version\": {\"major\": 1, \"minor\": 0},
 \"local\": [{\"cores\": [{\"id\": \"0\", \"slots\": ${SOLVERS_CORES}}]}]}\n")
set(CTEST_RESOURCE_SPEC_FILE ${CMAKE_BINARY_DIR}/ctest-cores.json)

# The tests of the current folder take one core each while they run; set
# once at the end of the folder, after its last add_test.
function(solvers_claim_cores)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES RESOURCE_GROUPS cores:1)
  endif()
endfunction()

function(solvers_claim_cores_at_end)
  get_property(claimed DIRECTORY PROPERTY SOLVERS_CORES_CLAIMED)
  if(NOT claimed)
    set_property(DIRECTORY PROPERTY SOLVERS_CORES_CLAIMED ON)
    cmake_language(DEFER CALL solvers_claim_cores)
  endif()
endfunction()
