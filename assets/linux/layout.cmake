# Where an install puts the game, relative to its prefix. The launcher finds
# everything from its own place, so any prefix works and an installed tree
# can be moved; that needs relative directories.
include(GNUInstallDirs)
foreach(dir BINDIR LIBEXECDIR DATADIR MANDIR DOCDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${dir} must be relative to the prefix")
  endif()
endforeach()

set(TARV_PROGRAM_DIR "${CMAKE_INSTALL_LIBEXECDIR}/tarv")
set(TARV_SHARE_DIR "${CMAKE_INSTALL_DATADIR}/tarv")
# Debian keeps games' commands in /usr/games; a player's own prefix keeps bin.
set(TARV_PACKAGE_PREFIX /usr)
set(TARV_PACKAGE_COMMAND_DIR games)

# One launcher serves both commands, so both lie equally deep in their prefix.
file(RELATIVE_PATH TARV_BIN_TO_PREFIX "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix")
file(RELATIVE_PATH package_bin_to_prefix "/prefix/${TARV_PACKAGE_COMMAND_DIR}" "/prefix")
if(NOT TARV_BIN_TO_PREFIX STREQUAL package_bin_to_prefix)
  message(FATAL_ERROR "CMAKE_INSTALL_BINDIR (${CMAKE_INSTALL_BINDIR}) must lie as deep in the "
                      "prefix as the package's ${TARV_PACKAGE_COMMAND_DIR}: one launcher serves both")
endif()
