# How the solvers are linked. A static solver (libc, libstdc++ and libgcc
# inside) starts without the dynamic loader's work, which costs about as
# much as a small run itself; the build links statically wherever the
# toolchain allows it and dynamically everywhere else, choosing by itself:
#
#   SOLVERS_LINK=auto     (the default) static when the check below passes
#   SOLVERS_LINK=static   static; the configure step stops when the check fails
#   SOLVERS_LINK=dynamic  dynamic, unchecked
#
# The check builds cmake/static_link_probe.cpp with -static and the
# directory's compile and link options as they stand where this file is
# included, then runs it: it must link, run and print its line. No static
# libc, a sanitizer (which cannot be linked statically) or a cross build
# leaves the solvers dynamic. The verdict is kept in the cache for the
# compiler, options and check it was taken with.
#
# Sets SOLVERS_LINK_CHOSEN (static or dynamic) and SOLVERS_LINK_OPTIONS,
# the options add_solver gives each solver.

set(SOLVERS_LINK auto CACHE STRING
    "How the solvers are linked: auto, static or dynamic")
set_property(CACHE SOLVERS_LINK PROPERTY STRINGS auto static dynamic)

# Sets `works` to TRUE or FALSE and `why` to the reason of a failure.
function(solvers_static_link_check works why)
  get_property(compile DIRECTORY PROPERTY COMPILE_OPTIONS)
  get_property(link DIRECTORY PROPERTY LINK_OPTIONS)
  set(probe ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/static_link_probe.cpp)
  file(MD5 ${probe} probe_hash)
  file(MD5 ${CMAKE_CURRENT_FUNCTION_LIST_FILE} check_hash)
  set(key "${CMAKE_CXX_COMPILER};${CMAKE_CXX_FLAGS};${compile};${link};"
          "${CMAKE_EXE_LINKER_FLAGS};${probe_hash};${check_hash}")
  if(key STREQUAL "${SOLVERS_STATIC_LINK_KEY}")
    set(${works} ${SOLVERS_STATIC_LINK_WORKS} PARENT_SCOPE)
    set(${why} "${SOLVERS_STATIC_LINK_WHY}" PARENT_SCOPE)
    return()
  endif()
  set(reason "")
  if(CMAKE_CROSSCOMPILING)
    set(reason "a cross build cannot run the check")
  else()
    try_run(status built ${CMAKE_BINARY_DIR}/static-link-check ${probe}
            COMPILE_DEFINITIONS ${compile}
            LINK_OPTIONS ${link} -static
            LINK_LIBRARIES Threads::Threads
            CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
            COMPILE_OUTPUT_VARIABLE build_log
            RUN_OUTPUT_VARIABLE output)
    if(NOT built)
      string(REGEX MATCH "[^\n]*(error:|undefined reference)[^\n]*" first
                   "${build_log}")
      set(reason "a static program does not link: ${first}")
    elseif(NOT status STREQUAL "0" OR NOT output STREQUAL "static link works\n")
      set(reason "a static program does not run (${status}): ${output}")
    endif()
  endif()
  if(reason STREQUAL "")
    set(result TRUE)
  else()
    set(result FALSE)
  endif()
  set(SOLVERS_STATIC_LINK_KEY "${key}" CACHE INTERNAL "")
  set(SOLVERS_STATIC_LINK_WORKS ${result} CACHE INTERNAL "")
  set(SOLVERS_STATIC_LINK_WHY "${reason}" CACHE INTERNAL "")
  set(${works} ${result} PARENT_SCOPE)
  set(${why} "${reason}" PARENT_SCOPE)
endfunction()

function(solvers_choose_link)
  set(chosen dynamic)
  if(SOLVERS_LINK STREQUAL "auto" OR SOLVERS_LINK STREQUAL "static")
    solvers_static_link_check(works why)
    if(works)
      set(chosen static)
    elseif(SOLVERS_LINK STREQUAL "static")
      message(FATAL_ERROR "SOLVERS_LINK=static, but ${why}")
    endif()
  elseif(NOT SOLVERS_LINK STREQUAL "dynamic")
    message(FATAL_ERROR
            "SOLVERS_LINK is \"${SOLVERS_LINK}\": auto, static or dynamic")
  endif()
  if(chosen STREQUAL "dynamic" AND why)
    message(STATUS "Solvers linked dynamically: ${why}")
  else()
    message(STATUS "Solvers linked ${chosen}ally")
  endif()
  set(SOLVERS_LINK_CHOSEN ${chosen} PARENT_SCOPE)
  if(chosen STREQUAL "static")
    set(SOLVERS_LINK_OPTIONS -static PARENT_SCOPE)
  else()
    set(SOLVERS_LINK_OPTIONS "" PARENT_SCOPE)
  endif()
endfunction()
solvers_choose_link()
