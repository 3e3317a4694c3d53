# Helpers every folder uses to declare its solvers and tests.
#
#   add_solver(NAME SOURCE...)         a deliverable, built into build/bin/
#   add_unit_test(NAME SOURCE...)      a GoogleTest executable, run by CTest
#   add_case_table(NAME TABLE SOLVER...)  an end-to-end case table
#   add_tool(NAME SOURCE...)           a helper program, built into build/tools/
#
# Every deliverable must be listed in manifest.txt, and every listed one
# must be built.

set(SOLVERS_MANIFEST ${CMAKE_SOURCE_DIR}/manifest.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOLVERS_MANIFEST})
file(STRINGS ${SOLVERS_MANIFEST} _manifest_lines REGEX "^[a-z]")
set(SOLVERS_LISTED "")
set(SOLVER_PROBLEMS "")
foreach(line IN LISTS _manifest_lines)
  string(REGEX MATCH "^([a-z_]+)[ \t]+([a-z0-9_]+)" _ "${line}")
  list(APPEND SOLVER_PROBLEMS ${CMAKE_MATCH_1})
  list(APPEND SOLVERS_LISTED ${CMAKE_MATCH_2})
endforeach()
list(REMOVE_DUPLICATES SOLVER_PROBLEMS)

function(add_solver name)
  if(NOT name IN_LIST SOLVERS_LISTED)
    message(FATAL_ERROR "solver ${name} is not listed in manifest.txt")
  endif()
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE Threads::Threads)
  set_property(GLOBAL APPEND PROPERTY SOLVERS_BUILT ${name})
endfunction()

function(add_tool name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}
                                             ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOL_BIN_DIR})
endfunction()

function(add_unit_test name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}
                                             ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE SOLVER_BIN_DIR="${SOLVER_BIN_DIR}"
                                             TOOL_BIN_DIR="${TOOL_BIN_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                           ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
endfunction()

function(add_case_table name table)
  add_test(NAME e2e.${name}
           COMMAND case_runner ${SOLVER_BIN_DIR}
                   ${CMAKE_CURRENT_SOURCE_DIR}/${table} ${ARGN})
endfunction()

option(SOLVERS_PARTIAL "Allow listed solvers that are not built yet" OFF)

function(solvers_check_manifest)
  get_property(built GLOBAL PROPERTY SOLVERS_BUILT)
  set(level FATAL_ERROR)
  if(SOLVERS_PARTIAL)
    set(level WARNING)
  endif()
  foreach(name IN LISTS SOLVERS_LISTED)
    if(NOT name IN_LIST built)
      message(${level} "manifest.txt lists ${name}, but no folder builds it")
    endif()
  endforeach()
endfunction()
