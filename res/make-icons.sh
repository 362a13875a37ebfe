#!/usr/bin/env bash
# Regenerates the icon's PNG set and the Windows .ico from mainicon.svg. Run it after changing the
# drawing and commit what it writes; the build itself only uses the generated files.
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -euo pipefail
cd "$(dirname "$0")"

sizes=(16 20 24 32 40 48 256)
for tool in rsvg-convert icotool; do
    command -v "$tool" >/dev/null || { echo "make-icons.sh: $tool is missing (apt-get install librsvg2-bin icoutils)" >&2; exit 1; }
done

pngs=()
for size in "${sizes[@]}"; do
    rsvg-convert --width="$size" --height="$size" --format=png mainicon.svg -o "mainicon_$size.png"
    pngs+=("mainicon_$size.png")
done

# The small images go in as 32-bit bitmaps, which every Windows version reads; the 256 one as PNG,
# which keeps the .ico small.
icotool --create --output=mainicon.ico "${pngs[@]:0:${#pngs[@]}-1}" --raw="mainicon_256.png"
icotool --list mainicon.ico
