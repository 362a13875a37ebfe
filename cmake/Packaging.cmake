# SPDX-License-Identifier: GPL-3.0-or-later
# cpack: the packages of what cmake --install puts in place. The names, the version and the
# maintainer come from cmake/Product.cmake.
set(CPACK_PACKAGE_NAME gradung)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${GRADUNG_MAINTAINER_NAME}")
set(CPACK_PACKAGE_CONTACT "${GRADUNG_MAINTAINER_NAME} <${GRADUNG_MAINTAINER_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${GRADUNG_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${GRADUNG_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
# Packages made twice of one commit are the same byte for byte: the build scripts set
# SOURCE_DATE_EPOCH to the commit's time, which cpack gives every file of the .deb and the zip.

# The Debian package gradung_<version>_<arch>.deb, installed under /usr. dpkg-shlibdeps works out
# the dependencies on the Qt 6 run time (and the C/C++ run time) from the executable itself.
if(TARGET gradung AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The face the layout's label widths were drawn for (without it the labels take a smaller
    # font) and Qt's German texts (without them Qt's boxes speak English), beside what
    # dpkg-shlibdeps finds.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, qt6-translations-l10n")

    include(CPack)
endif()

# cpack on Windows: gradung-<version>-windows-x64.zip and the installer
# gradung-<version>-windows-x64-setup.exe (NSIS, from our template cmake/NSIS.template.in) of the
# folder cmake --install fills.
if(TARGET gradung AND WIN32)
    set(CPACK_GENERATOR "ZIP;NSIS")
    set(CPACK_PACKAGE_FILE_NAME "gradung-${PROJECT_VERSION}-windows-x64")
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "Gradung")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Gradung")
    # The installer's file name gets "-setup", so that it is not taken for the program.
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackWindows.cmake)
    # makensis stores each file's own time instead: the staged files get the commit's first.
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ClampFileTimes.cmake)

    set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
    set(CPACK_RESOURCE_FILE_LICENSE ${GRADUNG_GENERATED_RES_DIR}/LICENSE.txt)
    set(CPACK_NSIS_DISPLAY_NAME "${GRADUNG_DISPLAY_NAME}")
    set(CPACK_NSIS_MUI_ICON "${GRADUNG_RES_DIR}/mainicon.ico")
    set(CPACK_NSIS_MUI_UNIICON "${GRADUNG_RES_DIR}/mainicon.ico")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_GRADUNG_FINISH_RUN_TEXT "Gradung starten")
    set(CPACK_GRADUNG_COPYRIGHT "${GRADUNG_COPYRIGHT}")
    # CPack writes its variables into a CMake script as they stand: the name's backslash doubled.
    string(REPLACE "\\" "\\\\" CPACK_GRADUNG_RUNNING_MUTEX "${GRADUNG_RUNNING_MUTEX}")

    include(CPack)
endif()
