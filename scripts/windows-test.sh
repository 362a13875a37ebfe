#!/usr/bin/env bash
# Cross-compiles the core (no Qt) and its GoogleTest suite for 64-bit Windows with MinGW-w64 and
# runs the suite under wine, after a check of the program's Windows resources from inside a
# Windows process. GoogleTest itself is built from Debian's sources in /usr/src/googletest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GRADUNG_WINDOWS_PACKAGES[@]}"

root=$PWD
build=$root/build/windows
toolchain=$root/cmake/mingw-w64.cmake
gtest=$build/googletest

if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    echo "Building GoogleTest for Windows from /usr/src/googletest"
    cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$build/googletest-build"
    cmake --install "$build/googletest-build" >/dev/null
fi

cmake -S . -B "$build/core" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Debug -DGRADUNG_WERROR=ON \
    -DGRADUNG_BUILD_APP=OFF -DGRADUNG_BUILD_BENCH=OFF -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
cmake --build "$build/core" --target gradung_core_tests

# A stand-in for the program, given its Windows resources by the same CMake code.
cmake -S tests/windows -B "$build/resources" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" >/dev/null
cmake --build "$build/resources"

# A wine prefix of our own inside the build folder: nothing of the user's is touched, and the
# first start (which sets the prefix up and takes a while) happens once per build folder. No
# display is needed for a console program; Mono and Gecko are not wanted.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Setting up the wine prefix $WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait
fi

echo "Checking the Windows resources under $(wine --version)"
wine "$build/resources/gradung.exe"

cd "$build/core/tests/core"
echo "Running the core suite under $(wine --version)"
wine gradung_core_tests.exe "$@"
