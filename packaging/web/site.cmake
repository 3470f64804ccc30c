# The site around the game (see cmake/Web.cmake): the page, the manifest, the icons and the
# service worker, whose cache name is a digest of the game's files, so each new build replaces
# the offline copy.
find_program(ZS_MAGICK convert REQUIRED)
set(ZS_WEB_PAGE ${CMAKE_SOURCE_DIR}/packaging/web)
set(ZS_ICON ${ZS_WEB_CONTENT}/generated/art/icons/hicolor/512x512/apps/com.zelto.sudoku.png)
add_custom_command(OUTPUT ${ZS_SITE}/icons/icon-192.png ${ZS_SITE}/icons/icon-512.png ${ZS_SITE}/icons/icon-maskable-512.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZS_SITE}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${ZS_ICON} ${ZS_SITE}/icons/icon-512.png
  COMMAND ${ZS_MAGICK} ${ZS_ICON} -resize 192x192 -strip ${ZS_SITE}/icons/icon-192.png
  # A maskable icon keeps its picture inside the middle 80%, the circle every launcher keeps.
  COMMAND ${ZS_MAGICK} ${ZS_ICON} -resize 400x400 -background white -gravity center -extent 512x512 -strip
          ${ZS_SITE}/icons/icon-maskable-512.png
  DEPENDS ${ZS_ICON}
  COMMENT "Making the web app's icons")
add_custom_target(zs_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${ZS_WEB_PAGE}/index.html ${ZS_WEB_PAGE}/manifest.webmanifest ${ZS_SITE}/
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZS_SITE}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${ZS_WEB_CONTENT}/builtin/Fonts/${ZS_WEB_LATE_FONT} ${ZS_SITE}/fonts/
  COMMAND ${CMAKE_COMMAND} -DSITE=${ZS_SITE} -DTEMPLATE=${ZS_WEB_PAGE}/sw.js.in -DLATE_FONT=fonts/${ZS_WEB_LATE_FONT}
          -P ${ZS_WEB_PAGE}/service_worker.cmake
  DEPENDS zelto-sudoku ${ZS_SITE}/icons/icon-192.png ${ZS_WEB_PAGE}/index.html ${ZS_WEB_PAGE}/manifest.webmanifest
          ${ZS_WEB_PAGE}/sw.js.in ${ZS_WEB_PAGE}/service_worker.cmake
  COMMENT "Laying out the site")
