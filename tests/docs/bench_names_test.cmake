# The bench-name check on a small tree written into WORK_DIR: it must fail
# and report exactly the stale citations, wrapped and listed ones included,
# and none of the valid ones or of the prose that only looks like one.
#
#   cmake -DCHECK=bench_names.cmake -DWORK_DIR=DIR -P bench_names_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
# Two problems' lists, and a list in the bench folder, which is not one.
file(WRITE ${WORK_DIR}/demo_dir/kit/bench.list
     "# fixed  demo_in_comment 1 gen_demo 1\n"
     "ladder size linear : size n\n"
     "note size: the bench input demo_in_note is not an input\n"
     "size   demo_small  10  gen_demo 10 1\n")
file(WRITE ${WORK_DIR}/other_dir/kit/bench.list
     "fixed  demo_big    99  gen_other 99 2  solvers: demo_solver\n")
file(WRITE ${WORK_DIR}/bench/demo.list
     "fixed  demo_gone   5   gen_demo 5 3\n")
file(WRITE ${WORK_DIR}/demo_dir/demo.cpp
     "// demo: slower on the bench input\n"
     "//   demo_small, and on the bench input `demo_gone`.\n"
     "// Shown by the bench inputs `demo_big`, `demo_old` and demo_older.\n"
     "// Name the bench input that shows it, as bench input NAME.\n")
file(WRITE ${WORK_DIR}/common/helper.hpp
     "// The bench\n// input demo_wrapped is gone.\n")
file(WRITE ${WORK_DIR}/docs/demo.md
     "Bench input `demo_big` and bench inputs demo_small or `demo_lost`.\n"
     "The bench input demo_in_note is only a note.\n")
file(WRITE ${WORK_DIR}/README.md "See the bench input `demo_small`.\n")
file(WRITE ${WORK_DIR}/tests/ignored.cpp "// bench input demo_not_scanned\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR}
                        "-DFOLDERS=demo_dir;common" -P ${CHECK}
                RESULT_VARIABLE status ERROR_VARIABLE report)
set(expected
    "common/helper.hpp:1: demo_wrapped"
    "demo_dir/demo.cpp:2: demo_gone"
    "demo_dir/demo.cpp:3: demo_old"
    "demo_dir/demo.cpp:3: demo_older"
    "docs/demo.md:1: demo_lost"
    "docs/demo.md:2: demo_in_note")
string(REGEX MATCHALL "[a-z_/]+\\.[a-z]+:[0-9]+: [a-z_]+" found "${report}")
if(status EQUAL 0 OR NOT found STREQUAL expected)
  list(JOIN expected "\n  " want)
  message(FATAL_ERROR "the check ended with ${status}, reporting\n${report}\n"
                      "where it should fail on\n  ${want}")
endif()
