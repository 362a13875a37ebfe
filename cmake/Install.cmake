# cmake --install. Linux and the like: the program in bin/, the word list in share/gradung/, the
# desktop entry and the icon in the hicolor theme at every size the icon carries (and the drawing
# as the scalable one). Windows: one folder with the program, its word list and a short German
# LIESMICH.txt, as the zip and the installer ship it.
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

    # The program reads adjektive.txt from its current directory, so the entry's Path= names the
    # installed word list's folder. That folder is known only at install time (cmake --install
    # --prefix, or the package's /usr), so the entry is written then.
    install(CODE "
        set(GRADUNG_DESKTOP_TEMPLATE [[${PROJECT_SOURCE_DIR}/res/gradung.desktop.in]])
        set(GRADUNG_DESKTOP_FILE [[${PROJECT_BINARY_DIR}/res/gradung.desktop]])
        set(GRADUNG_DATA_DIR [[${CMAKE_INSTALL_DATADIR}]])
        include([[${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake]])
    ")
elseif(TARGET gradung AND WIN32)
    # The program reads the list from the folder it is started in: Explorer and the Start-menu
    # entry start it in its own.
    install(TARGETS gradung RUNTIME DESTINATION .)
    install(FILES ${PROJECT_SOURCE_DIR}/data/adjektive.txt DESTINATION .)
    configure_file(${GRADUNG_RES_DIR}/LIESMICH.txt.in ${PROJECT_BINARY_DIR}/res/LIESMICH.txt @ONLY
        NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/res/LIESMICH.txt DESTINATION .)
endif()
