#!/usr/bin/env bash
# Builds the game for the browser into build/web/: index.html, zududarirazev.js and .wasm, and the packed
# assets and fonts (zududarirazev.data with its loader). Installs what it needs, builds the C/C++
# libraries from Debian's source packages once into a cache outside the clone, then the game.
#   web/build.sh
# ZR_WEB_CACHE overrides the library cache (default ~/.cache/zududarirazev-web); ZR_JOBS the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"
cache="${ZR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zududarirazev-web}"
prefix="$cache/prefix"
out="$repo/build/web"
work="$repo/build/web-cmake"
jobs="${ZR_JOBS:-$(nproc)}"

./deps/install.sh deps/apt.txt deps/web.txt
./deps/sources.sh

# Debian's emscripten finds acorn and its friends in Debian's folder of node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export ZR_JOBS="$jobs"
web/libs.sh "$cache"

export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=""
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
# Exceptions on: emscripten's default turns every throw into an abort, and the game catches what
# nlohmann-json and the standard library throw on bad input. The heap grows with the content.
# SDL2 built from source (not emscripten's port) needs the JavaScript helpers the port would pull in,
# named in web/sdl-library-funcs.json (a file: the names start with '$', which the shell would eat).
# float_charconv.h supplies the floating-point from_chars/to_chars this emscripten's libc++ lacks.
config=(-DCMAKE_BUILD_TYPE=Release -DZR_WEB=ON -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF -DZR_BUILD_FUZZ=OFF
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
  "-DCMAKE_CXX_FLAGS=-fexceptions -include $repo/web/compat/float_charconv.h"
  "-DCMAKE_EXE_LINKER_FLAGS=-fexceptions -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 $(
  )-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@$repo/web/sdl-library-funcs.json")
# Configure again when these settings change, not on every build.
stamp="$(printf '%s\n' "${config[@]}" | sha256sum | cut -c1-16)"
if [[ ! -f "$work/build.ninja" || "$(cat "$work/.zr-config" 2>/dev/null)" != "$stamp" ]]; then
  emcmake cmake -S . -B "$work" -G Ninja "${config[@]}"
  echo "$stamp" >"$work/.zr-config"
fi
cmake --build "$work" -j "$jobs" --target zududarirazev

mkdir -p "$out"
cp "$work/src/zududarirazev.js" "$work/src/zududarirazev.wasm" "$out/"
web/pack.sh "$out"
cp web/index.html "$out/index.html"
echo "web: built $out ($(du -sh "$out" | cut -f1)); ./run.sh --web serves it"
