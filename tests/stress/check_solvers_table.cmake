# Fails when the solver table of the index page differs from what the
# manifest gives (`stress --readme-table`). Run as:
#   cmake -DSTRESS=... -DPAGE=docs/index.md -P check_solvers_table.cmake
execute_process(COMMAND ${STRESS} --readme-table OUTPUT_VARIABLE table
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "stress --readme-table failed")
endif()
file(READ ${PAGE} page)
set(begin "<!-- solvers table: generated from manifest.txt -->\n")
set(end "<!-- end of solvers table -->")
string(FIND "${page}" "${begin}" at_begin)
string(FIND "${page}" "${end}" at_end)
if(at_begin EQUAL -1 OR at_end EQUAL -1)
  message(FATAL_ERROR "${PAGE} lacks the solvers table markers")
endif()
string(LENGTH "${begin}" begin_length)
math(EXPR from "${at_begin} + ${begin_length}")
math(EXPR length "${at_end} - ${from}")
string(SUBSTRING "${page}" ${from} ${length} current)
if(NOT current STREQUAL table)
  message(FATAL_ERROR "${PAGE}'s solvers table is out of date; replace it "
                      "with the output of `build/bin/stress --readme-table`:\n${table}")
endif()
