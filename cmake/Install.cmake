# cmake --install: the program in bin/, the word list in share/gradung/, the desktop entry and the
# icon in the hicolor theme at every size the icon carries (and the drawing as the scalable one).
# A freedesktop layout, so Linux and the like only; on Windows the program is deployed with Qt's
# windeployqt instead.
include(GNUInstallDirs)

if(TARGET gradung AND NOT WIN32)
    install(TARGETS gradung RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/data/adjektive.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/gradung)

    foreach(size IN ITEMS 16 20 24 32 40 48 256)
        install(FILES ${PROJECT_SOURCE_DIR}/res/mainicon_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME gradung.png)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/res/mainicon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME gradung.svg)

    install(FILES ${PROJECT_SOURCE_DIR}/res/gradung.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
