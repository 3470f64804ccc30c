#!/usr/bin/env bash
# Builds the browser version into build-web/site/ (installing what is missing first) and prints
# that folder. The content comes from the desktop build in build/ (its tools make it).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
tools/setup/ensure-deps.sh
tools/setup/ensure-web-deps.sh
# emcc's optimiser needs Debian's JavaScript modules.
export NODE_PATH=/usr/share/nodejs
jobs="${ZS_WEB_JOBS:-$(nproc)}"
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zs_content -j "$jobs" >/dev/null
deps="$(ZS_WEB_JOBS="$jobs" tools/setup/web-deps.sh)"
if [ ! -f build-web/build.ninja ] || ! grep -q "ZS_WEB_DEPS:PATH=$deps\$" build-web/CMakeCache.txt; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE=-O2 -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
    -DZS_WEB_DEPS="$deps" -DZS_WEB_CONTENT="$PWD/build" >/dev/null
fi
cmake --build build-web -j "$jobs" >&2
echo "$PWD/build-web/site"
