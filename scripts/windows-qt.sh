#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows once per machine and prints the folder it is installed in (the only
# line on standard output; progress goes to standard error):
#   qt=$(bash scripts/windows-qt.sh)
# The source is Debian's own qt6-base, the version of the host's qt6-base-dev, whose moc, uic and
# rcc the cross build uses. It is cross-compiled with MinGW-w64 as a static Qt (a program built
# against it is one .exe that needs no Qt or MinGW DLLs beside it) with only what the program and
# its tests use: Core, Gui, Widgets and Test, the windows and offscreen platforms, the Windows
# styles.
#
# Beside it, THIRD-PARTY-NOTICES.txt names what a program linked against it carries of others (Qt,
# the libraries inside it, the MinGW run time), with versions and licence texts
# (scripts/windows-qt-notices.pl).
#
# The folder is named after the Qt version and a key of everything that shapes what it holds (the
# Debian version of the source, the options below, the toolchain file, the versions of MinGW's
# compiler and run time, the notices' script), so a change builds anew and an unchanged setup
# finds its folder and does nothing. It lies in
# $GRADUNG_WINDOWS_QT if set, else in /opt (as root) or ~/.cache/gradung. Qt is installed into a
# staging folder first and moved into place only once the install is complete, so an interrupted
# build never passes for a cache.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GRADUNG_WINDOWS_BUILD_PACKAGES[@]}" >&2

root=$PWD
toolchain=$root/cmake/mingw-w64.cmake
notices=$root/scripts/windows-qt-notices.pl
# The compiler, and the run time it links into every program: libstdc++ and libgcc, the C run time
# and winpthreads.
mingw_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev)

qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    # moc, uic and rcc come from the host's Qt of the same version.
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DFEATURE_testlib=ON
    # Modules and features the program does not use.
    -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_opengl=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
    -DFEATURE_pkg_config=OFF
    # The Direct2D platform plugin; its DirectWrite font database goes with it, or the windows
    # platform plugin does not link (it then uses GDI's fonts, the default anyway).
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    # Debian's source leaves out src/3rdparty/wintab, which tablet events need.
    -DFEATURE_tabletevent=OFF
    # The third-party libraries come with the source; MinGW has none of them.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_libb2=OFF
)

debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${debian_version%%+*}
key=$({
    echo "qt6-base $debian_version"
    printf '%s\n' "${qt_options[@]}"
    # Its settings, not its comments.
    grep -v '^[[:space:]]*#' "$toolchain"
    dpkg-query -W -f='${Package} ${Version}\n' "${mingw_packages[@]}"
    cat "$notices"
} | sha256sum | cut -c1-12)

cache_root=$(windows_cache_root)
prefix=$cache_root/gradung-qt-mingw-$qt_version-$key
complete=$prefix/lib/cmake/Qt6/qt.toolchain.cmake

if [ -f "$complete" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache_root"
# A second run of this script (another clone on the same machine) waits for the first and then
# finds its result.
exec 9>"$prefix.lock"
flock 9
if [ -f "$complete" ]; then
    echo "$prefix"
    exit 0
fi

ensure_debian_source qt6-base

# What a killed run left behind; nobody else builds while we hold the lock.
rm -rf "$prefix".build.*
work=$(mktemp -d "$prefix.build.XXXXXX")
log=$root/build/windows-qt.log
fail_logs+=("$log")
mkdir -p "$root/build"
cleanup() {
    rm -rf "$work"
}
trap cleanup EXIT

echo "Building Qt $debian_version for Windows into $prefix (log: $log)" >&2
: >"$log"
(cd "$work" && apt-get source -qq "qt6-base=$debian_version") >>"$log" 2>&1 ||
    fail "apt-get source qt6-base=$debian_version failed"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$src" ] || fail "apt-get source left no qt6-base-* folder"

start=$SECONDS
cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" >>"$log" 2>&1 || fail "configuring Qt failed"
echo "  configured in $((SECONDS - start)) s; building (some 9 to 18 minutes on 2 cores)" >&2
cmake --build "$work/build" >>"$log" 2>&1 || fail "building Qt failed"
DESTDIR=$work/stage cmake --install "$work/build" >>"$log" 2>&1 || fail "installing Qt failed"
[ -f "$work/stage$complete" ] || fail "the install holds no $complete"
perl "$notices" "$src" "$debian_version" "$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)" \
    "$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)" \
    >"$work/stage$prefix/THIRD-PARTY-NOTICES.txt" 2>>"$log" || fail "writing the third-party notices failed"
mv "$work/stage$prefix" "$prefix"
echo "  built and installed in $((SECONDS - start)) s: $(du -sh "$prefix" | cut -f1)" >&2
echo "$prefix"
