#!/usr/bin/env bash
# Builds the C/C++ libraries the game links, from Debian's source packages, with Debian's emscripten,
# into a prefix outside the clone that later builds reuse. A library is rebuilt only when its source
# version or its recipe below changes.
#   web/libs.sh PREFIX_ROOT     (PREFIX_ROOT/prefix is the install prefix; src/ and build/ beside it)
set -euo pipefail
root="$1"
prefix="$root/prefix"
jobs="${ZR_JOBS:-$(nproc)}"
mkdir -p "$root/src" "$root/build" "$prefix/lib/pkgconfig" "$prefix/include"
# Only our prefix: the host's /usr/lib/pkgconfig describes libraries for another machine.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=""
# emmake and emcmake put this in front of the sysroot's own pkg-config folder.
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

log() { echo "web libs: $*" >&2; }

# fetch SOURCE: unpacks the Debian source package (patches applied) once, prints its folder.
fetch() {
  local pkg="$1" dir
  cd "$root/src"
  if ! ls "$pkg"_*.dsc >/dev/null 2>&1; then
    log "fetching the source of $pkg"
    apt-get source --download-only "$pkg" >/dev/null 2>&1 ||
      { echo "web libs: apt-get source $pkg failed (is there a deb-src entry?)" >&2; exit 1; }
  fi
  local dsc
  dsc="$(ls "$pkg"_*.dsc | sort -V | tail -1)"
  dir="$pkg-$(sed -n 's/^Version: \(.*\)/\1/p' "$dsc" | sed 's/^[0-9]*://; s/-[^-]*$//')"
  if [[ ! -d "$dir" ]]; then
    dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
  fi
  echo "$root/src/$dir"
}

# run_step NAME SOURCE: builds NAME with build_NAME unless its stamp matches version and recipe.
run_step() {
  local name="$1" pkg="$2" src stamp want
  src="$(fetch "$pkg")"
  want="$(basename "$src") $(declare -f "build_$name" | sha256sum | cut -c1-16)"
  stamp="$prefix/.built-$name"
  if [[ -f "$stamp" && "$(cat "$stamp")" == "$want" ]]; then
    return 0
  fi
  log "building $name from $(basename "$src")"
  local start=$SECONDS
  rm -rf "$root/build/$name"
  mkdir -p "$root/build/$name"
  # Not in an || list, so that set -e holds inside the recipe.
  local rc=0
  set +e
  (
    set -e
    cd "$root/build/$name"
    "build_$name" "$src"
  ) >"$root/build/$name.log" 2>&1
  rc=$?
  set -e
  if ((rc != 0)); then
    echo "web libs: $name failed; the log is $root/build/$name.log" >&2
    tail -30 "$root/build/$name.log" >&2
    exit 1
  fi
  echo "$want" >"$stamp"
  log "$name done in $((SECONDS - start)) s"
}

cmake_lib() {
  local src="$1"; shift
  emcmake cmake -S "$src" -B . -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build . -j "$jobs"
  cmake --install .
}

build_sdl2() {
  cmake_lib "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

build_box2d() {
  cmake_lib "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_freetype() {
  cmake_lib "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# SDL2_ttf and SDL2_mixer write a pkg-config file only for shared builds; ours are static.
write_pc() {
  local name="$1" version="$2" requires="$3" lib="$4"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name built for the browser
Version: $version
Requires: $requires
Libs: -L\${libdir} -l$lib
Cflags: -I\${includedir}/SDL2
PC
}

build_sdl2_ttf() {
  cmake_lib "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  write_pc SDL2_ttf 2.20.1 "sdl2 freetype2" SDL2_ttf
}

build_sdl2_mixer() {
  # The game's clips are WAV; every other decoder stays out of the download.
  cmake_lib "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OGG=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF
  write_pc SDL2_mixer 2.6.2 sdl2 SDL2_mixer
}

build_libmd() {
  cp -a "$1"/. .
  emconfigure ./configure --host=wasm32-unknown-none --disable-shared --enable-static --prefix="$prefix"
  emmake make -j "$jobs"
  emmake make install
}

# stb and imgui come with Debian's own Makefile (a patch of the source package); used as they are.
build_stb() {
  cp -a "$1"/. .
  # stb_dxt leans on an implicit memcpy, which emscripten's clang makes an error.
  local make_args=(CC=emcc AR=emar MULTIARCH=none PREFIX="$prefix" LIBDIR=lib
    "CFLAGS=-O2 -Wno-error=implicit-function-declaration")
  emmake make -j "$jobs" "${make_args[@]}" libstb.a stb.pc
  emmake make "${make_args[@]}" install-static install-header
}

build_imgui() {
  cp -a "$1"/. .
  # The core, the std::string helpers and the SDL2 platform backend; the game draws the lists itself.
  local make_args=(CC=emcc CXX=em++ AR=emar MULTIARCH=none PREFIX="$prefix" LIBDIR=lib VERSION=1.86
    "CXXFLAGS=-O2" "SRCS=imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp imgui_demo.cpp
    misc/cpp/imgui_stdlib.cpp backends/imgui_impl_sdl.cpp")
  emmake make -j "$jobs" "${make_args[@]}" libimgui.a imgui.pc
  emmake make "${make_args[@]}" install-static install-header
}

# The header-only libraries, as Debian installs them, copied so that no host header is on the path.
install_headers() {
  local want
  want="$(dpkg-query -W -f='${Version} ' nlohmann-json3-dev libtweeny-dev)"
  [[ -f "$prefix/.built-headers" && "$(cat "$prefix/.built-headers")" == "$want" ]] && return 0
  rm -rf "$prefix/include/nlohmann" "$prefix/include/tweeny" "$prefix/share/cmake/nlohmann_json"
  mkdir -p "$prefix/share/cmake"
  cp -a /usr/include/nlohmann /usr/include/tweeny "$prefix/include/"
  cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  echo "$want" >"$prefix/.built-headers"
}

install_headers
run_step sdl2 libsdl2
run_step box2d box2d
run_step freetype freetype
run_step sdl2_ttf libsdl2-ttf
run_step sdl2_mixer libsdl2-mixer
run_step libmd libmd
run_step stb libstb
run_step imgui imgui
