# `cmake --install` puts the game, the shared backend and their data below a prefix. The programs
# find their data at ../share/tovrik from their own file, so bin/ and share/ stay side by side
# whatever GNUInstallDirs would say. Developers' programs and tests are not installed.

install(TARGETS tovrik tovrik-backend RUNTIME DESTINATION bin)
install(DIRECTORY "${TOVRIK_SHARE_DIR}/" DESTINATION share/tovrik PATTERN .packed EXCLUDE)

set(desktop "${PROJECT_SOURCE_DIR}/src/app/desktop")
install(FILES "${desktop}/tovrik.desktop" DESTINATION share/applications)
install(FILES "${desktop}/tovrik.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${PROJECT_SOURCE_DIR}/content/art/icons/app_icon.svg"
        DESTINATION share/icons/hicolor/scalable/apps RENAME tovrik.svg)
install(DIRECTORY "${TOVRIK_ICON_DIR}/" DESTINATION share/icons/hicolor)
