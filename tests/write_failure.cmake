# One solver with its standard output on a full device: it must exit 1 and
# write exactly one line on standard error, naming the lost answer and the
# reason. Run as
#   cmake -DSOLVER=PATH -DNAME=solver -DINPUT=examples/PROBLEM.txt -P write_failure.cmake
execute_process(COMMAND ${SOLVER}
                INPUT_FILE ${INPUT}
                OUTPUT_FILE /dev/full
                ERROR_VARIABLE err
                RESULT_VARIABLE status)
set(expected "${NAME}: cannot write the answer: No space left on device\n")
if(NOT status STREQUAL "1" OR NOT err STREQUAL expected)
  message(FATAL_ERROR "${NAME} > /dev/full: exit status ${status}, stderr:\n"
                      "${err}\nexpected exit status 1, stderr:\n${expected}")
endif()
