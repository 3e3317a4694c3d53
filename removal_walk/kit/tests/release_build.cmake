# Builds pick_walk and pick_walk_2 as Release (whose flags in CMake's own
# defaults switch assertions off) into a fresh BUILD_DIR and runs the
# removal walk's bad-input table on them: the assertion must still end a
# run on a sequence that is not 1 ... n.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCASE_RUNNER=... -P release_build.cmake
file(REMOVE_RECURSE ${BUILD_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR}
                        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring the Release build failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} -j 2
                        --target pick_walk pick_walk_2
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building pick_walk as Release failed: ${status}")
endif()
file(STRINGS ${BUILD_DIR}/CMakeCache.txt type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT type STREQUAL "CMAKE_BUILD_TYPE:STRING=Release")
  message(FATAL_ERROR "the build type was not kept: ${type}")
endif()
execute_process(COMMAND ${CASE_RUNNER} ${BUILD_DIR}/bin
                        ${SOURCE_DIR}/removal_walk/kit/tests/bad_input.txt
                        pick_walk pick_walk_2
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Release build fails the bad-input table")
endif()
