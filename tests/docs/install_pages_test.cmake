# The rewrite of the pages at install time (SCRIPT, cmake/install_pages.cmake)
# on one fixture page, installed under DESTDIR=WORK_DIR/root for three
# layouts: the default one, directories given absolute inside the prefix,
# and absolute outside it. The installed page must be the fixture with only
# the commands and links changed and its source-tree passages left out.
set(fixture [==[
build/bin/stress all --cases 30
Run `build/bin/stress` (in build/bin/); ../build/bin/x and mybuild/bin/y stay.

```
$ build/bin/fleet_count < examples/ships.txt
$ printf '1 1\n.\n1 0 0\n' | build/bin/fleet_count 2>&1 >/dev/null
```

See [the input](../examples/ships.txt) and [the plot](bench/ships.svg).
Kept as they are: a;b [[x]] ${NOT_A_VARIABLE} \n 100%
[trees]: ../examples/trees.txt

<!-- source tree only -->
In a build tree: build/bin/stress --replace pick_walk=build/tools/x
<!-- end of source tree only -->

Between the passages.
<!-- source tree only -->

    build/tools/y
<!-- end of source tree only -->
no newline at the end]==])
set(expected [==[
BIN/stress all --cases 30
Run `BIN/stress` (in BIN/); ../build/bin/x and mybuild/bin/y stay.

```
$ BIN/fleet_count < DOC/examples/ships.txt
$ printf '1 1\n.\n1 0 0\n' | BIN/fleet_count 2>&1 >/dev/null
```

See [the input](examples/ships.txt) and [the plot](bench/ships.svg).
Kept as they are: a;b [[x]] ${NOT_A_VARIABLE} \n 100%
[trees]: examples/trees.txt

Between the passages.
no newline at the end]==])

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/docs/page.md "${fixture}")
set(ENV{DESTDIR} ${WORK_DIR}/root)
set(prefix /opt/solvers)
# BINDIR DOCDIR, then the text for each and where the page lands.
set(layouts
    "bin|share/doc/solvers|bin|share/doc/solvers|/opt/solvers/share/doc/solvers"
    "/opt/solvers/xbin|/opt/solvers/doc|xbin|doc|/opt/solvers/doc"
    "/usr/bin|/srv/doc/solvers|/usr/bin|/srv/doc/solvers|/srv/doc/solvers")
foreach(layout IN LISTS layouts)
  string(REPLACE "|" ";" fields "${layout}")
  list(GET fields 0 bindir)
  list(GET fields 1 docdir)
  list(GET fields 2 bin_text)
  list(GET fields 3 doc_text)
  list(GET fields 4 destination)
  execute_process(COMMAND ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${prefix}
                          -DSOLVERS_PAGES_DIR=${WORK_DIR}/docs
                          -DSOLVERS_PAGES_STAGING=${WORK_DIR}/staging
                          -DSOLVERS_BINDIR=${bindir} -DSOLVERS_DOCDIR=${docdir}
                          -P ${SCRIPT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  set(page ${WORK_DIR}/root${destination}/page.md)
  if(NOT status EQUAL 0 OR NOT EXISTS ${page})
    message(FATAL_ERROR "BINDIR ${bindir}, DOCDIR ${docdir}: no ${page}\n${log}")
  endif()
  file(READ ${page} got)
  string(REPLACE "BIN/" "${bin_text}/" want "${expected}")
  string(REPLACE "DOC/" "${doc_text}/" want "${want}")
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "BINDIR ${bindir}, DOCDIR ${docdir}: installed as\n"
                        "${got}\ninstead of\n${want}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
