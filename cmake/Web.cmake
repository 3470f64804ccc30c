# The browser version, compiled with emscripten (docs/web.md). Included by the top CMakeLists
# instead of the desktop's configuration.
#
#   ZS_WEB_DEPS     the prefix of the libraries built by tools/setup/web-deps.sh
#   ZS_WEB_CONTENT  a desktop build folder holding builtin/ and StreamingAssets/ (the content is
#                   made by host tools, so the desktop build makes it)
#
# Output in <build>/site/: the page, the manifest, the service worker, the icons, the code
# (zelto-sudoku.js, .wasm) and the packed content (zelto-sudoku.data).
set(ZS_WEB_DEPS "" CACHE PATH "prefix of the web libraries (tools/setup/web-deps.sh)")
set(ZS_WEB_CONTENT "" CACHE PATH "desktop build folder with builtin/ and StreamingAssets/")
if(NOT EXISTS "${ZS_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "ZS_WEB_DEPS must name the prefix made by tools/setup/web-deps.sh")
endif()
if(NOT EXISTS "${ZS_WEB_CONTENT}/builtin")
  message(FATAL_ERROR "ZS_WEB_CONTENT must name a desktop build folder whose content is built")
endif()

# The desktop's compiler gates the warnings; emscripten's older clang would only add its own
# (unused lambda captures and private fields of the desktop-only members) to the build's output.
add_compile_options(-Wno-error -w -fexceptions)
# Exceptions are caught where the desktop catches them (record parsing, guarded jobs).
add_link_options(-fexceptions)

add_library(zs_web_libs INTERFACE)
target_include_directories(zs_web_libs SYSTEM INTERFACE ${ZS_WEB_DEPS}/include ${ZS_WEB_DEPS}/include/SDL2
                           ${ZS_WEB_DEPS}/include/freetype2)
target_link_libraries(zs_web_libs INTERFACE
  ${ZS_WEB_DEPS}/lib/libSDL2_ttf.a ${ZS_WEB_DEPS}/lib/libSDL2_image.a ${ZS_WEB_DEPS}/lib/libfreetype.a
  ${ZS_WEB_DEPS}/lib/libzip.a ${ZS_WEB_DEPS}/lib/libz.a ${ZS_WEB_DEPS}/lib/libSDL2.a)

include(cmake/Layers.cmake)

# Desktop services that a browser replaces with its own (platform/web/): the SQLite store and
# its file lock, ICU, libcurl, libnotify, the mixer, worker threads, the window loop and signals.
set(ZS_DESKTOP_ONLY
  platform/store/sqlite_store.cpp platform/store/file_lock.cpp platform/store/write_behind_store.cpp
  platform/store/private_copy.cpp platform/device/culture.cpp
  platform/http/curl_library.cpp platform/http/http_client.cpp platform/http/fetch.cpp
  platform/notify/desktop_notifier.cpp platform/pool/thread_pool.cpp platform/core/late_library.cpp
  platform/audio/audio.cpp platform/audio/mixer_session.cpp platform/audio/mixer_library.cpp
  platform/launch/app_runner.cpp platform/window/window_loop.cpp platform/frame/hangup_signal.cpp
  platform/launch/store_opening.cpp platform/launch/start_failure.cpp platform/device/system_address_opener.cpp platform/device/motion_preference.cpp
  platform/render/pictures_ahead.cpp
  services/notifications/reminder_watcher.cpp)

# The folders of each layer come from cmake/layers.txt, as on the desktop.
zs_layer(zs_puzzle    DEPS zs_web_libs)
zs_layer(zs_model     DEPS zs_puzzle)
zs_layer(zs_platform  EXCLUDE ${ZS_DESKTOP_ONLY} DEPS zs_web_libs)
zs_layer(zs_framework EXCLUDE ${ZS_DESKTOP_ONLY} DEPS zs_model zs_platform)
include(cmake/ShippedTexts.cmake)
zs_layer(zs_game      DEPS zs_framework)
target_compile_definitions(zs_platform_defs INTERFACE
  ZS_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZS_BINARY_DIR="${CMAKE_BINARY_DIR}"
  ZS_VERSION="${PROJECT_VERSION}")

# The site: the page and its parts, then the game beside them.
set(ZS_SITE ${CMAKE_BINARY_DIR}/site)
set(ZS_WEB_LATE_FONT DroidSansFallbackFull.ttf)
# The desktop's main: RunApp never returns in a browser, the page keeps the game running.
file(GLOB ZS_WEB_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
add_executable(zelto-sudoku ${ZS_WEB_APP_SOURCES})
target_link_libraries(zelto-sudoku PRIVATE zs_game)
set_target_properties(zelto-sudoku PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ZS_SITE})
set(ZS_WEB_JS ${CMAKE_SOURCE_DIR}/platform/web/browser.js)
set(web_js_flags "")
foreach(js ${ZS_WEB_JS})
  list(APPEND web_js_flags "SHELL:--js-library ${js}")
endforeach()
# The memory starts small and grows as the game needs (a browser never gives it back): about
# 28 MB by the end of a game, 4 MB more with the CJK font.
target_link_options(zelto-sudoku PRIVATE
  -O2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16777216 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sMIN_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1 -lidbfs.js
  ${web_js_flags}
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/pre.js"
  "SHELL:--preload-file ${ZS_WEB_CONTENT}/builtin@/builtin"
  "SHELL:--preload-file ${ZS_WEB_CONTENT}/StreamingAssets@/StreamingAssets"
  "SHELL:--exclude-file *.copyright.txt"
  # A file of the site of its own, fetched when text first needs it (platform/web/late_cjk_font.hpp).
  "SHELL:--exclude-file *${ZS_WEB_LATE_FONT}")
set_property(TARGET zelto-sudoku APPEND PROPERTY LINK_DEPENDS ${ZS_WEB_JS} ${CMAKE_SOURCE_DIR}/platform/web/pre.js)

include(${CMAKE_SOURCE_DIR}/packaging/web/site.cmake)
