#!/bin/sh
# The installed game, as a user gets it: `cmake --install` into a temporary prefix, the game started
# headless from there (it must take its content from that prefix, not from the build tree), a
# screenshot taken; the menu entry and the metainfo validated when their checkers are installed.
# Usage: install-check.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/zs-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in games/zelto-sudoku share/applications/com.zelto.sudoku.desktop share/metainfo/com.zelto.sudoku.metainfo.xml \
         share/icons/hicolor/512x512/apps/com.zelto.sudoku.png share/icons/hicolor/48x48/apps/com.zelto.sudoku.png \
         share/man/man6/zelto-sudoku.6.gz share/doc/zelto-sudoku/copyright \
         share/zelto-sudoku/StreamingAssets/Android/local.assetbundle share/zelto-sudoku/builtin/Fonts/NotoSans-Regular.ttf; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
log=$prefix/run.log
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$prefix/games/zelto-sudoku" --headless --data-dir "$prefix/data" \
  --out "$prefix/shot.png" >"$log" 2>&1 || { cat "$log"; echo "the installed game failed"; exit 1; }
grep -q "content from $prefix/share/zelto-sudoku/StreamingAssets and $prefix/share/zelto-sudoku/builtin" "$log" ||
  { cat "$log"; echo "the installed game did not read its content from its prefix"; exit 1; }
[ "$(wc -c <"$prefix/shot.png")" -gt 10000 ] || { echo "the installed game's screenshot is empty"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/com.zelto.sudoku.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.zelto.sudoku.metainfo.xml" >"$prefix/as.log" 2>&1 ||
    { cat "$prefix/as.log"; exit 1; }
fi
echo "installed into a temporary prefix, started from there, screenshot taken"
