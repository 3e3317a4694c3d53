# cmake --install build --prefix DIR: the solvers (add_solver) and the
# stress tool into DIR/bin; into DIR/share/doc/solvers (the configured
# CMAKE_INSTALL_DOCDIR) the pages of docs/, index.md among them, rewritten
# by install_pages.cmake so that their commands run from DIR as written,
# the benchmark results and plots of docs/bench/, and examples/.
install(TARGETS stress judge judge_sandbox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY docs/bench examples DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(CODE "
  set(SOLVERS_PAGES_DIR [[${CMAKE_SOURCE_DIR}/docs]])
  set(SOLVERS_PAGES_STAGING [[${CMAKE_BINARY_DIR}/installed-pages]])
  set(SOLVERS_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
  set(SOLVERS_DOCDIR [[${CMAKE_INSTALL_DOCDIR}]])
  include([[${CMAKE_CURRENT_LIST_DIR}/install_pages.cmake]])")
