# Installs the build BUILD_DIR into PREFIX (emptied first) and checks the
# result: every solver of SOLVERS and the stress tool in PREFIX/bin, the page
# and the example of every problem of PROBLEMS in PREFIX/share/doc/solvers,
# and fleet_count run from PREFIX/bin on the installed example answering as
# the built one does.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(doc_dir ${PREFIX}/share/doc/solvers)
foreach(program IN LISTS SOLVERS ITEMS stress)
  if(NOT EXISTS ${PREFIX}/bin/${program})
    message(FATAL_ERROR "${program} is not installed in ${PREFIX}/bin")
  endif()
endforeach()
foreach(problem IN LISTS PROBLEMS)
  foreach(file ${problem}.md examples/${problem}.txt)
    if(NOT EXISTS ${doc_dir}/${file})
      message(FATAL_ERROR "${file} is not installed in ${doc_dir}")
    endif()
  endforeach()
endforeach()

set(example ${doc_dir}/examples/ships.txt)
execute_process(COMMAND ${PREFIX}/bin/fleet_count INPUT_FILE ${example}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
execute_process(COMMAND ${BUILD_DIR}/bin/fleet_count INPUT_FILE ${example}
                OUTPUT_VARIABLE built_out)
if(NOT status EQUAL 0 OR out STREQUAL "" OR NOT out STREQUAL built_out
   OR NOT err STREQUAL "")
  message(FATAL_ERROR "installed fleet_count on its example: status ${status}, "
                      "output [${out}], error output [${err}]; the built one "
                      "writes [${built_out}]")
endif()
file(REMOVE_RECURSE ${PREFIX})
