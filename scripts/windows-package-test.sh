#!/usr/bin/env bash
# Builds what a Windows user downloads (scripts/windows-build.sh) and tries it as that user would,
# under wine on an X server of its own, in a fresh wine prefix:
#   - the zip, unpacked: gradung.exe started in its folder shows its window "Lingora" and no
#     error box, and ends with exit code 0 on "Beenden";
#   - the installer, run silently (/S): the program, its word list and LIESMICH.txt in
#     C:\Program Files\Gradung, a Start-menu entry that starts gradung.exe in that folder (and does
#     so: the window opens), and the uninstaller registered with Windows under
#     HKLM\...\Uninstall\Gradung;
#   - the uninstaller, run silently: the files, the Start-menu entry and the registry keys are gone.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/windows.sh

ensure_packages "${GRADUNG_WINDOWS_BUILD_PACKAGES[@]}" "${GRADUNG_WINDOWS_RUN_PACKAGES[@]}" \
    "${GRADUNG_WINDOWS_PACKAGE_PACKAGES[@]}"

root=$PWD
bash scripts/windows-build.sh
zip=$(echo "$root"/build/windows-release/gradung-*-windows-x64.zip)
setup=$(echo "$root"/build/windows-release/gradung-*-windows-x64-setup.exe)
# The shortcut is read by a Windows program of the test build.
windows_googletest
windows_configure windows
cmake --build --preset windows --target gradung_shortcut_probe
probe=$root/build/windows/tests/windows/gradung_shortcut_probe.exe

# expect_window WHAT: the program just started shows its window and no error box, and ends on
# "Beenden", with exit code 0.
expect_window() {
    program_window "$1"
    program_quit "$program_window" || wine_fail "$1: the program ended with $? after Beenden"
    echo "$1: the window opened, and Beenden ended the program"
}

# A fresh prefix, so that nothing of an earlier run passes for what the installer did.
rm -rf "$root/build/windows-package-wine"
wine_session "$root/build/windows-package-wine"
work=$wine_work
drive_c=$WINEPREFIX/drive_c

echo "== The zip $(basename "$zip"): $(stat -c %s "$zip") bytes"
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
unpacked=$work/zip/$(basename "$zip" .zip)
for file in gradung.exe adjektive.txt LIESMICH.txt; do
    [ -f "$unpacked/$file" ] || wine_fail "the zip holds no $file in its folder"
done
program_start "$unpacked" "$work/zip-program.log" "$unpacked/gradung.exe"
expect_window "Started from the unpacked zip"

echo "== The installer $(basename "$setup"): $(stat -c %s "$setup") bytes"
wine_run 120 "the installer" "$setup" /S || wine_fail "the installer ended with $?"
installed=$drive_c/Program\ Files/Gradung
for file in gradung.exe adjektive.txt LIESMICH.txt Uninstall.exe; do
    [ -f "$installed/$file" ] || wine_fail "no $file in C:\\Program Files\\Gradung"
done
echo "Installed: $(du -sh "$installed" | cut -f1) in C:\\Program Files\\Gradung"
cmp -s "$root/data/adjektive.txt" "$installed/adjektive.txt" || wine_fail "the installed word list differs"

menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
link=$(find "$menu" -name 'Gradung der Adjektive.lnk' | head -n 1)
[ -n "$link" ] || wine_fail "no Start-menu entry 'Gradung der Adjektive' under $menu"
wine_run 60 "the shortcut probe" "$probe" "$(wine_path "$link")" >"$work/shortcut" ||
    wine_fail "the Start-menu entry cannot be read"
shortcut=$(tr -d '\r' <"$work/shortcut")
expected=$(printf '%s\n%s' 'C:\Program Files\Gradung\gradung.exe' 'C:\Program Files\Gradung')
[ "$shortcut" = "$expected" ] ||
    wine_fail "the Start-menu entry starts '$(echo "$shortcut" | head -n 1)' in '$(echo "$shortcut" | tail -n 1)'"
echo "The Start-menu entry starts gradung.exe in C:\\Program Files\\Gradung"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gradung'
timeout 60 wine reg query "$uninstall_key" >"$work/uninstall-key" 2>&1 ||
    wine_fail "no uninstaller registered under $uninstall_key"
if ! grep -q 'Gradung der Adjektive' "$work/uninstall-key" || ! grep -q 'Uninstall.exe' "$work/uninstall-key"; then
    wine_fail "the registration lacks the name or the uninstaller: $(cat "$work/uninstall-key")"
fi

# Through the entry, as from the Start menu. The shell starts the program on its own, so what is
# waited for is the shell (which gives 0) and the window's going away.
program_start "$drive_c" "$work/menu-entry.log" start "$(wine_path "$link")"
expect_window "Started through the Start-menu entry"

echo "== The uninstaller"
# leftovers: what of the installation is still there.
leftovers() {
    [ ! -e "$installed" ] || find "$installed" | sed 's|^|file |'
    [ ! -e "$(dirname "$link")" ] || echo "the Start-menu folder $(dirname "$link")"
    for key in "$uninstall_key" 'HKLM\Software\Gradung'; do
        ! timeout 60 wine reg query "$key" >/dev/null 2>&1 || echo "the registry key $key"
    done
}
# It copies itself away and goes on from there, so the wait is for the installation to go.
wine_run 60 "the uninstaller" "$installed/Uninstall.exe" /S || wine_fail "the uninstaller ended with $?"
for _ in $(seq 60); do
    left=$(leftovers)
    [ -n "$left" ] || break
    sleep 1
done
[ -z "$left" ] || wine_fail "the uninstaller left behind: $(echo "$left" | tr '\n' ';')"
echo "Installed, started, uninstalled: nothing left behind"
