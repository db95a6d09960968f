# Run by CPack on the installed and stripped files before it packs them, as
# Debian's own package helpers treat theirs: the compilers' version notes
# (the .comment section) leave every program and library, and every
# directory is open to all, whatever umask CPack made it under.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  if(IS_SYMLINK "${entry}")
    continue()
  elseif(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    continue()
  endif()
  file(READ "${entry}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_TARV_OBJCOPY}" --remove-section=.comment "${entry}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
