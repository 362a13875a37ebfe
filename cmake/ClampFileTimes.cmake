# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack between staging the files and packing them (CPACK_PRE_BUILD_SCRIPTS): where the
# environment names a SOURCE_DATE_EPOCH, every staged file and folder gets that time, so that a
# package that keeps the files' own times (the NSIS installer) is the same whenever and wherever
# it is made. Else the times stay as the build left them.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH}
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY} ${entries} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not set the staged files' times to SOURCE_DATE_EPOCH")
endif()
