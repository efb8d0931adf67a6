# Desktop integration under the prefix's share folder: the desktop entry and the icons.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvalis.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icons of the hicolor theme, made by tools/bitmaps: a bitmap for every size a
# desktop asks for, and the scalable one.
set(KORVALIS_ICON_SIZES 16 22 24 32 48 64 128 256)
foreach(size ${KORVALIS_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/korvalis_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME korvalis.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/korvalis.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
