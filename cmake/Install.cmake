# The game finds its assets beside itself, so both go into one folder, with a link in bin/.

include(GNUInstallDirs)
set(home ${CMAKE_INSTALL_LIBDIR}/velmoria)

install(TARGETS velmoria DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/Assets DESTINATION ${home})

file(RELATIVE_PATH program
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/velmoria/velmoria)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ${program} ${PROJECT_BINARY_DIR}/install/velmoria SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/velmoria TYPE BIN)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/velmoria.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ASSETS}/BeachUI/app-icon.png RENAME velmoria.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
