# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain file: cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix thread model,
# so the whole C++ standard library is there) and runs what it builds under wine. GoogleTest for
# Windows is built with it alone, Qt for Windows and the program with it chain-loaded by Qt's
# toolchain file (cmake/windows-qt.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GRADUNG_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GRADUNG_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GRADUNG_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GRADUNG_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${GRADUNG_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static run time: the executables then start under wine without copying MinGW's DLLs beside them.
# No time in the PE header, so that two builds of one commit give the same executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

find_program(GRADUNG_WINE wine)
if(GRADUNG_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${GRADUNG_WINE})
endif()
