# SPDX-License-Identifier: GPL-3.0-or-later
# What the program is called and says of itself, as the build, the packages and the scripts show
# it: each fact stated here once. The top-level CMakeLists.txt includes this file before project();
# the scripts read a fact with
#   cmake -DPRINT=ICON_SIZES -P cmake/Product.cmake    (GRADUNG_ICON_SIZES, a list: blank-separated)

set(GRADUNG_VERSION 1.0.0)
# The day this version was released: the Debian changelog's and the AppStream release's date.
set(GRADUNG_RELEASE_DATE 2026-12-22)

# The program's name in menus, the Start menu, "Apps" and software centres, and the title of its
# boxes; the main window's title.
set(GRADUNG_DISPLAY_NAME "Gradung der Adjektive")
set(GRADUNG_WINDOW_TITLE "Lingora")
# One line, and the paragraph below it, for package managers, software centres, the desktop entry
# and the man page. The paragraph keeps its lines short for the Debian control file.
set(GRADUNG_SUMMARY "Komparativ und Superlativ deutscher Adjektive üben")
string(CONCAT GRADUNG_DESCRIPTION
    "Gradung zeigt ein Adjektiv im Positiv (schnell), und man gibt Komparativ\n"
    "(schneller) und Superlativ (am schnellsten) ein. Das Programm leitet die\n"
    "richtigen Formen nach den Regeln der deutschen Grammatik selbst ab, markiert\n"
    "falsche Eingaben, erklärt die Regel und zählt die Punkte. Eine Wortliste mit\n"
    "Adjektiven liegt bei.")

# The licence of the program, its word list and its documentation (LICENSE), and whose the
# copyright is since when: the About box, the exe's version block, the Debian copyright file.
set(GRADUNG_LICENCE GPL-3.0-or-later)
set(GRADUNG_COPYRIGHT_YEARS 2026)

# Where menus and software centres file the program (freedesktop.org's categories).
set(GRADUNG_CATEGORIES Education Languages)

# Who answers for the packages: the Maintainer of the Debian package, the signature of its
# changelog, the developer in the AppStream metadata, the publisher of the Windows installer.
set(GRADUNG_MAINTAINER_NAME "Gradung-Projekt")
# The project's domain, for its mail, its AppStream id (the domain reversed: software centres key
# the program by it) and the address its screenshot docs/gradung.png is published at. The project
# has no domain of its own yet: example.org, which is reserved for standing in and leads nowhere,
# takes its place until the real one is set here.
set(GRADUNG_DOMAIN gradung.example.org)
set(GRADUNG_MAINTAINER_MAIL "maintainers@${GRADUNG_DOMAIN}")
set(GRADUNG_SCREENSHOT_URL "https://${GRADUNG_DOMAIN}/gradung.png")
string(REPLACE "." ";" domain_parts "${GRADUNG_DOMAIN}")
list(REVERSE domain_parts)
list(JOIN domain_parts "." GRADUNG_APPSTREAM_ID)
set(GRADUNG_COPYRIGHT "Copyright © ${GRADUNG_COPYRIGHT_YEARS} ${GRADUNG_MAINTAINER_NAME}")
# Where the program, its installer and its source archive are published (the source archive is
# what the GPL owes everyone who gets the program).
set(GRADUNG_DOWNLOAD_URL "https://${GRADUNG_DOMAIN}/")
set(GRADUNG_SOURCE_ARCHIVE "gradung-${GRADUNG_VERSION}-source.tar.gz")

# The named mutex the running program holds, by which the Windows installer and uninstaller see
# that it runs (they cannot replace or remove a running program's file). In the global namespace,
# so that the program of another user logged on at the same time counts as well.
set(GRADUNG_RUNNING_MUTEX "Global\\${GRADUNG_APPSTREAM_ID}.running")

# The word list: the name the program looks for in the folder it is started in, and where the
# installation puts the list it ships, relative to the executable's folder (bin → share/gradung;
# on Windows the list lies beside the executable).
set(GRADUNG_LIST_NAME adjektive.txt)
set(GRADUNG_SHIPPED_LIST_FOLDER ../share/gradung)

# The main window's client area below the menu bar, in the layout's pixels at 120 dpi: the size
# res/gradung.ui is drawn to, and the one the tests expect of the window on the screen.
set(GRADUNG_DESIGN_WIDTH 889)
set(GRADUNG_DESIGN_HEIGHT 382)

# The edges in pixels of the application icon's square images: res/mainicon_<size>.png each, all
# of them in res/mainicon.ico.
set(GRADUNG_ICON_SIZES 16 20 24 32 40 48 64 256)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT DEFINED GRADUNG_${PRINT})
        message(FATAL_ERROR "No product fact GRADUNG_${PRINT} in ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    list(JOIN GRADUNG_${PRINT} " " value)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${value}")
endif()
