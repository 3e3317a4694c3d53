# A new problem needs only its folder, its manifest line, its page and its
# example: in a scratch copy of the tree this adds the pair sum of
# tests/registry/new_problem/ (one solver, its kit's entry and validator),
# then configures and builds the copy, and runs the stress tool, the judge,
# the export and the package check on it.
#
#   cmake -DSOURCE_DIR=DIR -DWORK_DIR=DIR -DFIXTURE=DIR -P new_problem_test.cmake
set(src ${WORK_DIR}/src)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${src})

# The tree as it stands: tracked files and new ones, not the build folders.
if(EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND git -C ${SOURCE_DIR} ls-files -co --exclude-standard
                  OUTPUT_FILE ${WORK_DIR}/files.txt RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
  endif()
  execute_process(COMMAND tar -C ${SOURCE_DIR} -cf - -T ${WORK_DIR}/files.txt
                  COMMAND tar -C ${src} -xf -
                  RESULT_VARIABLE status)
else()
  execute_process(COMMAND tar -C ${SOURCE_DIR} --exclude=./build*
                          --exclude=./.git -cf - .
                  COMMAND tar -C ${src} -xf -
                  RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot copy the tree into ${src}")
endif()

# The new problem: its folder, page and example, and its manifest line.
file(COPY ${FIXTURE}/pair_sum ${FIXTURE}/docs ${FIXTURE}/examples
     DESTINATION ${src})
file(READ ${FIXTURE}/manifest.line line)
file(APPEND ${src}/manifest.txt "${line}")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run("configure" ${CMAKE_COMMAND} -S ${src} -B ${build} -G Ninja
    -DBUILD_TESTING=OFF)
run("build" ${CMAKE_COMMAND} --build ${build} --target judge stress add_pair)

set(bin ${build}/bin)
run("stress" ${bin}/stress pair_sum --cases 20 --seed 1)
run("judge" ${bin}/judge pair_sum -- ${bin}/add_pair)
if(NOT out MATCHES "\npair_sum: AC, [0-9]+ tests\n$")
  message(FATAL_ERROR "the judge's verdict is not AC:\n${out}")
endif()
run("export" ${bin}/judge --export ${WORK_DIR}/packages --problems pair_sum)
file(GLOB packages ${WORK_DIR}/packages/*)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the export wrote ${count} packages: ${packages}")
endif()
run("package check" ${bin}/judge --check-package ${packages})
message(STATUS "the pair sum passed stress, the judge, the export and the check")
