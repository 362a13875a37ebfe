# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages the project needs, by purpose, and what every script shares: the routines that
# install the missing packages, running as root, and failing with the logs of what was started.
# Sourced by the other scripts.

# Pieces that several purposes share; each package is named once.
# The build tools; Qt 6 Widgets with its moc, uic and rcc.
GRADUNG_CMAKE_PACKAGES=(cmake ninja-build)
GRADUNG_QT_PACKAGES=(qt6-base-dev)
# utf8proc, which composes Unicode text; the Windows build compiles its source, of the version
# of Debian's library.
GRADUNG_UTF8PROC_PACKAGES=(libutf8proc-dev)
# Qt's own texts in German; the Windows build compiles their source, of the version of these.
GRADUNG_QT_TRANSLATIONS_PACKAGES=(qt6-translations-l10n)
# Liberation Sans: the face the window's layout was drawn for (the metrics of Arial), and the one
# the wine prefixes stand in for Windows' faces.
GRADUNG_FACE_PACKAGES=(fonts-liberation2)
# dpkg-shlibdeps, dpkg-buildflags and dpkg-source.
GRADUNG_DPKG_PACKAGES=(dpkg-dev)
# git: the time of the commit checked out, which the packages give their files (commit_time), and
# the clones that the check of reproducible builds makes.
GRADUNG_COMMIT_PACKAGES=(git)
# An X server of our own, on a machine without a desktop.
GRADUNG_DISPLAY_PACKAGES=(xvfb xauth)
# windres, which compiles the Windows resource for its check in the Linux suites and for the
# Windows program, and MinGW-w64's C compiler with its headers, through which it preprocesses.
GRADUNG_WINDRES_PACKAGES=(gcc-mingw-w64-x86-64-posix)
# On that X server: finding windows, typing into them, taking their pictures.
GRADUNG_WINDOW_PACKAGES=("${GRADUNG_DISPLAY_PACKAGES[@]}" xdotool x11-utils imagemagick)

# To build and run the program.
# SQLite keeps the learner's progress.
GRADUNG_BUILD_PACKAGES=("${GRADUNG_CMAKE_PACKAGES[@]}" g++ "${GRADUNG_QT_PACKAGES[@]}" libgl-dev
    libsqlite3-dev "${GRADUNG_UTF8PROC_PACKAGES[@]}" "${GRADUNG_QT_TRANSLATIONS_PACKAGES[@]}"
    fonts-dejavu-core "${GRADUNG_FACE_PACKAGES[@]}")
# To run the benchmarks: the start-up one watches an X server of its own.
GRADUNG_BENCH_PACKAGES=(libbenchmark-dev libxcb1-dev "${GRADUNG_DISPLAY_PACKAGES[@]}")
# To build and run every test (the benchmarks are built with them).
GRADUNG_TEST_PACKAGES=(libgtest-dev hunspell hunspell-de-de "${GRADUNG_WINDRES_PACKAGES[@]}"
    "${GRADUNG_BENCH_PACKAGES[@]}")
# To build the Debian package, check it (lintian, the desktop entry, the AppStream metadata),
# install it and start the installed program on an Xvfb display.
GRADUNG_PACKAGE_PACKAGES=("${GRADUNG_DPKG_PACKAGES[@]}" file lintian desktop-file-utils appstream
    strace "${GRADUNG_WINDOW_PACKAGES[@]}")
# To cross-compile the program and its tests for 64-bit Windows with MinGW-w64, against a Qt for
# Windows built from Debian's own source with the host's Qt tools (scripts/windows-qt.sh, whose
# notices perl writes), SQLite's amalgamation made from Debian's source of the version of
# libsqlite3-dev (scripts/windows-sqlite.sh; tclsh runs its generators), GoogleTest, utf8proc and
# Qt's translations from their sources (the last compiled by lrelease).
GRADUNG_WINDOWS_BUILD_PACKAGES=("${GRADUNG_CMAKE_PACKAGES[@]}" g++-mingw-w64-x86-64-posix
    "${GRADUNG_WINDRES_PACKAGES[@]}" "${GRADUNG_QT_PACKAGES[@]}" qt6-base-dev-tools
    "${GRADUNG_DPKG_PACKAGES[@]}" perl libsqlite3-dev tcl googletest
    "${GRADUNG_UTF8PROC_PACKAGES[@]}" "${GRADUNG_QT_TRANSLATIONS_PACKAGES[@]}" qt6-l10n-tools)
# To run those programs under wine on an Xvfb display and check them from outside (wine64 alone
# runs 64-bit programs; no i386 multiarch needed).
GRADUNG_WINDOWS_RUN_PACKAGES=(wine wine64 "${GRADUNG_WINDOW_PACKAGES[@]}" "${GRADUNG_FACE_PACKAGES[@]}")
# To make the Windows zip and installer.
GRADUNG_WINDOWS_PACKAGE_PACKAGES=(nsis)
# To draw the icon's images from its drawing (res/make-icons.sh).
GRADUNG_ICON_PACKAGES=(librsvg2-bin icoutils)
# To build and run the fuzz targets (scripts/fuzz.sh).
GRADUNG_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# fail MESSAGE: ends the script with MESSAGE and the last lines of the logs that fail_logs names
# (files, or folders whose *.log files are taken), each line headed by its log's name.
fail_logs=()
fail() {
    local entry log
    echo "$(basename "$0"): $*" >&2
    for entry in "${fail_logs[@]}"; do
        for log in "$entry" "$entry"/*.log; do
            if [ -f "$log" ] && [ -s "$log" ]; then
                tail -n 40 "$log" | sed "s|^|  $(basename "$log" .log): |" >&2
            fi
        done
    done
    exit 1
}

# windows_cache_root: the folder that keeps what the Windows build makes or fetches once per
# machine, outside every clone (the Qt for Windows, the Debian sources it compiles in):
# $GRADUNG_WINDOWS_QT if set, else /opt (as root) or ~/.cache/gradung.
windows_cache_root() {
    if [ -n "${GRADUNG_WINDOWS_QT:-}" ]; then
        echo "$GRADUNG_WINDOWS_QT"
    elif [ "$(id -u)" -eq 0 ]; then
        echo /opt
    else
        echo "${XDG_CACHE_HOME:-$HOME/.cache}/gradung"
    fi
}

# ensure_debian_source SOURCE: makes sure that apt-get source can fetch the source package SOURCE,
# adding a deb-src twin of the Debian archive's entries where there is none.
ensure_debian_source() {
    local source=$1
    if apt-cache showsrc "$source" 2>/dev/null | grep -q "^Package: $source\$"; then
        return 0
    fi
    local codename entries legacy
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    # The deb822 stanzas (one paragraph each) of binary packages of the release and its updates
    # (bookworm, bookworm-updates, bookworm-security), with their URIs and keys; and the one-line
    # entries of an old-style sources.list.
    entries=$(awk -v RS= -v ORS='\n\n' -v suite="$codename" \
        '$0 ~ ("(^|\n)Suites:([^\n]*[ \t])?" suite "(-[a-z]+)?([ \t][^\n]*)?(\n|$)") &&
         /(^|\n)Types:([^\n]*[ \t])?deb([ \t][^\n]*)?(\n|$)/' \
        /etc/apt/sources.list.d/*.sources 2>/dev/null | sed 's/^Types:.*/Types: deb-src/' || true)
    legacy=$(grep -hE "^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?[^[:space:]]+[[:space:]]+${codename}(-[a-z]+)?[[:space:]]" \
        /etc/apt/sources.list 2>/dev/null | sed 's/^deb/deb-src/' || true)
    echo "Adding deb-src entries for Debian $codename to /etc/apt/sources.list.d/" >&2
    if [ -n "$entries" ]; then
        echo "$entries" | as_root tee /etc/apt/sources.list.d/gradung-deb-src.sources >/dev/null
    fi
    if [ -n "$legacy" ]; then
        echo "$legacy" | as_root tee /etc/apt/sources.list.d/gradung-deb-src.list >/dev/null
    fi
    apt_get update -qq >&2
    apt-cache showsrc "$source" 2>/dev/null | grep -q "^Package: $source\$" || {
        echo "The source package $source cannot be had: no deb-src entry of Debian $codename" \
            "works. Add one (Types: deb-src) to /etc/apt/sources.list.d/ and run apt-get update." >&2
        return 1
    }
}

# commit_time: the time of the commit checked out, in seconds since 1970, which the packages give
# their files (SOURCE_DATE_EPOCH; one the caller has set is kept).
commit_time() {
    if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
        echo "$SOURCE_DATE_EPOCH"
    else
        git log -1 --format=%ct 2>/dev/null || fail "not a git clone: set SOURCE_DATE_EPOCH"
    fi
}

# product_fact NAME: the fact GRADUNG_NAME of cmake/Product.cmake (a list's items separated by
# blanks).
product_fact() {
    cmake -DPRINT="$1" -P "$(dirname "${BASH_SOURCE[0]}")/../cmake/Product.cmake"
}

# as_root CMD...: runs CMD as root, through sudo where we are not root.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        command -v sudo >/dev/null || fail "needs root or sudo for: $*"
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
