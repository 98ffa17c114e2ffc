#!/usr/bin/env bash
# Builds the game for the browser into build/web/: index.html, zududarirazev.js and .wasm, the packed
# assets and fonts (zududarirazev.data with its loader), and beside them the content server's files,
# where the game looks by default (its page's folder). Installs what it needs, builds the C/C++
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
# The heap grows with the content; the packed data is loaded by its own loader script, so the file
# system must be linked in. (Exceptions and the backends' own link flags come from the CMake files.)
config=(-DCMAKE_BUILD_TYPE=Release -DZR_WEB=ON -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF -DZR_BUILD_FUZZ=OFF
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
  "-DCMAKE_EXE_LINKER_FLAGS=-sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1")
# Configure afresh when these settings change (no stale cache entry survives), not on every build.
stamp="$(printf '%s\n' "${config[@]}" | sha256sum | cut -c1-16)"
if [[ ! -f "$work/build.ninja" || "$(cat "$work/.zr-config" 2>/dev/null)" != "$stamp" ]]; then
  emcmake cmake --fresh -S . -B "$work" -G Ninja "${config[@]}"
  echo "$stamp" >"$work/.zr-config"
fi
cmake --build "$work" -j "$jobs" --target zududarirazev

mkdir -p "$out"
cp "$work/src/zududarirazev.js" "$work/src/zududarirazev.wasm" "$out/"
web/pack.sh "$out"
cp web/index.html "$out/index.html"

# The content server's files, as a deployment serves them beside the page: the shipped assets packed
# by the desktop contentpack tool at the path the game asks for, and the developer-aids answer (none
# switched on). Packed again when an asset or the tool changed.
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target contentpack >/dev/null
pack=build/default/tools/contentpack/contentpack
version="$(sed -n 's/^project(ZududaRirazev VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
content="$out/ZududaRirazev/$version/Google/Release"
packed="$out/.content-packed"
if [[ ! -f "$packed" || ! -d "$content" || -n "$(find assets "$pack" -newer "$packed" -print -quit)" ]]; then
  rm -rf "$out/ZududaRirazev"
  "$pack" --assets assets --out "$content" >/dev/null
  mkdir -p "$content/Config"
  echo '{"Release": {}}' >"$content/Config/RiroriRudivedOvudur.json"
  touch "$packed"
fi
echo "web: built $out ($(du -sh "$out" | cut -f1)); ./run.sh --web serves it"
