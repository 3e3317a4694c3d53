# The link choice of cmake/link_mode.cmake, configured in a project of its
# own: the check's verdict without sanitizers (whatever this toolchain
# allows, with the options to match), the fallback under AddressSanitizer,
# which cannot be linked statically, and both overrides. Run as
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P link_mode_test.cmake
set(fixture ${SOURCE_DIR}/tests/startup/link_mode)

# Configures the fixture with FLAGS and the extra arguments; sets `status`
# and `log` (standard output and error together). The build folder is
# kept from one call to the next unless removed.
function(configure_fixture flags)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${WORK_DIR}
                          -G Ninja -DSOURCE_DIR=${SOURCE_DIR} "-DFLAGS=${flags}"
                          ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status ${result} PARENT_SCOPE)
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect what pattern)
  if(NOT status EQUAL 0 OR NOT log MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: status ${status}, expected /${pattern}/:\n${log}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
configure_fixture("")
if(log MATCHES "chosen: static")
  expect("a static link that works" "Solvers linked statically\n.*chosen: static \\[-static\\]")
else()
  expect("no static link here" "Solvers linked dynamically: a static program does not (link|run).*chosen: dynamic \\[\\]")
endif()

# In the same build folder: the verdict kept for the first options is not
# taken for the new ones.
configure_fixture("-fsanitize=address")
expect("AddressSanitizer falls back"
       "Solvers linked dynamically: a static program does not link: .*chosen: dynamic \\[\\]")

file(REMOVE_RECURSE ${WORK_DIR})
configure_fixture("" -DSOLVERS_LINK=dynamic)
expect("SOLVERS_LINK=dynamic" "Solvers linked dynamically\n.*chosen: dynamic \\[\\]")

file(REMOVE_RECURSE ${WORK_DIR})
configure_fixture("-fsanitize=address" -DSOLVERS_LINK=static)
if(status EQUAL 0 OR NOT log MATCHES "SOLVERS_LINK=static, but a static program does not link")
  message(FATAL_ERROR "SOLVERS_LINK=static under AddressSanitizer must stop the configure step:\n${log}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
configure_fixture("" -DSOLVERS_LINK=sometimes)
if(status EQUAL 0 OR NOT log MATCHES "SOLVERS_LINK is \"sometimes\": auto, static or dynamic")
  message(FATAL_ERROR "an unknown SOLVERS_LINK must stop the configure step:\n${log}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
