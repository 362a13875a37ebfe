# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install. Linux and the like: the program in bin/, the word list in share/gradung/, the
# desktop entry, the AppStream metadata, the icon in the hicolor theme at every size the icon
# carries (and the drawing as the scalable one), the manual page gradung(6), and in
# share/doc/gradung/ the copyright and the changelog as Debian wants them. Windows: one folder
# with the program, its word list, a short German LIESMICH.txt, the licence and the notices of
# what gradung.exe holds of others, as the zip and the installer ship it.
include(GNUInstallDirs)

# gradung_date_rfc2822(ISO_DATE OUT): the day YYYY-MM-DD as the Debian changelog writes it, e.g.
# "Tue, 22 Dec 2026 12:00:00 +0000" (noon, so that no time zone moves it to another day).
function(gradung_date_rfc2822 iso out)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ "${iso}")
    if(NOT CMAKE_MATCH_0)
        message(FATAL_ERROR "Not a date YYYY-MM-DD: '${iso}'")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    # Sakamoto's rule for the day of the week (0 Sunday), with January and February counted as
    # months of the year before.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# gradung_gzip(FILE): FILE.gz beside FILE, as Debian wants it: at the highest compression, with no
# name or time in its header.
function(gradung_gzip file)
    execute_process(COMMAND gzip -9 -n -c ${file} OUTPUT_FILE ${file}.gz RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip could not compress ${file}")
    endif()
endfunction()

# gradung_crlf(INPUT OUTPUT): a copy of a text file with CR LF line ends, for Windows' editors.
function(gradung_crlf input output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
    file(READ ${input} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${output} "${text}")
endfunction()

# gradung_debian_version(SOURCE_DIR OUT): the Debian version of the source package unpacked in
# SOURCE_DIR, from the first line of its debian/changelog ("utf8proc (2.8.0-1) unstable; …").
function(gradung_debian_version dir out)
    file(STRINGS ${dir}/debian/changelog first LIMIT_COUNT 1)
    if(NOT first MATCHES "^[^ ]+ \\(([^)]+)\\)")
        message(FATAL_ERROR "No Debian version in ${dir}/debian/changelog: '${first}'")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

if(TARGET gradung AND NOT WIN32)
    # The shipped list goes where the program looks for it, GRADUNG_SHIPPED_LIST_FOLDER from the
    # folder of its executable.
    cmake_path(APPEND CMAKE_INSTALL_BINDIR ${GRADUNG_SHIPPED_LIST_FOLDER}
        OUTPUT_VARIABLE shipped_list_folder)
    cmake_path(NORMAL_PATH shipped_list_folder)
    set(GRADUNG_INSTALLED_LIST ${CMAKE_INSTALL_PREFIX}/${shipped_list_folder}/${GRADUNG_LIST_NAME})
    set(GRADUNG_INSTALLED_DOCS ${CMAKE_INSTALL_FULL_DOCDIR})

    install(TARGETS gradung RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/data/adjektive.txt DESTINATION ${shipped_list_folder}
        RENAME ${GRADUNG_LIST_NAME})

    foreach(size IN LISTS GRADUNG_ICON_SIZES)
        install(FILES ${GRADUNG_RES_DIR}/mainicon_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME gradung.png)
    endforeach()
    install(FILES ${GRADUNG_RES_DIR}/mainicon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME gradung.svg)

    list(JOIN GRADUNG_CATEGORIES ";" GRADUNG_DESKTOP_CATEGORIES)
    string(APPEND GRADUNG_DESKTOP_CATEGORIES ";")
    configure_file(${GRADUNG_RES_DIR}/gradung.desktop.in ${GRADUNG_GENERATED_RES_DIR}/gradung.desktop
        @ONLY)
    install(FILES ${GRADUNG_GENERATED_RES_DIR}/gradung.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

    set(GRADUNG_CATEGORY_ELEMENTS)
    foreach(category IN LISTS GRADUNG_CATEGORIES)
        string(APPEND GRADUNG_CATEGORY_ELEMENTS "    <category>${category}</category>\n")
    endforeach()
    set(metainfo ${GRADUNG_GENERATED_RES_DIR}/${GRADUNG_APPSTREAM_ID}.metainfo.xml)
    configure_file(${GRADUNG_RES_DIR}/gradung.metainfo.xml.in ${metainfo} @ONLY)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    configure_file(${GRADUNG_RES_DIR}/gradung.6.in ${GRADUNG_GENERATED_RES_DIR}/gradung.6 @ONLY)
    gradung_gzip(${GRADUNG_GENERATED_RES_DIR}/gradung.6)
    install(FILES ${GRADUNG_GENERATED_RES_DIR}/gradung.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

    configure_file(${GRADUNG_RES_DIR}/copyright.in ${GRADUNG_GENERATED_RES_DIR}/copyright @ONLY)
    gradung_date_rfc2822(${GRADUNG_RELEASE_DATE} GRADUNG_RELEASE_DATE_RFC2822)
    configure_file(${GRADUNG_RES_DIR}/changelog.in ${GRADUNG_GENERATED_RES_DIR}/changelog @ONLY)
    gradung_gzip(${GRADUNG_GENERATED_RES_DIR}/changelog)
    install(FILES ${GRADUNG_GENERATED_RES_DIR}/copyright ${GRADUNG_GENERATED_RES_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
elseif(TARGET gradung AND WIN32)
    # Everything in one folder: where the folder the program is started in has no list, it reads
    # the one beside itself.
    install(TARGETS gradung RUNTIME DESTINATION .)
    install(FILES ${PROJECT_SOURCE_DIR}/data/adjektive.txt DESTINATION .)
    # The title's underline, as long as the title (in bytes: a name with umlauts gets a longer one).
    string(LENGTH "${GRADUNG_DISPLAY_NAME}" length)
    string(REPEAT "=" ${length} GRADUNG_DISPLAY_NAME_RULE)
    configure_file(${GRADUNG_RES_DIR}/LIESMICH.txt.in ${GRADUNG_GENERATED_RES_DIR}/LIESMICH.txt @ONLY
        NEWLINE_STYLE CRLF)
    gradung_crlf(${PROJECT_SOURCE_DIR}/LICENSE ${GRADUNG_GENERATED_RES_DIR}/LICENSE.txt)
    install(FILES ${GRADUNG_GENERATED_RES_DIR}/LIESMICH.txt ${GRADUNG_GENERATED_RES_DIR}/LICENSE.txt
        DESTINATION .)

    # What the static Qt and the MinGW run time put into gradung.exe: scripts/windows-qt.sh writes
    # the notices beside the Qt it builds (a Qt from elsewhere has none). Where the source of the
    # program and of that Qt is, which their licences owe the user, goes in after the notices'
    # opening, before the first component's. After them, what the build compiles in from the
    # sources it was given (utf8proc and Qt's German translations), and SQLite's note, which
    # scripts/windows-sqlite.sh writes beside its amalgamation.
    set(notices ${GRADUNG_WINDOWS_QT_PREFIX}/THIRD-PARTY-NOTICES.txt)
    set(sqlite_notice ${GRADUNG_WINDOWS_SQLITE_PREFIX}/NOTICE.txt)
    if(EXISTS ${notices})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${notices} ${sqlite_notice})
        file(READ ${notices} text)
        file(READ ${sqlite_notice} sqlite_text)
        string(REPLACE "qt6-base " "qt6-base=" apt_package "${GRADUNG_QT_SOURCE_PACKAGE}")
        string(CONCAT sources
            "Where the source is\n\n"
            "The program's source, with the build files that make gradung.exe of it and of Qt, is\n"
            "${GRADUNG_SOURCE_ARCHIVE}, published beside the zip and the installer at\n"
            "${GRADUNG_DOWNLOAD_URL}.\n"
            "Qt's source is Debian's source package ${GRADUNG_QT_SOURCE_PACKAGE} (on Debian 12:\n"
            "apt-get source ${apt_package}; Debian keeps every version at\n"
            "https://snapshot.debian.org/package/qt6-base/). It is built as a static Qt with\n"
            "the options that scripts/windows-qt.sh in the program's source lists (qt_options);\n"
            "that script builds it so, and the program's build links gradung.exe against it.\n\n")
        # The first component's rule is the first that follows a blank line (the title's does not).
        set(rule "==============================================================================\n")
        string(FIND "${text}" "\n\n${rule}" at)
        if(at EQUAL -1)
            string(APPEND text "\n${rule}${sources}")
        else()
            math(EXPR at "${at} + 2")
            string(SUBSTRING "${text}" 0 ${at} head)
            string(SUBSTRING "${text}" ${at} -1 tail)
            set(text "${head}${rule}${sources}${tail}")
        endif()
        if(GRADUNG_UTF8PROC_SOURCE_DIR AND GRADUNG_QT_TRANSLATIONS_SOURCE_DIR)
            gradung_debian_version(${GRADUNG_UTF8PROC_SOURCE_DIR} GRADUNG_UTF8PROC_DEBIAN_VERSION)
            string(REGEX REPLACE "-[^-]*$" "" GRADUNG_UTF8PROC_VERSION
                ${GRADUNG_UTF8PROC_DEBIAN_VERSION})
            file(READ ${GRADUNG_UTF8PROC_SOURCE_DIR}/LICENSE.md GRADUNG_UTF8PROC_LICENSE)
            gradung_debian_version(${GRADUNG_QT_TRANSLATIONS_SOURCE_DIR}
                GRADUNG_QT_TRANSLATIONS_DEBIAN_VERSION)
            string(REGEX REPLACE "-[^-]*$" "" GRADUNG_QT_TRANSLATIONS_VERSION
                ${GRADUNG_QT_TRANSLATIONS_DEBIAN_VERSION})
            file(READ ${GRADUNG_QT_TRANSLATIONS_SOURCE_DIR}/LICENSES/Qt-GPL-exception-1.0.txt
                GRADUNG_QT_GPL_EXCEPTION)
            configure_file(${GRADUNG_RES_DIR}/third-party-notices.txt.in
                ${GRADUNG_GENERATED_RES_DIR}/third-party-notices.txt @ONLY)
            file(READ ${GRADUNG_GENERATED_RES_DIR}/third-party-notices.txt program_notices)
            string(APPEND text "\n${program_notices}")
        endif()
        string(APPEND text "\n${sqlite_text}")
        string(REPLACE "\r\n" "\n" text "${text}")
        string(REPLACE "\n" "\r\n" text "${text}")
        file(WRITE ${GRADUNG_GENERATED_RES_DIR}/THIRD-PARTY-NOTICES.txt "${text}")
        install(FILES ${GRADUNG_GENERATED_RES_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION .)
    else()
        message(WARNING "No third-party notices beside the Qt for Windows ('${notices}'): the "
            "zip and the installer lack THIRD-PARTY-NOTICES.txt, which a static gradung.exe needs.")
    endif()
endif()
