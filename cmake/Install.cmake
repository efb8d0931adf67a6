# Desktop integration: the desktop entry and the icon under the prefix's share folder.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvalis.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(EXISTS ${PROJECT_SOURCE_DIR}/resources/bitmaps/MAINICON.png)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/bitmaps/MAINICON.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME korvalis.png)
endif()
