#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package BUILD/gradung_<version>_<arch>.deb (BUILD: build/package unless named):
# the program optimised, with the flags Debian builds its packages with (dpkg-buildflags: the
# hardening, and source paths kept out of the binary), installed under /usr and packed by cpack
# with the files' times set to the commit's, so that two builds of one commit give the same
# package.
#   bash scripts/package-build.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

build=${1:-build/package}
ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}" "${GRADUNG_DPKG_PACKAGES[@]}" \
    "${GRADUNG_COMMIT_PACKAGES[@]}"

# CMake reads no CPPFLAGS: the preprocessor's flags go with the compiler's.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)
flags+=" $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
ldflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DGRADUNG_BUILD_TESTS=OFF -DGRADUNG_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --target gradung

rm -f "$build"/gradung_*.deb
SOURCE_DATE_EPOCH=$(commit_time)
export SOURCE_DATE_EPOCH
(cd "$build" && cpack >/dev/null)
deb=$(echo "$build"/gradung_*.deb)
[ -f "$deb" ] || fail "cpack made no gradung_*.deb in $build"
echo "$deb: $(stat -c %s "$deb") bytes"
