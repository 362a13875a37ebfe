# Runs at install time (from cmake_install.cmake): writes the desktop entry with Path= set to the
# folder of the installed word list and installs it to share/applications.
# Variables: GRADUNG_DESKTOP_TEMPLATE, GRADUNG_DESKTOP_FILE, GRADUNG_DATA_DIR (absolute, or
# relative to the install prefix).
cmake_path(ABSOLUTE_PATH GRADUNG_DATA_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
    OUTPUT_VARIABLE data_dir)
cmake_path(APPEND data_dir "gradung" OUTPUT_VARIABLE GRADUNG_DATA_FOLDER)
cmake_path(APPEND data_dir "applications" OUTPUT_VARIABLE applications_dir)

configure_file("${GRADUNG_DESKTOP_TEMPLATE}" "${GRADUNG_DESKTOP_FILE}" @ONLY)
file(INSTALL DESTINATION "${applications_dir}" TYPE FILE FILES "${GRADUNG_DESKTOP_FILE}")
