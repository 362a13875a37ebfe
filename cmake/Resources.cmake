# SPDX-License-Identifier: GPL-3.0-or-later
# The program's resources: the window's layout, the icon set for Qt (all platforms) and, on
# Windows, the .rc with the icon MAINICON, the manifest and the version block. What carries a fact
# of cmake/Product.cmake (the layout's title among them) is configured into
# GRADUNG_GENERATED_RES_DIR.

# The version and the names for the program and the .rc; generated on every platform so that the
# resource check below can compile the .rc on Linux too.
string(REPLACE "\\" "\\\\" GRADUNG_RUNNING_MUTEX_C "${GRADUNG_RUNNING_MUTEX}")
# Both the Linux program and the Qt for Windows (scripts/windows-qt.sh) are built from the source of
# the build machine's Debian Qt, the version of its qt6-base-dev.
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev
    OUTPUT_VARIABLE qt_debian_version RESULT_VARIABLE result ERROR_QUIET)
if(result EQUAL 0 AND qt_debian_version)
    set(GRADUNG_QT_SOURCE_PACKAGE "qt6-base ${qt_debian_version}")
else()
    set(GRADUNG_QT_SOURCE_PACKAGE "")
endif()
configure_file(${GRADUNG_RES_DIR}/gradung_product.h.in ${GRADUNG_GENERATED_RES_DIR}/gradung_product.h
    @ONLY)
configure_file(${GRADUNG_RES_DIR}/gradung.ui ${GRADUNG_GENERATED_RES_DIR}/gradung.ui @ONLY)
configure_file(${GRADUNG_RES_DIR}/gradung.manifest.in ${GRADUNG_GENERATED_RES_DIR}/gradung.manifest
    @ONLY)

# The icon's images under :/icons, one per size; the program takes whatever sizes it finds there.
set(icon_files)
foreach(size IN LISTS GRADUNG_ICON_SIZES)
    string(APPEND icon_files
        "    <file alias=\"mainicon_${size}.png\">${GRADUNG_RES_DIR}/mainicon_${size}.png</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${GRADUNG_GENERATED_RES_DIR}/icons.qrc CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
  <qresource prefix=\"/icons\">
${icon_files}  </qresource>
</RCC>
")

if(TARGET gradung)
    target_sources(gradung PRIVATE ${GRADUNG_GENERATED_RES_DIR}/icons.qrc)
    # rcc's default format keeps each file's time, so two checkouts would build different
    # programs; the first format keeps none.
    set_source_files_properties(${GRADUNG_GENERATED_RES_DIR}/icons.qrc TARGET_DIRECTORY gradung
        PROPERTIES AUTORCC_OPTIONS "--format-version;1")

    if(WIN32)
        target_sources(gradung PRIVATE ${GRADUNG_RES_DIR}/gradung.rc)
        # Source properties belong to a directory: set them where the target is defined.
        set_source_files_properties(${GRADUNG_RES_DIR}/gradung.rc TARGET_DIRECTORY gradung PROPERTIES
            INCLUDE_DIRECTORIES "${GRADUNG_RES_DIR};${GRADUNG_GENERATED_RES_DIR}"
            OBJECT_DEPENDS "${GRADUNG_RES_DIR}/mainicon.ico;${GRADUNG_GENERATED_RES_DIR}/gradung.manifest;${GRADUNG_GENERATED_RES_DIR}/gradung_product.h")
        if(MSVC)
            # The manifest comes from the .rc; the linker's own would be a second one.
            target_link_options(gradung PRIVATE /MANIFEST:NO)
        endif()
    endif()
endif()

# Compiles the .rc with the MinGW resource compiler and checks what ended up in it.
if(GRADUNG_BUILD_TESTS AND NOT WIN32)
    find_program(GRADUNG_WINDRES x86_64-w64-mingw32-windres)
    if(GRADUNG_WINDRES)
        list(JOIN GRADUNG_ICON_SIZES " " icon_sizes)
        add_test(NAME windows_resource
            COMMAND ${CMAKE_COMMAND}
                -DWINDRES=${GRADUNG_WINDRES}
                -DRC_FILE=${GRADUNG_RES_DIR}/gradung.rc
                -DINCLUDE_DIRS=${GRADUNG_RES_DIR}|${GRADUNG_GENERATED_RES_DIR}
                -DOUTPUT=${GRADUNG_GENERATED_RES_DIR}/gradung.res
                -DVERSION=${PROJECT_VERSION}
                -DDISPLAY_NAME=${GRADUNG_DISPLAY_NAME}
                -DCOMPANY=${GRADUNG_MAINTAINER_NAME}
                -DICON_SIZES=${icon_sizes}
                -P ${CMAKE_CURRENT_LIST_DIR}/CheckWindowsResource.cmake)
        set_tests_properties(windows_resource PROPERTIES TIMEOUT ${GRADUNG_TEST_TIMEOUT})
    else()
        message(STATUS "x86_64-w64-mingw32-windres not found: the Windows resource is not checked")
    endif()
endif()
