#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the icon's PNG set and the Windows .ico from mainicon.svg, at the sizes that
# cmake/Product.cmake lists. Run it after changing the drawing or the sizes and commit what it
# writes; the build itself only uses the generated files.
set -euo pipefail
cd "$(dirname "$0")"
source ../scripts/packages.sh

ensure_packages "${GRADUNG_CMAKE_PACKAGES[@]}" "${GRADUNG_ICON_PACKAGES[@]}"
read -r -a sizes < <(cmake -DPRINT=ICON_SIZES -P ../cmake/Product.cmake)

pngs=()
for size in "${sizes[@]}"; do
    rsvg-convert --width="$size" --height="$size" --format=png mainicon.svg -o "mainicon_$size.png"
    pngs+=("mainicon_$size.png")
done

# The small images go in as 32-bit bitmaps, which every Windows version reads; the largest (256)
# as PNG, which keeps the .ico small.
icotool --create --output=mainicon.ico "${pngs[@]:0:${#pngs[@]}-1}" --raw="${pngs[-1]}"
icotool --list mainicon.ico
