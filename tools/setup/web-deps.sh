#!/usr/bin/env bash
# Builds the libraries of the browser version from Debian's source packages with emscripten, into a
# cache folder outside the tree keyed by their versions, and prints that folder (the prefix with
# include/ and lib/). A second call with the same versions only prints it.
#
# Emscripten's own ports download their sources while compiling, which a build machine must not
# need; Debian's sources are fetched with apt like the desktop's packages. As root the script adds
# a deb-src entry copied from the machine's Debian entry; otherwise it prints the commands to run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# zlib first: libzip, freetype and SDL2_image find it in the prefix.
packages=(zlib libzip freetype libsdl2 libsdl2-ttf libsdl2-image)
jobs="${ZS_WEB_JOBS:-3}"
export NODE_PATH=/usr/share/nodejs

say() { echo "web-deps: $*" >&2; }

have_sources() { [ -n "$(apt-cache showsrc zlib 2>/dev/null | grep "^Version:")" ]; }

add_source_entry() {
  local entry=/etc/apt/sources.list.d/zelto-sudoku-src.sources
  local list=/etc/apt/sources.list.d/zelto-sudoku-src.list
  local deb822=(/etc/apt/sources.list.d/*.sources)
  if [ -e "${deb822[0]}" ] && grep -q '^Types:.*\bdeb\b' "${deb822[@]}" 2>/dev/null; then
    if [ "$(id -u)" -ne 0 ]; then
      say "no deb-src entry. Add one copied from the Debian entry, then fetch the lists:"
      echo "  sed -E 's/^Types:.*/Types: deb-src/' ${deb822[*]} | sudo tee $entry" >&2
      echo "  sudo apt-get update" >&2
      exit 1
    fi
    sed -E 's/^Types:.*/Types: deb-src/' $(grep -l '^Types:.*\bdeb\b' "${deb822[@]}" | grep -v -F "$entry") >"$entry"
  elif [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    if [ "$(id -u)" -ne 0 ]; then
      say "no deb-src entry. Add one copied from the Debian entry, then fetch the lists:"
      echo "  grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | sudo tee $list" >&2
      echo "  sudo apt-get update" >&2
      exit 1
    fi
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$list"
  else
    say "no Debian sources entry to copy a deb-src entry from"
    exit 1
  fi
  say "added a deb-src entry; fetching the package lists"
  apt-get update -qq
}

source_version() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/{print $2}' | sort -V | tail -1
}

have_sources || add_source_entry

versions=""
for p in "${packages[@]}"; do
  v="$(source_version "$p")"
  [ -n "$v" ] || { say "no source package $p"; exit 1; }
  versions+="$p=$v "
done
# The recipe is part of the key: a changed flag rebuilds.
key="$( (echo "$versions"; emcc --version | head -1; cat "$0") | sha256sum | cut -c1-16)"
base="${XDG_CACHE_HOME:-$HOME/.cache}/zelto-sudoku"
cache="$base/web-deps/$key"
prefix="$cache/prefix"
if [ -f "$cache/done" ]; then
  echo "$prefix"
  exit 0
fi

say "building ${versions}into $cache"
rm -rf "$cache"
# The downloads are kept apart from the builds, so that a changed recipe fetches nothing.
mkdir -p "$cache/src" "$prefix" "$base/sources"
for p in "${packages[@]}"; do
  v="$(source_version "$p")"
  dsc="$(ls "$base/sources/${p}_${v#*:}.dsc" 2>/dev/null || true)"
  if [ -z "$dsc" ]; then
    (cd "$base/sources" && apt-get source -qq --download-only "$p=$v" 2>&1 | grep -v 'unsandboxed as root' >&2 || true)
    dsc="$base/sources/${p}_${v#*:}.dsc"
  fi
  [ -f "$dsc" ] || { say "could not fetch the source package $p $v"; exit 1; }
  (cd "$cache/src" && dpkg-source --no-check -x "$dsc" >/dev/null)
done
cd "$cache/src"

cmake_lib() {
  local dir="$1"; shift
  emcmake cmake -S "$dir" -B "$dir/web-build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="-Os" -DCMAKE_CXX_FLAGS="-Os" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/web-build.log" 2>&1 \
    || { tail -30 "$dir/web-build.log" >&2; exit 1; }
  cmake --build "$dir/web-build" -j "$jobs" >>"$dir/web-build.log" 2>&1 \
    || { tail -30 "$dir/web-build.log" >&2; exit 1; }
  cmake --install "$dir/web-build" >>"$dir/web-build.log" 2>&1
}
folder() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# CMake's type-size probe misreads emscripten's objects (off_t came out as 9 bytes): the sizes of
# wasm32 are given instead.
wasm32_type_sizes=()
for t in __INT8 __INT16 __INT32 __INT64; do wasm32_type_sizes+=("-DHAVE_${t}_LIBZIP=OFF"); done
for pair in INT8_T:1 UINT8_T:1 INT16_T:2 UINT16_T:2 INT32_T:4 UINT32_T:4 INT64_T:8 UINT64_T:8 \
            SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  wasm32_type_sizes+=("-DHAVE_${pair%:*}_LIBZIP=ON" "-D${pair%:*}_LIBZIP=${pair#*:}")
done
wasm32_type_sizes+=(-DHAVE_SIZEOF_OFF_T=ON -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_SIZE_T=ON -DSIZEOF_SIZE_T=4)

say "zlib"
# Its CMake list names Windows files that Debian's source leaves out; its own configure suffices.
(cd "$(folder zlib)" && emconfigure ./configure --static --prefix="$prefix" >web-build.log 2>&1 \
  && emmake make -j "$jobs" install >>web-build.log 2>&1) || { tail -30 "$(folder zlib)/web-build.log" >&2; exit 1; }
say "libzip"
cmake_lib "$(folder libzip)" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
  -DENABLE_GNUTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF \
  -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
  "${wasm32_type_sizes[@]}"
say "freetype"
cmake_lib "$(folder freetype)" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
say "SDL2"
# The game draws through SDL's OpenGL ES 2 renderer, which emscripten runs on WebGL; the desktop
# OpenGL one has no place in a browser.
cmake_lib "$(folder libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_OPENGLES=ON -DSDL_OPENGL=OFF
say "SDL2_ttf"
cmake_lib "$(folder libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
say "SDL2_image"
# PNG only, decoded by the library's built-in reader: no libpng to build.
cmake_lib "$(folder libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# The header-only JSON library is the desktop's own package.
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann "$prefix/include/"
rm -rf "$cache/src"
touch "$cache/done"
say "done"
echo "$prefix"
