#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what a Windows user downloads (scripts/windows-build.sh) and tries it as that user would,
# under wine on an X server of its own, in a fresh wine prefix:
#   - the zip, unpacked: the program, its word list, LIESMICH.txt, the licence and the third-party
#     notices in one folder; gradung.exe started there shows its main window and no error box, and
#     ends with exit code 0 on "Beenden";
#   - the source archive beside it, the whole tree in one folder, which the notices and LIESMICH
#     name with the Debian source package of the Qt inside;
#   - the installer: its script speaks German only; its version block names the program and the
#     version; gone through page by page, it starts the program from its finish page ("Gradung
#     starten"); run silently (/S) over that installation, it puts the same files into
#     C:\Program Files\Gradung, the version block of gradung.exe (the setup's product name, the
#     publisher, a copyright line), a Start-menu entry that starts gradung.exe in its own folder
#     and describes it, and the uninstaller registered with Windows under
#     HKLM\...\Uninstall\Gradung, with every value "Apps" reads, typed as Windows wants them, and
#     one entry in "Apps";
#   - while the program runs, the installer and the uninstaller refuse: silently with a non-zero
#     exit code, else the installer asks to close the program and ends on "Abbrechen"; the files
#     and the key stay as they were;
#   - an upgrade into a folder of the user's choice (/D=) removes the version in Program Files,
#     uninstaller and all, and the next upgrade goes into that folder by itself;
#   - started through the entry, the program takes adjektive.txt in the user's Documents first
#     (without one the window opens on the installed list), also once the Documents have moved to
#     a folder of the registry's "User Shell Folders", as OneDrive moves them;
#   - the uninstaller, run silently: the files, the Start-menu entry and the registry keys are gone;
#   - and nothing of it reached the host's menus (~/.local/share/applications, ~/.config/menus).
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
script=$root/build/windows-release/_CPack_Packages/win64/NSIS/project.nsi
# The shortcut and the installer's version block are read by Windows programs of the test build.
windows_googletest
windows_configure windows
cmake --build --preset windows --target gradung_shortcut_probe gradung_version_probe
probes=$root/build/windows/tests/windows
name=$(product_fact DISPLAY_NAME)
version=$(product_fact VERSION)
shipped=(gradung.exe adjektive.txt LIESMICH.txt LICENSE.txt THIRD-PARTY-NOTICES.txt)

# expect_window WHAT: the program just started shows its window and no error box, and ends on
# "Beenden", with exit code 0.
expect_window() {
    program_window "$1"
    program_quit "$program_window" || fail "$1: the program ended with $? after Beenden"
    echo "$1: the window opened, and Beenden ended the program"
}

# Wine's menu builder would put what the prefix and the installer add to the Start menu into the
# host's menus: nothing may land there.
host_menus=("${XDG_DATA_HOME:-$HOME/.local/share}/applications" "${XDG_CONFIG_HOME:-$HOME/.config}/menus")
since=$(mktemp)
# A fresh prefix, so that nothing of an earlier run passes for what the installer did.
rm -rf "$root/build/windows-package-wine"
wine_session "$root/build/windows-package-wine"
work=$wine_work
drive_c=$WINEPREFIX/drive_c
# Wine names the user's folder after the Linux user.
documents=$drive_c/users/$(id -un)/Documents

echo "== The zip $(basename "$zip"): $(stat -c %s "$zip") bytes"
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
unpacked=$work/zip/$(basename "$zip" .zip)
for file in "${shipped[@]}"; do
    [ -f "$unpacked/$file" ] || fail "the zip holds no $file in its folder"
done
grep -q '^Qt [0-9.]* (Qt Core' "$unpacked/THIRD-PARTY-NOTICES.txt" &&
    grep -q '^The MinGW-w64 [0-9.]* run time' "$unpacked/THIRD-PARTY-NOTICES.txt" ||
    fail "the notices do not name the Qt and the MinGW-w64 run time inside gradung.exe"
# The source owed to the users of both: beside them, the whole tree in one folder, and named by
# the notices and LIESMICH with the Debian source package of the Qt inside and how it is built.
source_archive=$root/build/windows-release/$(product_fact SOURCE_ARCHIVE)
[ -f "$source_archive" ] || fail "no source archive $(basename "$source_archive") beside the zip"
tar -tzf "$source_archive" >"$work/source-files"
for file in CMakeLists.txt LICENSE scripts/windows-qt.sh src/app/main.cpp; do
    grep -qxF "$(basename "$source_archive" .tar.gz)/$file" "$work/source-files" ||
        fail "the source archive holds no $file in its folder"
done
qt_source="qt6-base $(dpkg-query -W -f='${Version}' qt6-base-dev)"
for file in THIRD-PARTY-NOTICES.txt LIESMICH.txt; do
    for text in "$(basename "$source_archive")" "$qt_source" scripts/windows-qt.sh; do
        grep -qF "$text" "$unpacked/$file" || fail "$file does not name $text"
    done
done
echo "The source archive lies beside the zip, and the notices say where it and Qt's source ($qt_source) are"

program_start "$unpacked" "$work/zip-program.log" "$unpacked/gradung.exe"
expect_window "Started from the unpacked zip"

echo "== The installer $(basename "$setup"): $(stat -c %s "$setup") bytes"
# What a silent install does not show: its texts. German is its only language, and its finish
# page offers to start the program.
languages=$(sed -n 's/^!insertmacro MUI_LANGUAGE "\(.*\)"$/\1/p' "$script" | paste -sd ' ')
[ "$languages" = German ] || fail "the installer speaks '$languages', not German alone"
grep -qx '!define MUI_FINISHPAGE_RUN_TEXT "Gradung starten"' "$script" ||
    fail "the installer's finish page does not offer 'Gradung starten'"
wine_run 60 "the version probe" "$probes/gradung_version_probe.exe" "$(wine_path "$setup")" \
    >"$work/setup-version" || fail "the installer has no version block"
for line in "fixed=$version.0" language=0407 "ProductName=$name" "ProductVersion=$version"; do
    tr -d '\r' <"$work/setup-version" | grep -qxF "$line" ||
        fail "the installer's version block lacks $line: $(tr -d '\r' <"$work/setup-version" | paste -sd ';')"
done
echo "The installer speaks German, offers 'Gradung starten' and carries the version block of $version"

installed=$drive_c/Program\ Files/Gradung
link=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/$name.lnk

echo "== The installer, page by page"
# Weiter on the welcome and the licence page, Installieren on the folder's; once the files are in
# place, Fertigstellen on the finish page with "Gradung starten" ticked starts the program.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gradung'
program_start "$work" "$work/setup-pages.log" "$setup"
pages=$(window_find "Installation von $name" 60)
[ -n "$pages" ] || fail "the installer shows no window 'Installation von $name'"
window_keys "$pages" Return Return Return
# The installation's last step is the uninstall key's size; then the finish page comes.
for _ in $(seq 60); do
    timeout 60 wine reg query "$uninstall_key" /v EstimatedSize >/dev/null 2>&1 && break
    sleep 1
done
[ -f "$link" ] || fail "the installer, page by page, made no Start-menu entry within 60 s"
sleep 2
window_keys "$pages" Return
program_window "Started by the installer's finish page"
program_quit "$program_window" || fail "started by the installer, the program ended with $? after Beenden"
echo "The installer went through its pages and started the program from its finish page"

echo "== The installer, silently, over the installed version"
# It takes the installed version away first (the box that asks is answered with Ja when silent).
wine_run 120 "the installer" "$setup" /S || fail "the installer ended with $?"
for file in "${shipped[@]}" Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "no $file in C:\\Program Files\\Gradung"
done
echo "Installed: $(du -sh "$installed" | cut -f1) in C:\\Program Files\\Gradung"
cmp -s "$root/data/adjektive.txt" "$installed/adjektive.txt" || fail "the installed word list differs"

[ -f "$link" ] || fail "no Start-menu entry '$name' in the Start menu's Programs"
# expect_menu_entry FOLDER: the Start-menu entry starts gradung.exe of FOLDER (a Windows path) in
# that folder, and describes the program with its summary.
expect_menu_entry() {
    wine_run 60 "the shortcut probe" "$probes/gradung_shortcut_probe.exe" "$(wine_path "$link")" \
        >"$work/shortcut" || fail "the Start-menu entry cannot be read"
    local shortcut expected
    shortcut=$(tr -d '\r' <"$work/shortcut")
    expected=$(printf '%s\n%s\n%s' "$1\\gradung.exe" "$1" "$(product_fact SUMMARY)")
    [ "$shortcut" = "$expected" ] ||
        fail "the Start-menu entry gives '$(echo "$shortcut" | paste -sd '|')', not '$(echo "$expected" | paste -sd '|')'"
}
expect_menu_entry 'C:\Program Files\Gradung'
echo "The Start-menu entry starts gradung.exe in its folder and describes it"

# The version block of the installed program: the installer's product name, the publisher, a
# copyright line, in German as the block says.
wine_run 60 "the version probe" "$probes/gradung_version_probe.exe" "$(wine_path "$installed/gradung.exe")" \
    >"$work/program-version" || fail "the installed gradung.exe has no version block"
for line in "fixed=$version.0" language=0407 "ProductName=$name" "CompanyName=$(product_fact MAINTAINER_NAME)" \
    "LegalCopyright=$(product_fact COPYRIGHT)"; do
    tr -d '\r' <"$work/program-version" | grep -qxF "$line" ||
        fail "gradung.exe's version block lacks $line: $(tr -d '\r' <"$work/program-version" | paste -sd ';')"
done
echo "gradung.exe's version block names $name, its publisher and its copyright"

# registered NAME: "TYPE VALUE" of the value NAME, from reg's "    NAME    TYPE    VALUE" lines of
# the uninstall key as expect_registered read it.
registered() {
    tr -d '\r' <"$work/uninstall-key" | awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print }'
}
# expect_registered FOLDER: the uninstaller in FOLDER (a Windows path) is registered with every
# value "Apps" reads, typed as Windows wants them, and is the only entry of the program there.
expect_registered() {
    local uninstaller="\"$1\\Uninstall.exe\"" value size size_kib files_kib entries
    timeout 60 wine reg query "$uninstall_key" >"$work/uninstall-key" 2>&1 ||
        fail "no uninstaller registered under $uninstall_key"
    for value in "DisplayName REG_SZ $name" "DisplayVersion REG_SZ $version" \
        "InstallLocation REG_SZ $1" "UninstallString REG_SZ $uninstaller" \
        "QuietUninstallString REG_SZ $uninstaller /S" 'NoModify REG_DWORD 0x1' \
        'NoRepair REG_DWORD 0x1'; do
        [ "$(registered "${value%% *}")" = "${value#* }" ] ||
            fail "the uninstall key gives ${value%% *} as '$(registered "${value%% *}")', not '${value#* }'"
    done
    # In KiB: about what the installed files take.
    size=$(registered EstimatedSize)
    [[ $size == "REG_DWORD 0x"* ]] || fail "the uninstall key gives EstimatedSize as '$size'"
    size_kib=$((${size##* }))
    files_kib=$(du -sk --apparent-size "$(unix_path "$1")" | cut -f1)
    [ "$size_kib" -ge $((files_kib * 9 / 10)) ] && [ "$size_kib" -le $((files_kib * 11 / 10)) ] ||
        fail "the uninstall key estimates $size_kib KiB for $files_kib KiB of files"
    entries=$(timeout 60 wine reg query "${uninstall_key%\\*}" /s | tr -d '\r' |
        awk -v name="$name" '$1 == "DisplayName" { $1 = ""; $2 = ""; sub(/^ +/, ""); if ($0 == name) n++ }
            END { print n + 0 }')
    [ "$entries" -eq 1 ] || fail "\"Apps\" lists $entries entries named '$name'"
}
# unix_path WINDOWS_PATH: the Linux path of a path on drive C: of the prefix.
unix_path() {
    local path=${1#C:}
    echo "$drive_c${path//\\//}"
}
expect_registered 'C:\Program Files\Gradung'
echo "The uninstaller is registered with every value typed right, once"

# Through the entry, as from the Start menu. The shell starts the program on its own, so what is
# waited for is the shell (which gives 0) and the window's going away.
program_start "$drive_c" "$work/menu-entry.log" start "$(wine_path "$link")"
expect_window "Started through the Start-menu entry, without a list in Documents"

echo "== The installer and the uninstaller while the program runs"
# Neither replaces nor removes a thing: silently they fail at once, else they ask to close the
# program and end on "Abbrechen".
cp "$installed/gradung.exe" "$work/installed.exe"
program_start "$drive_c" "$work/running.log" start "$(wine_path "$link")"
program_window "Started to be in the way"
status=0
wine_run 120 "the installer" "$setup" /S || status=$?
[ $status -ne 0 ] || fail "run silently while the program runs, the installer ended with 0"
# The uninstaller copies itself away and goes on from there (as "Apps" runs it), unless _? keeps
# it in place: then its exit code is its own. _? takes no quotes, so the folder goes by its short
# name.
wine_run 120 "the uninstaller" "$installed/Uninstall.exe" /S || fail "the uninstaller ended with $?"
status=0
wine_run 120 "the uninstaller" "$installed/Uninstall.exe" /S '_?=C:\PROGRA~1\Gradung' || status=$?
[ $status -ne 0 ] || fail "run silently while the program runs, the uninstaller ended with 0"
sleep 3
# In the background beside the program, whose process program_pid stays.
wine_run 120 "the installer" "$setup" >"$work/setup-running.log" 2>&1 &
setup_pid=$!
box=$(window_find "Installation von $name" 60)
[ -n "$box" ] || fail "run while the program runs, the installer does not ask to close it"
window_keys "$box" Escape
status=0
wait "$setup_pid" || status=$?
[ $status -ne 0 ] || fail "cancelled while the program runs, the installer ended with 0"
for file in "${shipped[@]}" Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "tried while the program ran, the installer or the uninstaller took $file"
done
cmp -s "$work/installed.exe" "$installed/gradung.exe" || fail "the installer replaced the running gradung.exe"
expect_registered 'C:\Program Files\Gradung'
program_window "The program still running"
program_quit "$program_window" || fail "after the installer's refusal the program ended with $? after Beenden"
echo "While the program runs, the installer and the uninstaller fail silently, ask else, and change nothing"

echo "== An upgrade into a folder of the user's choice, then one that finds it"
chosen='C:\Lernen\Gradung'
wine_run 120 "the installer" "$setup" /S "/D=$chosen" || fail "the installer into $chosen ended with $?"
[ ! -e "$installed" ] || fail "the upgrade into $chosen left behind: $(find "$installed" | paste -sd ' ')"
installed=$(unix_path "$chosen")
wine_run 120 "the installer" "$setup" /S || fail "the installer over $chosen ended with $?"
[ ! -e "$(unix_path 'C:\Program Files\Gradung')" ] ||
    fail "the upgrade went to C:\\Program Files\\Gradung, not to the installed version's $chosen"
for file in "${shipped[@]}" Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "no $file in $chosen after the upgrade"
done
expect_registered "$chosen"
expect_menu_entry "$chosen"
echo "The upgrade went into $chosen, where the installed version is, and left no other uninstaller"

# A list in Documents comes first; here one that is a folder, which the program cannot read: the
# error box proves where it looked. Documents as Windows knows them: moved, as OneDrive moves them,
# to a folder that %USERPROFILE%\Documents does not name.
# expect_documents_list FOLDER: started through the entry, the program reads adjektive.txt in
# FOLDER (a Linux path).
expect_documents_list() {
    mkdir -p "$1/adjektive.txt"
    program_start "$drive_c" "$work/menu-entry-documents.log" start "$(wine_path "$link")"
    local box window
    box=$(window_find gradung 60)
    [ -n "$box" ] || fail "started through the entry, the program did not look for the list in $1"
    window_keys "$box" Return
    window=$(window_find "$(product_fact WINDOW_TITLE)" 30)
    [ -n "$window" ] || fail "no window after OK in the error box"
    program_quit "$window" || fail "after the error box the program ended with $? after Beenden"
    rmdir "$1/adjektive.txt"
}
expect_documents_list "$documents"
moved=$drive_c/users/$(id -un)/OneDrive/Dokumente
mkdir -p "$moved"
shell_folders='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer'
wine_registry "[$shell_folders\\User Shell Folders]
\"Personal\"=\"$(wine_path "$moved" | sed 's/\\/\\\\/g')\""
expect_documents_list "$moved"
echo "Started through the entry, the program takes the list in Documents first, wherever they lie"

echo "== The uninstaller"
# leftovers: what of the installation is still there.
leftovers() {
    [ ! -e "$installed" ] || find "$installed" | sed 's|^|file |'
    [ ! -e "$link" ] || echo "the Start-menu entry $link"
    for key in "$uninstall_key" 'HKLM\Software\Gradung'; do
        ! timeout 60 wine reg query "$key" >/dev/null 2>&1 || echo "the registry key $key"
    done
}
# It copies itself away and goes on from there, so the wait is for the installation to go.
wine_run 60 "the uninstaller" "$installed/Uninstall.exe" /S || fail "the uninstaller ended with $?"
for _ in $(seq 60); do
    left=$(leftovers)
    [ -n "$left" ] || break
    sleep 1
done
[ -z "$left" ] || fail "the uninstaller left behind: $(echo "$left" | tr '\n' ';')"
echo "Installed, started, uninstalled: nothing left behind"

host=$(find "${host_menus[@]}" -newer "$since" 2>/dev/null || true)
rm -f "$since"
[ -z "$host" ] || fail "wine wrote into the host's menus: $(echo "$host" | paste -sd ' ')"
echo "Nothing reached the host's menus (${host_menus[*]})"
