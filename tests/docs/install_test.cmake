# Installs the build BUILD_DIR into PREFIX (emptied first) and checks the
# result as a user finds it:
# - every solver of SOLVERS and the stress tool in PREFIX/BINDIR; the page
#   and the example of every problem of PROBLEMS, the index page, every page
#   of SOURCE_DIR/docs and the benchmark results in PREFIX/DOCDIR;
# - no installed page names build/bin/, and every relative link of an
#   installed page leads to an installed file;
# - the examples of the installed pages, run from PREFIX by DOCTEST as they
#   are written there, pass, and they are as many as those of the source
#   pages (an example the rewrite broke would not count as one);
# - fleet_count run from PREFIX/BINDIR on the installed example answers as
#   the built one does.
# BINDIR and DOCDIR are the configured CMAKE_INSTALL_BINDIR/DOCDIR; an
# absolute one would install outside PREFIX, so the test is then skipped.
foreach(dir BINDIR DOCDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message("e2e.install skipped: CMAKE_INSTALL_${dir} ${${dir}} is absolute")
    return()
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(bin_dir ${PREFIX}/${BINDIR})
set(doc_dir ${PREFIX}/${DOCDIR})
foreach(program IN LISTS SOLVERS ITEMS stress)
  if(NOT EXISTS ${bin_dir}/${program})
    message(FATAL_ERROR "${program} is not installed in ${bin_dir}")
  endif()
endforeach()
file(GLOB source_pages ${SOURCE_DIR}/docs/*.md)
set(wanted index.md bench/results.csv)
foreach(page IN LISTS source_pages)
  get_filename_component(name ${page} NAME)
  list(APPEND wanted ${name})
endforeach()
foreach(problem IN LISTS PROBLEMS)
  list(APPEND wanted ${problem}.md examples/${problem}.txt)
endforeach()
foreach(file IN LISTS wanted)
  if(NOT EXISTS ${doc_dir}/${file})
    message(FATAL_ERROR "${file} is not installed in ${doc_dir}")
  endif()
endforeach()

# The link targets of TEXT: inline links and images `](TARGET)`, and
# reference definitions `[NAME]: TARGET` at the start of a line.
function(links_of text out)
  string(REGEX MATCHALL "\\]\\([^)\n]*\\)" inline "${text}")
  string(REGEX MATCHALL "\n\\[[^]\n]+\\]:[ \t]*[^ \t\n]+" defined "\n${text}")
  set(targets "")
  foreach(link IN LISTS inline)
    string(REGEX REPLACE "^\\]\\(<?([^ >)]*).*" "\\1" link "${link}")
    list(APPEND targets "${link}")
  endforeach()
  foreach(link IN LISTS defined)
    string(REGEX REPLACE "^\n\\[[^]\n]+\\]:[ \t]*<?([^ \t>]*).*" "\\1" link
                         "${link}")
    list(APPEND targets "${link}")
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

file(GLOB pages ${doc_dir}/*.md)
foreach(page IN LISTS pages)
  file(READ ${page} text)
  if(text MATCHES "build/bin/")
    message(FATAL_ERROR "${page} still names build/bin/")
  endif()
  links_of("${text}" targets)
  foreach(target IN LISTS targets)
    # Links into the page itself and to other sites are not files here.
    if(target MATCHES "^#" OR target MATCHES "^[A-Za-z][A-Za-z0-9+.-]*:")
      continue()
    endif()
    string(REGEX REPLACE "[#?].*" "" file "${target}")
    get_filename_component(page_dir ${page} DIRECTORY)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${page_dir} NORMALIZE)
    cmake_path(IS_PREFIX PREFIX "${file}" NORMALIZE inside)
    if(IS_ABSOLUTE "${target}" OR NOT inside OR NOT EXISTS "${file}")
      message(FATAL_ERROR "${page}: the link ${target} leads to no installed "
                          "file")
    endif()
  endforeach()
endforeach()

# The number of examples run on the PAGES, from the tool's last line
# "N commands passed".
function(run_doctest pages out)
  execute_process(COMMAND ${DOCTEST} --skip-empty ${ARGN}
                  WORKING_DIRECTORY ${PREFIX}
                  OUTPUT_VARIABLE report RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the examples of the ${pages} pages:\n${report}")
  endif()
  string(REGEX MATCH "([0-9]+) commands passed\n$" line "${report}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
run_doctest(installed installed --installed ${PREFIX} ${BINDIR} ${DOCDIR} ${pages})
run_doctest(source in_source ${BUILD_DIR}/bin ${SOURCE_DIR} ${source_pages})
if(installed STREQUAL "" OR NOT installed EQUAL in_source)
  message(FATAL_ERROR "the installed pages run [${installed}] examples, the "
                      "source pages ${in_source}")
endif()

set(example ${doc_dir}/examples/ships.txt)
execute_process(COMMAND ${bin_dir}/fleet_count INPUT_FILE ${example}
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
