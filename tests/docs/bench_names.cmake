# Every bench input that a source or a page cites must exist: it is the
# second word of an input line of some problem's list, FOLDER/kit/bench.list
# (every */kit/bench.list of SOURCE_DIR).
#
#   cmake -DSOURCE_DIR=DIR "-DFOLDERS=FOLDER;..." -P bench_names.cmake
#
# A citation is "bench input NAME" or "bench inputs NAME, NAME and NAME",
# NAME bare or in backticks, the words possibly wrapped onto the next line
# (a comment leader there is skipped). Only lower-case names with an
# underscore count, as every bench input is named; so placeholders such as
# NAME and prose such as "the bench input that ..." are not citations.
# Read: the *.cpp and *.hpp files of the FOLDERS of SOURCE_DIR, and
# README.md, CONTRIBUTING.md and docs/*.md. Every stale citation is reported as
# FILE:LINE: NAME before the check fails.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR OR NOT FOLDERS)
  message(FATAL_ERROR
          "usage: cmake -DSOURCE_DIR=DIR \"-DFOLDERS=FOLDER;...\" -P bench_names.cmake")
endif()

# The names the lists define.
set(defined "")
file(GLOB lists ${SOURCE_DIR}/*/kit/bench.list)
foreach(list_file IN LISTS lists)
  file(STRINGS ${list_file} lines)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^(#|ladder |note )" OR line STREQUAL "")
      continue()
    endif()
    if(line MATCHES "^[^ \t]+[ \t]+([^ \t]+)")
      list(APPEND defined ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
if(NOT defined)
  message(FATAL_ERROR "no bench input is defined in ${SOURCE_DIR}/*/kit/bench.list")
endif()

# The files that may cite them.
set(files "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp
       ${SOURCE_DIR}/${folder}/*.hpp)
  list(APPEND files ${found})
endforeach()
file(GLOB pages ${SOURCE_DIR}/README.md ${SOURCE_DIR}/CONTRIBUTING.md
     ${SOURCE_DIR}/docs/*.md)
list(APPEND files ${pages})
list(SORT files)

set(name_re "`?([a-z0-9]+(_[a-z0-9]+)+)")
set(stale "")
set(cited 0)

# The names cited in TEXT by the "bench input" that starts at AT: appends
# them to the list named by OUT.
function(names_cited_at text at out)
  string(SUBSTRING "${text}" ${at} -1 rest)
  set(names "")
  if(rest MATCHES "^[Bb]ench input(s?) ${name_re}`?")
    set(plural "${CMAKE_MATCH_1}")
    list(APPEND names ${CMAKE_MATCH_2})
    string(LENGTH "${CMAKE_MATCH_0}" used)
    string(SUBSTRING "${rest}" ${used} -1 rest)
    while(plural AND rest MATCHES "^(, and |, or |, | and | or )${name_re}`?")
      list(APPEND names ${CMAKE_MATCH_2})
      string(LENGTH "${CMAKE_MATCH_0}" used)
      string(SUBSTRING "${rest}" ${used} -1 rest)
    endwhile()
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

foreach(file IN LISTS files)
  file(READ ${file} content)
  string(TOLOWER "${content}" lower)
  string(FIND "${lower}" "bench" first)
  if(first EQUAL -1)
    continue()
  endif()
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
  # Lines with their comment leaders and indentation taken off; a line and
  # the next one are searched together, so a citation may wrap. Characters
  # that a CMake list treats specially cannot be part of a name and go first.
  string(REGEX REPLACE "[][;\\\r]" " " content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(texts "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(//+|#+|\\*|>)?[ \t]*(.*)$")
      set(line "${CMAKE_MATCH_2}")
    endif()
    string(REGEX REPLACE "[ \t]+" " " line "${line}")
    list(APPEND texts "${line}")
  endforeach()
  list(LENGTH texts count)
  set(number 0)
  foreach(text IN LISTS texts)
    math(EXPR number "${number} + 1")
    string(LENGTH "${text}" own)
    if(number LESS count)
      list(GET texts ${number} next)
      set(text "${text} ${next}")
    endif()
    # Every "bench input" that starts on this line.
    string(TOLOWER "${text}" lower)
    set(offset 0)
    while(offset LESS own)
      string(SUBSTRING "${lower}" ${offset} -1 tail)
      string(FIND "${tail}" "bench input" at)
      if(at EQUAL -1)
        break()
      endif()
      math(EXPR start "${offset} + ${at}")
      if(start GREATER_EQUAL own)
        break()
      endif()
      names_cited_at("${text}" ${start} names)
      foreach(name IN LISTS names)
        math(EXPR cited "${cited} + 1")
        if(NOT name IN_LIST defined)
          list(APPEND stale "${shown}:${number}: ${name}")
        endif()
      endforeach()
      math(EXPR offset "${start} + 11")
    endwhile()
  endforeach()
endforeach()

if(stale)
  list(LENGTH stale bad)
  list(JOIN stale "\n  " shown)
  message(FATAL_ERROR
          "${bad} cited bench input(s) that no */kit/bench.list defines:\n  ${shown}")
endif()
message(STATUS "${cited} bench input citation(s), all defined")
