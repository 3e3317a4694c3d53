# cmake --install build --prefix DIR: the solvers (add_solver) and the
# stress tool into DIR/bin, the problem pages and their example inputs into
# DIR/share/doc/solvers.
install(TARGETS stress RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY examples DESTINATION ${CMAKE_INSTALL_DOCDIR})
