# The libraries of the architectural layers, made from the one order of the source folders,
# cmake/layers.txt (its header says how it reads).
#
# zs_read_layers(FILE) - reads the list: ZS_LAYER_UNITS (every folder, bottom to top) and
#                        ZS_LAYER_LIBRARIES (the library of each, at the same place); including
#                        this file reads cmake/layers.txt
# zs_layer(NAME [EXCLUDE d-or-file...] DEPS t...) - one library of every .cpp whose unit (the
#                        longest folder of the list its path starts with) belongs to NAME, less the
#                        folders and files excluded (paths from the source folder: a platform's own
#                        files). A layer with no sources yet is an interface library, so the tree
#                        builds from day one. Every layer carries ${NAME}_defs for definitions that
#                        its dependants should see too.
function(zs_read_layers file)
  file(STRINGS ${file} lines REGEX "^[a-z]")
  set(units "")
  set(libraries "")
  foreach(line ${lines})
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX REPLACE "[ \t]+" ";" words "${line}")
    list(FILTER words EXCLUDE REGEX "^$")
    list(POP_FRONT words layer library)
    foreach(unit ${words})
      list(APPEND units ${unit})
      list(APPEND libraries ${library})
    endforeach()
  endforeach()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  set(ZS_LAYER_UNITS ${units} PARENT_SCOPE)
  set(ZS_LAYER_LIBRARIES ${libraries} PARENT_SCOPE)
endfunction()

# The library of the unit that `path` (relative to the source folder) belongs to, in `out`.
function(zs_library_of path out)
  set(best "")
  set(best_length 0)
  list(LENGTH ZS_LAYER_UNITS count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET ZS_LAYER_UNITS ${i} unit)
    string(LENGTH "${unit}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${unit}/" AND length GREATER best_length)
      list(GET ZS_LAYER_LIBRARIES ${i} best)
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

function(zs_layer name)
  cmake_parse_arguments(L "" "" "EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  list(LENGTH ZS_LAYER_UNITS count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET ZS_LAYER_LIBRARIES ${i} library)
    if(library STREQUAL name)
      list(GET ZS_LAYER_UNITS ${i} unit)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${unit}/*.cpp)
      foreach(file ${found})
        zs_library_of(${file} owner)
        if(owner STREQUAL name)
          list(APPEND sources ${CMAKE_SOURCE_DIR}/${file})
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES sources)
  foreach(excluded ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${excluded}(/|$)")
  endforeach()
  add_library(${name}_defs INTERFACE)
  target_include_directories(${name}_defs INTERFACE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name}_defs INTERFACE ${L_DEPS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${name}_defs)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_defs)
  endif()
endfunction()

zs_read_layers(${CMAKE_SOURCE_DIR}/cmake/layers.txt)
