# Content pipeline: draws the pictures, synthesises the sounds, copies the fonts, and lays out
# the built-in resources and the two bundles in the build tree. See docs/assets.md.
#
#   <build>/builtin/                                   built-in resources (+ Fonts/)
#   <build>/StreamingAssets/Android/local.assetbundle  assets/local/
#   <build>/StreamingAssets/Android/data.assetbundle   assets/data/ + generated pictures and sounds
find_package(ZLIB REQUIRED)
find_program(ZS_LAME lame REQUIRED)
find_program(ZS_ZIP zip REQUIRED)

set(ZS_ASSETS ${CMAKE_SOURCE_DIR}/assets)
set(ZS_GENERATED ${CMAKE_BINARY_DIR}/generated)
set(ZS_STREAMING ${CMAKE_BINARY_DIR}/StreamingAssets/Android)
# Tools built with the sanitizers still run here; font libraries keep a few caches to the end.
set(ZS_TOOL_ENV ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)

# --- The generators -------------------------------------------------------------------------
file(GLOB ZS_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/*.cpp)
add_executable(zs_art ${ZS_ART_SOURCES})
target_include_directories(zs_art PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zs_art PRIVATE PkgConfig::SDL2 ZLIB::ZLIB)

file(GLOB ZS_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sound/*.cpp)
add_executable(zs_sound ${ZS_SOUND_SOURCES})
target_include_directories(zs_sound PRIVATE ${CMAKE_SOURCE_DIR})

# --- Fonts from Debian's packages, each with its licence --------------------------------------
set(ZS_FONT_FILES
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
  /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf
  /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
set(ZS_FONT_PACKAGES fonts-noto-core fonts-droid-fallback fonts-material-design-icons-iconfont)
set(ZS_FONT_DIR ${ZS_GENERATED}/builtin/Fonts)
set(font_outputs "")
set(font_commands "")
foreach(font ${ZS_FONT_FILES})
  get_filename_component(name ${font} NAME)
  list(APPEND font_outputs ${ZS_FONT_DIR}/${name})
  list(APPEND font_commands COMMAND ${CMAKE_COMMAND} -E copy ${font} ${ZS_FONT_DIR}/${name})
endforeach()
set(licence_files "")
foreach(package ${ZS_FONT_PACKAGES})
  list(APPEND licence_files /usr/share/doc/${package}/copyright)
  list(APPEND font_outputs ${ZS_FONT_DIR}/${package}.copyright.txt)
  list(APPEND font_commands COMMAND ${CMAKE_COMMAND} -E copy
       /usr/share/doc/${package}/copyright ${ZS_FONT_DIR}/${package}.copyright.txt)
endforeach()
add_custom_command(OUTPUT ${font_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZS_FONT_DIR}
  ${font_commands}
  DEPENDS ${ZS_FONT_FILES} ${licence_files}
  COMMENT "Copying the fonts and their licences")

# --- Pictures and sounds ----------------------------------------------------------------------
# One stamp per generator: each run writes all of its files, so nothing can get out of step.
add_custom_command(OUTPUT ${ZS_GENERATED}/art.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZS_GENERATED}/art
  COMMAND ${ZS_TOOL_ENV} $<TARGET_FILE:zs_art> ${ZS_GENERATED}/art
          /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  COMMAND ${CMAKE_COMMAND} -E touch ${ZS_GENERATED}/art.stamp
  DEPENDS zs_art /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  COMMENT "Drawing the pictures")

set(ZS_SOUND_OUT ${ZS_GENERATED}/sound/data/Music)
# --nores and a fixed bit rate keep the encoding stable; the encoder tag lets decoders drop
# the encoder's start-up delay, so the click is heard at once.
set(ZS_LAME_FLAGS --quiet --noreplaygain -q 2)
add_custom_command(OUTPUT ${ZS_GENERATED}/sound.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZS_GENERATED}/sound
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZS_SOUND_OUT}
  COMMAND ${ZS_TOOL_ENV} $<TARGET_FILE:zs_sound> ${ZS_GENERATED}/sound/button.wav ${ZS_GENERATED}/sound/victory.wav
  COMMAND ${ZS_LAME} ${ZS_LAME_FLAGS} -m m -b 96 ${ZS_GENERATED}/sound/button.wav ${ZS_SOUND_OUT}/Button.mp3
  COMMAND ${ZS_LAME} ${ZS_LAME_FLAGS} -m j -b 160 ${ZS_GENERATED}/sound/victory.wav ${ZS_SOUND_OUT}/Victory.mp3
  COMMAND ${CMAKE_COMMAND} -E touch ${ZS_GENERATED}/sound.stamp
  DEPENDS zs_sound
  COMMENT "Synthesising the sounds")

# --- Built-in resources -----------------------------------------------------------------------
# The palette is needed by the loading screen, before any bundle is open: a copy goes built-in.
set(ZS_BUILTIN_PALETTE ${ZS_GENERATED}/builtin/Platform/Android/ThemeConfig.asset)
add_custom_command(OUTPUT ${ZS_BUILTIN_PALETTE}
  COMMAND ${CMAKE_COMMAND} -E copy ${ZS_ASSETS}/local/Platform/Android/ThemeConfig.asset ${ZS_BUILTIN_PALETTE}
  DEPENDS ${ZS_ASSETS}/local/Platform/Android/ThemeConfig.asset
  COMMENT "Copying the palette into the built-in resources")
file(GLOB_RECURSE ZS_BUILTIN_SOURCES CONFIGURE_DEPENDS ${ZS_ASSETS}/builtin/*)
string(REPLACE ";" "\n" listing "${ZS_BUILTIN_SOURCES}")
file(CONFIGURE OUTPUT ${ZS_GENERATED}/inputs/builtin.txt CONTENT "${listing}\n" @ONLY)
list(APPEND ZS_BUILTIN_SOURCES ${ZS_GENERATED}/inputs/builtin.txt)
add_custom_command(OUTPUT ${ZS_GENERATED}/builtin.stamp
  COMMAND ${CMAKE_COMMAND} "-DOUT=${CMAKE_BINARY_DIR}/builtin"
          "-DSOURCES=${ZS_ASSETS}/builtin\;${ZS_GENERATED}/art/builtin\;${ZS_GENERATED}/builtin"
          -P ${ZS_ASSETS}/cmake/stage.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${ZS_GENERATED}/builtin.stamp
  DEPENDS ${ZS_BUILTIN_SOURCES} ${ZS_GENERATED}/art.stamp ${font_outputs} ${ZS_BUILTIN_PALETTE}
          ${ZS_ASSETS}/cmake/stage.cmake
  COMMENT "Laying out the built-in resources")

# --- The bundles ------------------------------------------------------------------------------
function(zs_bundle name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPENDS" ${ARGN})
  set(inputs "")
  foreach(dir ${B_SOURCES})
    if(dir MATCHES "^${ZS_ASSETS}/")
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*)
      list(APPEND inputs ${found})
    endif()
  endforeach()
  # The list of inputs, rewritten only when it changes: removing a source file then repacks
  # the bundle too, not only adding or editing one.
  string(REPLACE ";" "\n" listing "${inputs}")
  file(CONFIGURE OUTPUT ${ZS_GENERATED}/inputs/${name}.txt CONTENT "${listing}\n" @ONLY)
  list(APPEND inputs ${ZS_GENERATED}/inputs/${name}.txt)
  string(REPLACE ";" "\\;" source_arg "${B_SOURCES}")
  add_custom_command(OUTPUT ${ZS_STREAMING}/${name}
    COMMAND ${CMAKE_COMMAND} "-DBUNDLE=${ZS_STREAMING}/${name}" "-DSTAGE=${ZS_GENERATED}/stage/${name}"
            "-DSOURCES=${source_arg}" -P ${ZS_ASSETS}/cmake/pack_bundle.cmake
    DEPENDS ${inputs} ${B_DEPENDS} ${ZS_ASSETS}/cmake/pack_bundle.cmake ${ZS_ASSETS}/cmake/stage.cmake
    COMMENT "Packing ${name}")
endfunction()

zs_bundle(local.assetbundle SOURCES ${ZS_ASSETS}/local)
zs_bundle(data.assetbundle
  SOURCES ${ZS_ASSETS}/data ${ZS_GENERATED}/art/data ${ZS_GENERATED}/sound/data
  DEPENDS ${ZS_GENERATED}/art.stamp ${ZS_GENERATED}/sound.stamp)

add_custom_target(zs_content ALL DEPENDS
  ${ZS_GENERATED}/builtin.stamp ${ZS_STREAMING}/local.assetbundle ${ZS_STREAMING}/data.assetbundle)
