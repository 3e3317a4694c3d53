# Fails when the solver table in README.md differs from what the manifest
# gives (`stress --readme-table`). Run as:
#   cmake -DSTRESS=... -DREADME=... -P check_readme.cmake
execute_process(COMMAND ${STRESS} --readme-table OUTPUT_VARIABLE table
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "stress --readme-table failed")
endif()
file(READ ${README} readme)
set(begin "<!-- solvers table: generated from manifest.txt -->\n")
set(end "<!-- end of solvers table -->")
string(FIND "${readme}" "${begin}" at_begin)
string(FIND "${readme}" "${end}" at_end)
if(at_begin EQUAL -1 OR at_end EQUAL -1)
  message(FATAL_ERROR "README.md lacks the solvers table markers")
endif()
string(LENGTH "${begin}" begin_length)
math(EXPR from "${at_begin} + ${begin_length}")
math(EXPR length "${at_end} - ${from}")
string(SUBSTRING "${readme}" ${from} ${length} current)
if(NOT current STREQUAL table)
  message(FATAL_ERROR "README.md's solvers table is out of date; replace it "
                      "with the output of `build/bin/stress --readme-table`:\n${table}")
endif()
