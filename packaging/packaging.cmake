# Installing like a Linux program, and the Debian package. See README.md ("Installing").
#
#   cmake --install build --prefix DIR     the game, its content, menu entry, icons, metainfo, manual
#   cd build && cpack -G DEB               zelto-sudoku_<version>_<arch>.deb
#
# The installed game finds its content in <prefix>/share/zelto-sudoku (platform/fs/locations.hpp).
include(GNUInstallDirs)
set(ZS_APP_ID com.zelto.sudoku)
set(ZS_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(ZS_PACKAGING_OUT ${CMAKE_BINARY_DIR}/generated/packaging)

configure_file(${ZS_PACKAGING}/${ZS_APP_ID}.metainfo.xml ${ZS_PACKAGING_OUT}/${ZS_APP_ID}.metainfo.xml @ONLY)
configure_file(${ZS_PACKAGING}/zelto-sudoku.6 ${ZS_PACKAGING_OUT}/zelto-sudoku.6 @ONLY)
# The version has no Debian revision, so the package is a native one: its changelog is changelog.gz.
configure_file(${ZS_PACKAGING}/changelog.Debian ${ZS_PACKAGING_OUT}/changelog @ONLY)
# Debian compresses manuals and changelogs without a time stamp (-n), so the package is reproducible.
add_custom_command(OUTPUT ${ZS_PACKAGING_OUT}/zelto-sudoku.6.gz ${ZS_PACKAGING_OUT}/changelog.gz
  COMMAND gzip -9nkf zelto-sudoku.6 changelog
  WORKING_DIRECTORY ${ZS_PACKAGING_OUT}
  DEPENDS ${ZS_PACKAGING_OUT}/zelto-sudoku.6 ${ZS_PACKAGING_OUT}/changelog
  COMMENT "Compressing the manual and the changelog")
add_custom_target(zs_packaging ALL DEPENDS ${ZS_PACKAGING_OUT}/zelto-sudoku.6.gz ${ZS_PACKAGING_OUT}/changelog.gz)

set(ZS_SHARE ${CMAKE_INSTALL_DATADIR}/zelto-sudoku)
# Games live in <prefix>/games, as Debian's policy asks; the menu entry names the installed path,
# so it starts the game from any prefix, on the PATH or not.
set(ZS_GAMES_DIR games)
install(TARGETS zelto-sudoku RUNTIME DESTINATION ${ZS_GAMES_DIR} COMPONENT game)
# The fonts are copies of Debian's font packages: the Debian package depends on those instead (the
# game falls back to Debian's font folders); a plain install keeps its own copies.
install(DIRECTORY ${CMAKE_BINARY_DIR}/StreamingAssets DESTINATION ${ZS_SHARE} COMPONENT game)
install(DIRECTORY ${CMAKE_BINARY_DIR}/builtin DESTINATION ${ZS_SHARE} COMPONENT game PATTERN Fonts EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/builtin/Fonts DESTINATION ${ZS_SHARE}/builtin COMPONENT fonts)
install(DIRECTORY ${CMAKE_BINARY_DIR}/generated/art/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)
install(CODE "
  set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(READ \"${ZS_PACKAGING}/${ZS_APP_ID}.desktop\" entry)
  string(REPLACE \"Exec=zelto-sudoku\" \"Exec=\${CMAKE_INSTALL_PREFIX}/${ZS_GAMES_DIR}/zelto-sudoku\" entry \"\${entry}\")
  file(WRITE \"\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/${ZS_APP_ID}.desktop\" \"\${entry}\")
  message(STATUS \"Installing: \${prefix}/${CMAKE_INSTALL_DATADIR}/applications/${ZS_APP_ID}.desktop\")
" COMPONENT game)
install(FILES ${ZS_PACKAGING_OUT}/${ZS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${ZS_PACKAGING_OUT}/zelto-sudoku.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${ZS_PACKAGING}/copyright ${ZS_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelto-sudoku COMPONENT game)

# --- The Debian package ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelto-sudoku)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zelto <support@zelto.example>")
set(CPACK_PACKAGE_VENDOR "Zelto")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku game with a daily challenge")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A calm, clean Sudoku game: five difficulties from a 6x6 board for beginners
to expert boards, a new daily challenge with its calendar, notes, undo, hints,
statistics and three themes. It plays with the mouse, a touch screen or the
keyboard alone, and plays puzzles pasted from the clipboard.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelto.example/sudoku")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies are the Debian library packages the game links, as dpkg-shlibdeps finds them,
# and the two it opens at their first use (sound, downloads), which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6), libcurl4 (>= 7.88), fonts-noto-core, fonts-droid-fallback, fonts-material-design-icons-iconfont")
# One package of the game component: everything but the font copies.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# The install check of the test suite: install into a temporary prefix, start from there, picture.
add_test(NAME Install.TheInstalledGameStartsFromItsPrefix
         COMMAND sh ${CMAKE_SOURCE_DIR}/tools/dev/install-check.sh ${CMAKE_BINARY_DIR})
