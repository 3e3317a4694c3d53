# Installs the pages of docs/ so that their commands run from the install
# prefix as written. Included by the install step (cmake/install.cmake) with
#
#   SOLVERS_PAGES_DIR      the source pages (docs/; every *.md is installed)
#   SOLVERS_PAGES_STAGING  a folder of the build tree for the rewritten pages
#   SOLVERS_BINDIR         CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DOCDIR as
#   SOLVERS_DOCDIR         configured, relative to the prefix or absolute
#
# and CMAKE_INSTALL_PREFIX (and DESTDIR) of the install. The source pages
# run from the source tree; installed, `build/bin/` becomes BINDIR/,
# `< examples/` becomes `< DOCDIR/examples/` and links to `../examples/`
# become links to `examples/` (the examples are installed in DOCDIR). A
# directory is written relative to the prefix when it lies there, else as
# the absolute path it has once installed (without DESTDIR). A passage
# that runs only in a source checkout, from a line
# "<!-- source tree only -->" to a line "<!-- end of source tree only -->"
# (with one blank line after it), is left out of the installed page.
cmake_policy(VERSION 3.25)

# DIR as the installed pages name it.
function(solvers_dir_from_prefix dir out)
  if(IS_ABSOLUTE "${dir}")
    cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX "${dir}" NORMALIZE inside)
    if(inside)
      file(RELATIVE_PATH dir "${CMAKE_INSTALL_PREFIX}" "${dir}")
    endif()
  endif()
  if(dir STREQUAL "")
    set(dir ".")
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# TEXT without its source-tree passages, into OUT.
function(solvers_without_source_passages text out)
  set(begin "\n<!-- source tree only -->\n")
  set(end "\n<!-- end of source tree only -->\n")
  string(LENGTH "${end}" end_length)
  set(page "\n${text}")
  while(TRUE)
    string(FIND "${page}" "${begin}" at)
    if(at EQUAL -1)
      break()
    endif()
    math(EXPR keep "${at} + 1")
    string(SUBSTRING "${page}" 0 ${keep} head)
    string(SUBSTRING "${page}" ${at} -1 rest)
    string(FIND "${rest}" "${end}" stop)
    if(stop EQUAL -1)
      message(FATAL_ERROR "a page has a source-tree passage without its end")
    endif()
    math(EXPR stop "${stop} + ${end_length}")
    string(SUBSTRING "${rest}" ${stop} -1 rest)
    if(rest MATCHES "^\n")
      string(SUBSTRING "${rest}" 1 -1 rest)
    endif()
    set(page "${head}${rest}")
  endwhile()
  string(SUBSTRING "${page}" 1 -1 page)
  set(${out} "${page}" PARENT_SCOPE)
endfunction()

# The text of a source page as installed, with the solvers in BIN and the
# documentation in DOC as the commands name them.
function(solvers_installed_page text bin doc out)
  solvers_without_source_passages("${text}" text)
  # A leading newline lets the patterns treat the start of the page as the
  # start of a line; `build/bin/` inside a longer path is left alone.
  set(page "\n${text}")
  string(REGEX REPLACE "([^A-Za-z0-9_./-])build/bin/" "\\1${bin}/" page
                       "${page}")
  string(REPLACE "< examples/" "< ${doc}/examples/" page "${page}")
  string(REPLACE "](../examples/" "](examples/" page "${page}")
  string(REGEX REPLACE "\n(\\[[^]\n]+\\]:[ \t]*)\\.\\./examples/"
                       "\n\\1examples/" page "${page}")
  string(SUBSTRING "${page}" 1 -1 page)
  set(${out} "${page}" PARENT_SCOPE)
endfunction()

solvers_dir_from_prefix("${SOLVERS_BINDIR}" solvers_bin)
solvers_dir_from_prefix("${SOLVERS_DOCDIR}" solvers_doc)
set(solvers_destination "${SOLVERS_DOCDIR}")
if(NOT IS_ABSOLUTE "${SOLVERS_DOCDIR}")
  set(solvers_destination "${CMAKE_INSTALL_PREFIX}/${SOLVERS_DOCDIR}")
endif()

file(GLOB solvers_sources "${SOLVERS_PAGES_DIR}/*.md")
set(solvers_staged "")
foreach(source IN LISTS solvers_sources)
  get_filename_component(name "${source}" NAME)
  set(staged "${SOLVERS_PAGES_STAGING}/${name}")
  file(READ "${source}" text)
  solvers_installed_page("${text}" "${solvers_bin}" "${solvers_doc}" text)
  # Written only when changed, so a repeated install reports "Up-to-date".
  set(old "")
  if(EXISTS "${staged}")
    file(READ "${staged}" old)
  endif()
  if(NOT EXISTS "${staged}" OR NOT old STREQUAL text)
    file(WRITE "${staged}" "${text}")
  endif()
  list(APPEND solvers_staged "${staged}")
endforeach()
# file(INSTALL) adds DESTDIR and records the files in install_manifest.txt.
file(INSTALL DESTINATION "${solvers_destination}" TYPE FILE
     FILES ${solvers_staged})
