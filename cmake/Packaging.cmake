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
