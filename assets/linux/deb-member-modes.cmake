# Run by CPack on each .deb it has made: CPack gives the archive's members
# (debian-binary, control.tar.*, data.tar.*) the modes of the files it wrote
# them from, which follow the umask. They become 644, as dpkg-deb writes them.
set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/deb-member-mode")
file(WRITE "${mode_file}" "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" package_size)
  # An ar archive: an 8-byte signature, then each member as a 60-byte header
  # (its mode at byte 40, its size at byte 48) and its data, padded to even.
  set(header 8)
  while(header LESS package_size)
    math(EXPR size_at "${header} + 48")
    file(READ "${package}" size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${size}" size)
    math(EXPR mode_at "${header} + 40")
    execute_process(COMMAND dd "of=${package}" bs=1 seek=${mode_at} conv=notrunc status=none
                    INPUT_FILE "${mode_file}" COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
