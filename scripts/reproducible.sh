#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what is shipped twice from the commit checked out, each time in a fresh clone in a folder
# of its own, and checks that both builds give the same bytes: the Debian package, the Windows
# zip, the installer, the source archive beside them and the gradung.exe inside the zip. Prints
# the checksums. Uncommitted changes are not part of the builds. Run by CI; 2 minutes on 2 cores
# once the Qt for Windows is built.
#   bash scripts/reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}" "${GRADUNG_DPKG_PACKAGES[@]}" \
    "${GRADUNG_WINDOWS_BUILD_PACKAGES[@]}" "${GRADUNG_WINDOWS_PACKAGE_PACKAGES[@]}" \
    "${GRADUNG_COMMIT_PACKAGES[@]}"

commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain)" ] || echo "Uncommitted changes are left out: building $commit" >&2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shipped_sums: the checksums of the shipped files of the build in the current folder (a function,
# so that the names are matched in the clone, not in the folder this script was started in).
shipped_sums() {
    sha256sum build/package/gradung_*.deb build/windows-release/gradung-*-windows-x64.zip \
        build/windows-release/gradung-*-windows-x64-setup.exe \
        build/windows-release/gradung-*-source.tar.gz
}
for side in a b; do
    echo "== Build $side of $commit in $work/$side"
    git clone -q --no-checkout . "$work/$side"
    git -C "$work/$side" checkout -q --detach "$commit"
    (cd "$work/$side" && bash scripts/package-build.sh && bash scripts/windows-build.sh) \
        >"$work/$side.log" 2>&1 || fail "build $side failed; its output: $(tail -n 20 "$work/$side.log")"
    (cd "$work/$side" && shipped_sums) >"$work/$side.sums"
    # The program as the zip holds it (stripped), to tell the program from its packing.
    mkdir "$work/$side-zip"
    (cd "$work/$side-zip" && cmake -E tar xf "$work/$side"/build/windows-release/gradung-*-windows-x64.zip &&
        sha256sum ./*/gradung.exe) >>"$work/$side.sums"
done

cat "$work/a.sums"
if ! diff -u "$work/a.sums" "$work/b.sums"; then
    fail "the two builds of $commit differ"
fi
echo "Both builds of $commit are the same, byte for byte."
