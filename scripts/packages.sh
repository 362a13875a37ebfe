# Debian packages the project needs, by purpose, and the routines that install the missing
# ones. Sourced by the other scripts.

# To build and run the program.
GRADUNG_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation2)
# To run the program in a window of its own on a machine without a desktop.
GRADUNG_DISPLAY_PACKAGES=(xvfb xauth)
# To build and run every test.
GRADUNG_TEST_PACKAGES=(libgtest-dev libbenchmark-dev hunspell hunspell-de-de)
# To build the Debian package, install it and start the installed program on an Xvfb display.
GRADUNG_PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils xdotool x11-utils strace)
# To cross-compile the program and its tests for 64-bit Windows with MinGW-w64 (windres also
# checks the Windows resource), against a Qt for Windows built from Debian's own source with the
# host's Qt tools (scripts/windows-qt.sh), and GoogleTest from its source.
GRADUNG_WINDOWS_BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools dpkg-dev perl googletest)
# To run those programs under wine on an Xvfb display and check them from outside (wine64 alone
# runs 64-bit programs; no i386 multiarch needed), with faces of the metrics of Arial and Consolas.
GRADUNG_WINDOWS_RUN_PACKAGES=(wine wine64 "${GRADUNG_DISPLAY_PACKAGES[@]}" xdotool x11-utils
    imagemagick fonts-liberation2)
# To make the Windows zip and installer.
GRADUNG_WINDOWS_PACKAGE_PACKAGES=(nsis)
# To build and run the fuzz targets (scripts/fuzz.sh).
GRADUNG_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# To run the benchmarks: the start-up one watches an X server of its own.
GRADUNG_BENCH_PACKAGES=(libbenchmark-dev libxcb1-dev xvfb xauth)

# as_root CMD...: runs CMD as root, through sudo where we are not root.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        command -v sudo >/dev/null || { echo "Needs root or sudo for: $*" >&2; return 1; }
        sudo "$@"
    fi
}

# apt_get ARG...: apt-get as root, asking nothing, waiting for another apt-get to finish.
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# ensure_packages PKG...: installs those of the packages that are not installed yet, and nothing
# when all are there (no apt-get call at all, so a second run is quick).
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing Debian packages: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}
