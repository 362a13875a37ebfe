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
        install(FILES ${GRADUNG_RES_DIR}/mainicon_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME gradung.png)
    endforeach()
    install(FILES ${GRADUNG_RES_DIR}/mainicon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME gradung.svg)

    install(FILES ${GRADUNG_RES_DIR}/gradung.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
elseif(TARGET gradung AND WIN32)
    # Everything in one folder: where the folder the program is started in has no list, it reads
    # the one beside itself.
    install(TARGETS gradung RUNTIME DESTINATION .)
    install(FILES ${PROJECT_SOURCE_DIR}/data/adjektive.txt DESTINATION .)
    configure_file(${GRADUNG_RES_DIR}/LIESMICH.txt.in ${PROJECT_BINARY_DIR}/res/LIESMICH.txt @ONLY
        NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/res/LIESMICH.txt DESTINATION .)
endif()
