# cpack: the Debian package gradung_<version>_<arch>.deb of what cmake --install puts in place,
# installed under /usr. dpkg-shlibdeps works out the dependencies on the Qt 6 run time (and the
# C/C++ run time) from the executable itself.
if(TARGET gradung AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(GRADUNG_PACKAGE_MAINTAINER "Gradung <gradung@localhost>" CACHE STRING
        "Maintainer field of the Debian package")

    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME gradung)
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Komparativ und Superlativ deutscher Adjektive üben")
    string(CONCAT CPACK_PACKAGE_DESCRIPTION
        "Gradung zeigt ein Adjektiv im Positiv (schnell), und man gibt Komparativ (schneller) "
        "und Superlativ (am schnellsten) ein. Das Programm leitet die richtigen Formen nach den "
        "Regeln der deutschen Grammatik selbst ab, markiert falsche Eingaben, erklärt die Regel "
        "und zählt die Punkte. Eine Wortliste mit Adjektiven liegt bei.")
    set(CPACK_PACKAGE_CONTACT "${GRADUNG_PACKAGE_MAINTAINER}")
    set(CPACK_STRIP_FILES ON)

    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The face the layout's label widths were drawn for (without it the labels take a smaller
    # font), beside what dpkg-shlibdeps finds.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")

    include(CPack)
endif()

# cpack on Windows: gradung-<version>-windows-x64.zip and the installer
# gradung-<version>-windows-x64-setup.exe (NSIS) of the folder cmake --install fills. The installer
# asks for administrator rights and puts the program into Program Files for all users, makes a
# Start-menu entry that starts the program in its own folder (the working folder of a shortcut
# is the one it is made in, the install folder), and registers its uninstaller with Windows
# ("Apps").
if(TARGET gradung AND WIN32)
    set(GRADUNG_DISPLAY_NAME "Gradung der Adjektive")
    set(CPACK_GENERATOR "ZIP;NSIS")
    set(CPACK_PACKAGE_VENDOR "Gradung")
    set(CPACK_PACKAGE_FILE_NAME "gradung-${PROJECT_VERSION}-windows-x64")
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "Gradung")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Gradung")
    set(CPACK_STRIP_FILES ON)
    # The installer's file name gets "-setup", so that it is not taken for the program.
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackWindows.cmake)

    set(CPACK_NSIS_PACKAGE_NAME "${GRADUNG_DISPLAY_NAME}")
    set(CPACK_NSIS_DISPLAY_NAME "${GRADUNG_DISPLAY_NAME}")
    set(CPACK_NSIS_MENU_LINKS "gradung.exe" "${GRADUNG_DISPLAY_NAME}")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "gradung.exe")
    set(CPACK_NSIS_MUI_ICON "${GRADUNG_RES_DIR}/mainicon.ico")
    set(CPACK_NSIS_MUI_UNIICON "${GRADUNG_RES_DIR}/mainicon.ico")
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    # The installer keeps its folder under Software\<vendor>\<key>; the uninstaller removes the key
    # but would leave the vendor's, empty (these commands run after the key's removal). The
    # backslash is doubled once more because cpack reads the value back as CMake code.
    set(CPACK_NSIS_DELETE_ICONS_EXTRA
        "DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'")
    # A 64-bit installer for the 64-bit program (Debian's makensis makes a 32-bit one by default).
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")

    include(CPack)
endif()
