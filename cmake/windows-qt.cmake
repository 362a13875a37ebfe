# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain file of the Windows program: MinGW-w64 (mingw-w64.cmake beside this file) and the Qt
# for Windows that scripts/windows-qt.sh builds. Its folder comes from GRADUNG_WINDOWS_QT_PREFIX,
# in the environment at the first configure and in the cache from then on.
if(NOT "$ENV{GRADUNG_WINDOWS_QT_PREFIX}" STREQUAL "")
    if(GRADUNG_WINDOWS_QT_PREFIX AND NOT GRADUNG_WINDOWS_QT_PREFIX STREQUAL
                                     "$ENV{GRADUNG_WINDOWS_QT_PREFIX}")
        message(FATAL_ERROR "This build folder was made against the Qt for Windows in "
            "${GRADUNG_WINDOWS_QT_PREFIX}; configure $ENV{GRADUNG_WINDOWS_QT_PREFIX} in a fresh one.")
    endif()
    set(GRADUNG_WINDOWS_QT_PREFIX "$ENV{GRADUNG_WINDOWS_QT_PREFIX}")
endif()
set(qt_toolchain "${GRADUNG_WINDOWS_QT_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT EXISTS "${qt_toolchain}")
    message(FATAL_ERROR "No Qt for Windows at '${GRADUNG_WINDOWS_QT_PREFIX}'. Build it and name "
        "its folder with\n  export GRADUNG_WINDOWS_QT_PREFIX=$(bash scripts/windows-qt.sh)")
endif()
set(GRADUNG_WINDOWS_QT_PREFIX "${GRADUNG_WINDOWS_QT_PREFIX}" CACHE PATH "The Qt for Windows")
# try_compile projects read this file too and see only the variables named here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GRADUNG_WINDOWS_QT_PREFIX)

set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake")
include("${qt_toolchain}")
