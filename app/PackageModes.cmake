# Run by CPack on the folder it has installed the package's files into, just
# before it packs them (CPACK_PRE_BUILD_SCRIPTS).
#
# CMake 3.25 makes the folders it installs into with the mode of
# CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS, but through mkdir, which the
# umask still trims: built with umask 077, every folder of the package would
# be 0700 and the installed program unreadable for everyone but root. The
# files have their modes from install(... PERMISSIONS ...) already; the
# folders, including the usr/ CPack makes itself, are set to 0755 here.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(folders)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    list(APPEND folders "${entry}")
  endif()
endforeach()
if(folders)
  file(CHMOD ${folders} DIRECTORY_PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
