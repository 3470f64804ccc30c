# Mirrors the contents of several folders into one, later folders winning on equal names.
# cmake -DOUT=<dir> -DSOURCES=<dir;dir...> -P stage.cmake   (a missing source folder is skipped)
# Names that start with a dot (.gitkeep and the like) stay behind.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
foreach(src ${SOURCES})
  if(IS_DIRECTORY "${src}")
    file(COPY "${src}/" DESTINATION "${OUT}" PATTERN ".*" EXCLUDE)
  endif()
endforeach()
