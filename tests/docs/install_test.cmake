# Installs the build BUILD_DIR into PREFIX (emptied first) and checks the
# result as a user finds it:
# - every solver of SOLVERS, the stress tool and the judge in PREFIX/BINDIR; the page
#   and the example of every problem of PROBLEMS, the index page, every page
#   of SOURCE_DIR/docs and the benchmark results in PREFIX/DOCDIR;
# - no installed page names build/bin/, a line of one that runs an
#   installed program names no relative path that PREFIX lacks (so it
#   runs from there alone, without a build tree), and every relative link of an
#   installed page leads to an installed file (and to a heading of it, when
#   the link names one);
# - the examples of the installed pages, run from PREFIX by DOCTEST as they
#   are written there, pass, and they are as many as those of the source
#   pages (an example the rewrite broke would not count as one);
# - fleet_count run from PREFIX/BINDIR on the installed example answers as
#   the built one does.
# BINDIR and DOCDIR are the configured CMAKE_INSTALL_BINDIR/DOCDIR; an
# absolute one would install outside PREFIX, so the test is then skipped.
cmake_policy(VERSION 3.25)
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
foreach(program IN LISTS SOLVERS ITEMS stress judge)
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
# reference definitions `[NAME]: TARGET` at the start of a line. Each is
# given as @TARGET, so that an empty one stays in the list.
function(links_of text out)
  string(REGEX MATCHALL "\\]\\([^)\n]*\\)" inline "${text}")
  string(REGEX MATCHALL "\n\\[[^]\n]+\\]:[ \t]*[^ \t\n]+" defined "\n${text}")
  set(targets "")
  foreach(link IN LISTS inline)
    string(REGEX REPLACE "^\\]\\(<?([^ >)]*).*" "@\\1" link "${link}")
    list(APPEND targets "${link}")
  endforeach()
  foreach(link IN LISTS defined)
    string(REGEX REPLACE "^\n\\[[^]\n]+\\]:[ \t]*<?([^ \t>]*).*" "@\\1" link
                         "${link}")
    list(APPEND targets "${link}")
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# The anchors of the headings of PAGE as GitHub makes them: lower case,
# punctuation dropped, spaces as hyphens, a repeated one numbered. Bytes
# outside ASCII are dropped here and in the links (a heading with a × or an
# é still matches its link).
function(anchors_of page out)
  file(STRINGS ${page} headings REGEX "^#+ ")
  set(anchors "")
  foreach(heading IN LISTS headings)
    string(REGEX REPLACE "^#+ +" "" heading "${heading}")
    string(REGEX REPLACE " +#+ *$" "" heading "${heading}")
    string(TOLOWER "${heading}" heading)
    string(REGEX REPLACE "[^a-z0-9 _-]" "" anchor "${heading}")
    string(REPLACE " " "-" anchor "${anchor}")
    set(unique "${anchor}")
    set(count 0)
    while(unique IN_LIST anchors)
      math(EXPR count "${count} + 1")
      set(unique "${anchor}-${count}")
    endwhile()
    list(APPEND anchors "${unique}")
  endforeach()
  set(${out} "${anchors}" PARENT_SCOPE)
endfunction()

file(GLOB pages ${doc_dir}/*.md)
foreach(page IN LISTS pages)
  file(READ ${page} text)
  if(text MATCHES "build/bin/")
    message(FATAL_ERROR "${page} still names build/bin/")
  endif()
  links_of("${text}" targets)
  foreach(target IN LISTS targets)
    string(SUBSTRING "${target}" 1 -1 target)
    # Links to other sites are not files here.
    if(target MATCHES "^[A-Za-z][A-Za-z0-9+.-]*:")
      continue()
    endif()
    string(REGEX REPLACE "[#?].*" "" file "${target}")
    set(file_page ${page})
    if(NOT file STREQUAL "" OR NOT target MATCHES "^#")
      get_filename_component(page_dir ${page} DIRECTORY)
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${page_dir} NORMALIZE
                 OUTPUT_VARIABLE file_page)
      cmake_path(IS_PREFIX PREFIX "${file_page}" NORMALIZE inside)
      if(file STREQUAL "" OR IS_ABSOLUTE "${file}" OR NOT inside
         OR NOT EXISTS "${file_page}")
        message(FATAL_ERROR "${page}: the link ${target} leads to no "
                            "installed file")
      endif()
    endif()
    string(FIND "${target}" "#" hash)
    if(hash GREATER_EQUAL 0 AND file_page MATCHES "\\.md$")
      math(EXPR hash "${hash} + 1")
      string(SUBSTRING "${target}" ${hash} -1 anchor)
      string(TOLOWER "${anchor}" anchor)
      string(REGEX REPLACE "[^a-z0-9_-]" "" anchor "${anchor}")
      anchors_of(${file_page} anchors)
      if(NOT anchor IN_LIST anchors)
        message(FATAL_ERROR "${page}: the link ${target} leads to no heading "
                            "of ${file_page}")
      endif()
    endif()
  endforeach()
endforeach()

# A line that runs an installed program (BINDIR/NAME) may name, as a word
# with a slash after a space, `=`, `<` or a quote, only paths that exist
# under PREFIX; absolute paths are the reader's own, and so is the
# command after the judge's ` -- `, the reader's program, and the reader's
# own `--build COMMAND` and `--input FILE` (a judge test name,
# `--only GROUP/NAME`, is no path either).
set(programs ${SOLVERS} stress judge)
foreach(page IN LISTS pages)
  file(STRINGS ${page} lines)
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_./-])${BINDIR}/[A-Za-z0-9_]+" runs
                          "${line}")
    set(runs_installed FALSE)
    foreach(run IN LISTS runs)
      string(REGEX REPLACE "^.*/" "" program "${run}")
      if(program IN_LIST programs)
        set(runs_installed TRUE)
      endif()
    endforeach()
    if(NOT runs_installed)
      continue()
    endif()
    string(FIND "${line}" " -- " own_command)
    if(line MATCHES "${BINDIR}/judge ")
      if(own_command GREATER -1)
        string(SUBSTRING "${line}" 0 ${own_command} line)
      endif()
      string(REGEX REPLACE "--(only|build|input) [^ ]+" "" line "${line}")
    endif()
    string(REGEX MATCHALL "(^|[ \t`=<'\"(])[A-Za-z0-9_.-]+/[^ \t`'\")]*"
                          words "${line}")
    foreach(word IN LISTS words)
      string(REGEX REPLACE "^[ \t`=<'\"(]" "" word "${word}")
      string(REGEX REPLACE "[.,:]+$" "" word "${word}")
      if(NOT EXISTS ${PREFIX}/${word})
        message(FATAL_ERROR "${page}: a command names ${word}, which is not "
                            "installed:\n  ${line}")
      endif()
    endforeach()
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
