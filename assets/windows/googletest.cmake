# Debian ships GoogleTest as source too (libgtest-dev): the Windows tests build
# it with the cross compiler; it names its targets as the installed one does.
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
