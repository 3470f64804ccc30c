# Packs folders into one zip bundle, reproducibly: names sorted, every entry stamped with one
# fixed time, no owner or extra attributes, so the same sources always give the same bytes.
# cmake -DBUNDLE=<file.assetbundle> -DSTAGE=<scratch dir> -DSOURCES=<dir;dir...> -P pack_bundle.cmake
set(OUT "${STAGE}")
include(${CMAKE_CURRENT_LIST_DIR}/stage.cmake)

file(GLOB_RECURSE names LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT names)
set(listing "")
foreach(n ${names})
  string(APPEND listing "${n}\n")
endforeach()
file(WRITE "${STAGE}.list" "${listing}")

if(names)
  execute_process(COMMAND touch -h -d "2026-01-01 00:00:00 UTC" ${names}
                  WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE touched)
  if(NOT touched EQUAL 0)
    message(FATAL_ERROR "cannot set the entry times in ${STAGE}")
  endif()
endif()

get_filename_component(bundle_dir "${BUNDLE}" DIRECTORY)
file(MAKE_DIRECTORY "${bundle_dir}")
set(partial "${BUNDLE}.partial")
file(REMOVE "${partial}")
if(NOT names)
  # Nothing authored yet: an empty archive (only its end record) is still a valid bundle.
  execute_process(COMMAND printf "PK\\005\\006\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0"
                  OUTPUT_FILE "${BUNDLE}")
  return()
endif()
# -X: no extra attributes; -D: no folder entries; TZ fixes how the time is written.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X -D -9 "${partial}" -@
                WORKING_DIRECTORY "${STAGE}" INPUT_FILE "${STAGE}.list" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0 OR NOT EXISTS "${partial}")
  message(FATAL_ERROR "zip failed (${zipped}) for ${BUNDLE}")
endif()
file(RENAME "${partial}" "${BUNDLE}")
