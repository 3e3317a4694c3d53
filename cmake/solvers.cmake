# Helpers every folder uses to declare its solvers and tests.
#
#   add_solver(NAME SOURCE...)       a deliverable, built into build/bin/ and
#                                    installed into PREFIX/bin
#   add_unit_test(COMPONENT)         COMPONENT_test.cpp beside the component,
#                                    a GoogleTest executable run as unit.COMPONENT
#   add_tool(NAME SOURCE...)         a helper program, built into build/tools/
#
# Every deliverable must be listed in manifest.txt, and every listed one
# must be built. What the tools know of a problem is in its folder's kit/
# (FOLDER_OF_PROBLEM/kit/), found by fixed file names: the registry
# (cmake/registry.cmake), the tests, the bench tools and the package
# sources are all made from the manifest and those names.
# Tools and tests link the harness library (harness/), which gives them the
# one include root: the source root, and the generated headers beside it.
# The solvers are linked statically where the toolchain allows it
# (cmake/link_mode.cmake).

include(${CMAKE_CURRENT_LIST_DIR}/link_mode.cmake)

set(SOLVERS_MANIFEST ${CMAKE_SOURCE_DIR}/manifest.txt
    CACHE FILEPATH "The solver manifest the build is configured from")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOLVERS_MANIFEST})

# The manifest is checked by the harness's own reader, compiled here into a
# small checker (cmake/manifest_check.cpp), so that a bad line stops the
# configure step naming its file, line and field, and roles and ends are
# parsed in one place. The checker is rebuilt only when its sources change.
function(solvers_validate_manifest)
  set(dir ${CMAKE_BINARY_DIR}/manifest-check)
  set(checker ${dir}/manifest_check)
  set(sources ${CMAKE_SOURCE_DIR}/cmake/manifest_check.cpp
              ${CMAKE_SOURCE_DIR}/harness/manifest.cpp)
  set(hash "")
  foreach(file IN LISTS sources ITEMS ${CMAKE_SOURCE_DIR}/harness/manifest.hpp)
    file(MD5 ${file} file_hash)
    string(APPEND hash ${file_hash})
  endforeach()
  if(NOT EXISTS ${checker} OR NOT hash STREQUAL "${SOLVERS_MANIFEST_CHECKER}")
    # The checker reads the file it is given, not a compiled-in manifest.
    file(WRITE ${dir}/include/harness/manifest_data.hpp
         "#pragma once\nnamespace harness {\n"
         "inline constexpr const char *manifest_text = \"\";\n}\n")
    try_compile(built ${dir}/build SOURCES ${sources}
                CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${dir}/include;${CMAKE_SOURCE_DIR}"
                CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
                OUTPUT_VARIABLE log COPY_FILE ${checker})
    if(NOT built)
      message(FATAL_ERROR "cannot build the manifest checker:\n${log}")
    endif()
    set(SOLVERS_MANIFEST_CHECKER ${hash} CACHE INTERNAL "")
  endif()
  execute_process(COMMAND ${checker} ${SOLVERS_MANIFEST} ${CMAKE_SOURCE_DIR}
                  RESULT_VARIABLE status OUTPUT_VARIABLE listed
                  ERROR_VARIABLE fault ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    # Indented, so that CMake prints the line as it is, unwrapped.
    message(FATAL_ERROR " ${fault}")
  endif()
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" listed "${listed}")
  set(_manifest_lines ${listed} PARENT_SCOPE)
endfunction()
solvers_validate_manifest()

# Per solver "PROBLEM SOLVER FAMILY FOLDER", from the checker.
set(SOLVERS_LISTED "")
set(SOLVER_PROBLEMS "")
set(SOLVER_FOLDERS "")
foreach(line IN LISTS _manifest_lines)
  string(REPLACE " " ";" fields "${line}")
  list(GET fields 0 problem)
  list(GET fields 1 solver)
  list(GET fields 2 family)
  list(GET fields 3 folder)
  list(APPEND SOLVER_PROBLEMS ${problem})
  list(APPEND SOLVERS_LISTED ${solver})
  list(APPEND SOLVER_FOLDERS ${folder})
  set(FOLDER_OF_${problem} ${folder})
  # Per problem: its solvers, and its families with their solvers.
  list(APPEND SOLVERS_OF_${problem} ${solver})
  list(APPEND FAMILIES_OF_${problem} ${family})
  list(APPEND SOLVERS_OF_${problem}_${family} ${solver})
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
  target_link_options(${name} PRIVATE ${SOLVERS_LINK_OPTIONS})
  # An assertion report names the entry source without its directory.
  target_compile_options(${name} PRIVATE
                         -fmacro-prefix-map=${CMAKE_CURRENT_SOURCE_DIR}/=)
  set_property(GLOBAL APPEND PROPERTY SOLVERS_BUILT ${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

function(add_tool name)
  solvers_claim_cores_at_end()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE harness)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOL_BIN_DIR})
endfunction()

# A GoogleTest executable TARGET from SOURCE..., run from build/tests/.
function(add_gtest_executable target)
  solvers_claim_cores_at_end()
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
