# Helpers every folder uses to declare its solvers and tests.
#
#   add_solver(NAME SOURCE...)       a deliverable, built into build/bin/ and
#                                    installed into PREFIX/bin
#   add_unit_test(COMPONENT)         COMPONENT_test.cpp beside the component,
#                                    a GoogleTest executable run as unit.COMPONENT
#   add_tool(NAME SOURCE...)         a helper program, built into build/tools/
#
# Every deliverable must be listed in manifest.txt, and every listed one
# must be built. The end-to-end, differential and stress tests are found by
# tests/CMakeLists.txt from the manifest and the file names in tests/PROBLEM/.
# Tools and tests link the harness library (harness/), which gives them the
# one include root: the source root, and the generated headers beside it.

set(SOLVERS_MANIFEST ${CMAKE_SOURCE_DIR}/manifest.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOLVERS_MANIFEST})
file(STRINGS ${SOLVERS_MANIFEST} _manifest_lines REGEX "^[a-z]")
set(SOLVERS_LISTED "")
set(SOLVER_PROBLEMS "")
set(SOLVER_FOLDERS "")
foreach(line IN LISTS _manifest_lines)
  string(REGEX MATCH
         "^([a-z_]+)[ \t]+([a-z0-9_]+)[ \t]+([a-z]+)[ \t]+([a-z_]+)[ \t]+([a-z_]+)"
         _ "${line}")
  list(APPEND SOLVER_PROBLEMS ${CMAKE_MATCH_1})
  list(APPEND SOLVERS_LISTED ${CMAKE_MATCH_2})
  list(APPEND SOLVER_FOLDERS ${CMAKE_MATCH_5})
  # Per problem: its solvers, and its families with their solvers.
  list(APPEND SOLVERS_OF_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  list(APPEND FAMILIES_OF_${CMAKE_MATCH_1} ${CMAKE_MATCH_4})
  list(APPEND SOLVERS_OF_${CMAKE_MATCH_1}_${CMAKE_MATCH_4} ${CMAKE_MATCH_2})
endforeach()
list(REMOVE_DUPLICATES SOLVER_PROBLEMS)
list(REMOVE_DUPLICATES SOLVER_FOLDERS)
foreach(problem IN LISTS SOLVER_PROBLEMS)
  list(REMOVE_DUPLICATES FAMILIES_OF_${problem})
endforeach()

function(add_solver name)
  if(NOT name IN_LIST SOLVERS_LISTED)
    message(FATAL_ERROR "solver ${name} is not listed in manifest.txt")
  endif()
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE Threads::Threads)
  # An assertion report names the entry source without its directory.
  target_compile_options(${name} PRIVATE
                         -fmacro-prefix-map=${CMAKE_CURRENT_SOURCE_DIR}/=)
  set_property(GLOBAL APPEND PROPERTY SOLVERS_BUILT ${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

function(add_tool name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE harness)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOL_BIN_DIR})
endfunction()

# A GoogleTest executable TARGET from SOURCE..., run from build/tests/.
function(add_gtest_executable target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE harness GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE SOLVER_BIN_DIR="${SOLVER_BIN_DIR}"
                                               TOOL_BIN_DIR="${TOOL_BIN_DIR}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                             ${CMAKE_BINARY_DIR}/tests)
endfunction()

function(add_unit_test component)
  if(NOT BUILD_TESTING)
    return()
  endif()
  add_gtest_executable(${component}_test ${component}_test.cpp)
  add_test(NAME unit.${component} COMMAND ${component}_test)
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
