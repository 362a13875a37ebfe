# The program's resources: the icon set for Qt (all platforms) and, on Windows, the .rc with the
# icon MAINICON, the manifest and the version block.

# The .rc takes the version from here; generated on every platform so that the resource check
# below can compile the .rc on Linux too.
configure_file(${GRADUNG_RES_DIR}/gradung_version.h.in ${PROJECT_BINARY_DIR}/res/gradung_version.h
    @ONLY)

if(TARGET gradung)
    target_sources(gradung PRIVATE ${GRADUNG_RES_DIR}/icons.qrc)

    if(WIN32)
        target_sources(gradung PRIVATE ${GRADUNG_RES_DIR}/gradung.rc)
        # Source properties belong to a directory: set them where the target is defined.
        set_source_files_properties(${GRADUNG_RES_DIR}/gradung.rc TARGET_DIRECTORY gradung PROPERTIES
            INCLUDE_DIRECTORIES "${GRADUNG_RES_DIR};${PROJECT_BINARY_DIR}/res"
            OBJECT_DEPENDS "${GRADUNG_RES_DIR}/mainicon.ico;${GRADUNG_RES_DIR}/gradung.manifest;${PROJECT_BINARY_DIR}/res/gradung_version.h")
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
        add_test(NAME windows_resource
            COMMAND ${CMAKE_COMMAND}
                -DWINDRES=${GRADUNG_WINDRES}
                -DRC_FILE=${GRADUNG_RES_DIR}/gradung.rc
                -DINCLUDE_DIRS=${GRADUNG_RES_DIR}|${PROJECT_BINARY_DIR}/res
                -DOUTPUT=${PROJECT_BINARY_DIR}/res/gradung.res
                -DVERSION=${PROJECT_VERSION}
                -P ${CMAKE_CURRENT_LIST_DIR}/CheckWindowsResource.cmake)
    else()
        message(STATUS "x86_64-w64-mingw32-windres not found: the Windows resource is not checked")
    endif()
endif()
