# The shipped English texts, built into the framework library as the texts of last resort, and the
# names of the shipped language files (content/shipped_texts.hpp). Both are made from
# assets/local/Localizations when the build runs, so the program never holds a copy kept by hand.
set(ZS_LANGUAGE_FOLDER ${CMAKE_SOURCE_DIR}/assets/local/Localizations)
file(GLOB ZS_LANGUAGE_FILES CONFIGURE_DEPENDS ${ZS_LANGUAGE_FOLDER}/*.json)
set(ZS_SHIPPED_TEXTS ${CMAKE_BINARY_DIR}/generated/src/shipped_texts.cpp)
string(REPLACE ";" "\\;" language_arg "${ZS_LANGUAGE_FILES}")
add_custom_command(OUTPUT ${ZS_SHIPPED_TEXTS}
  COMMAND ${CMAKE_COMMAND} "-DENGLISH=${ZS_LANGUAGE_FOLDER}/English.json" "-DLANGUAGES=${language_arg}"
          "-DOUT=${ZS_SHIPPED_TEXTS}" -P ${CMAKE_SOURCE_DIR}/cmake/embed_texts.cmake
  DEPENDS ${ZS_LANGUAGE_FILES} ${CMAKE_SOURCE_DIR}/cmake/embed_texts.cmake
  COMMENT "Building the shipped English texts into the program")
target_sources(zs_framework PRIVATE ${ZS_SHIPPED_TEXTS})
