# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P script: compiles the Windows .rc into a .res with windres, lists the .res back as
# resource script and checks the icon group MAINICON (a square image of 32 bits for each size of
# ICON_SIZES), the manifest and the version block (the version, the display name as description
# and product name, the publisher, a copyright line), and that every resource is filed under the
# language the version block names.
# Variables: WINDRES, RC_FILE, INCLUDE_DIRS (separated by |), OUTPUT, VERSION, DISPLAY_NAME,
# COMPANY, ICON_SIZES (separated by blanks, ascending).

# windres lists the sizes of an icon group as octal escapes.
function(octal_to_decimal digits out)
    set(value 0)
    string(LENGTH "${digits}" length)
    math(EXPR last "${length} - 1")
    foreach(i RANGE ${last})
        string(SUBSTRING "${digits}" ${i} 1 digit)
        math(EXPR value "${value} * 8 + ${digit}")
    endforeach()
    set(${out} ${value} PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" include_dirs "${INCLUDE_DIRS}")
set(include_flags)
foreach(dir IN LISTS include_dirs)
    list(APPEND include_flags "--include-dir=${dir}")
endforeach()

execute_process(
    COMMAND ${WINDRES} ${include_flags} --input=${RC_FILE} --output-format=res --output=${OUTPUT}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${RC_FILE}:\n${errors}")
endif()

execute_process(
    COMMAND ${WINDRES} --input=${OUTPUT} --input-format=res --output-format=rc
    RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not read back ${OUTPUT}:\n${errors}")
endif()

set(failures)

# The group lists one line per image: "width height colours pad" as octal escapes, planes, bits.
string(REGEX MATCH "\"MAINICON\" 14 /\\* RT_GROUP_ICON \\*/[^\n]*\nBEGIN\n[^\n]*\n[^\n]*\n(([^\n]*\n)*)END"
    group "${listing}")
if(NOT group)
    list(APPEND failures "no icon group MAINICON")
else()
    string(REGEX MATCHALL "\"\\\\[0-7]+\\\\[0-7]+\\\\000\\\\000\", 1, [0-9]+" images "${CMAKE_MATCH_1}")
    set(found)
    foreach(image IN LISTS images)
        string(REGEX MATCH "\"\\\\([0-7]+)\\\\([0-7]+)\\\\000\\\\000\", 1, ([0-9]+)" _ "${image}")
        set(bits ${CMAKE_MATCH_3})
        octal_to_decimal(${CMAKE_MATCH_1} width)
        octal_to_decimal(${CMAKE_MATCH_2} height)
        # A width of 0 in an icon directory stands for 256.
        if(width EQUAL 0)
            set(width 256)
        endif()
        if(height EQUAL 0)
            set(height 256)
        endif()
        if(NOT width EQUAL height)
            list(APPEND failures "MAINICON has a ${width}x${height} image that is not square")
        endif()
        if(NOT bits EQUAL 32)
            list(APPEND failures "MAINICON's ${width}x${height} image has ${bits} bits per pixel, not 32")
        endif()
        list(APPEND found ${width})
    endforeach()
    list(SORT found COMPARE NATURAL)
    list(JOIN found " " found)
    if(NOT found STREQUAL ICON_SIZES)
        list(APPEND failures "MAINICON holds the sizes ${found} instead of ${ICON_SIZES}")
    endif()
endif()

if(NOT listing MATCHES "\n1 24 /\\* RT_MANIFEST \\*/")
    list(APPEND failures "no manifest (resource 1 of type RT_MANIFEST)")
endif()

# The version block's texts, as windres lists them.
foreach(value IN ITEMS "ProductVersion=${VERSION}" "FileDescription=${DISPLAY_NAME}"
        "ProductName=${DISPLAY_NAME}" "CompanyName=${COMPANY}")
    string(REGEX MATCH "^([^=]*)=(.*)$" _ "${value}")
    string(FIND "${listing}" "VALUE \"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\"" found_at)
    if(found_at EQUAL -1)
        list(APPEND failures "the version block does not give ${CMAKE_MATCH_1} as \"${CMAKE_MATCH_2}\"")
    endif()
endforeach()
# Patterns the listing must match: "Copyright © <year> <holder>" (windres lists the © as an octal
# escape of a wide string), and German (0407) in Unicode as the block's language.
foreach(check IN ITEMS
        "VALUE \"LegalCopyright\", L?\"Copyright (\\\\251|©) [0-9][0-9][0-9][0-9][-0-9, ]* [^\"]|LegalCopyright is no copyright line (Copyright © year holder)"
        "VALUE \"Translation\", 0x407, 1200|Translation is not German (0x407) in Unicode")
    string(FIND "${check}" "|" bar REVERSE)
    string(SUBSTRING "${check}" 0 ${bar} pattern)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${check}" ${bar} -1 failure)
    if(NOT listing MATCHES "${pattern}")
        list(APPEND failures "the version block's ${failure}")
    endif()
endforeach()
# Every resource filed under the block's language: windres lists a resource's language before it
# wherever it changes.
string(REGEX MATCHALL "\nLANGUAGE [0-9]+, [0-9]+" languages "${listing}")
list(REMOVE_DUPLICATES languages)
if(NOT languages STREQUAL "\nLANGUAGE 7, 1")
    string(REPLACE "\n" "" languages "${languages}")
    list(APPEND failures "the resources are filed under '${languages}', not German (LANGUAGE 7, 1) alone")
endif()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Windows resource ${RC_FILE}:\n  ${text}")
endif()
message(STATUS "Windows resource ${RC_FILE}: MAINICON ${found}, manifest, version ${VERSION}, "
    "\"${DISPLAY_NAME}\"")
