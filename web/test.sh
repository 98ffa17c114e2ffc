#!/usr/bin/env bash
# The browser tests: builds the web version when needed, then plays it in headless chromium.
#   web/test.sh [--sizes 540x960,412x915] [--out DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
web/build.sh

# A content server for the page, as a deployment would have beside it: the shipped assets packed by the
# desktop contentpack tool, and the developer-aids answer (none switched on).
if [[ ! -x build/default/tools/contentpack/contentpack ]]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target contentpack
fi
version="$(sed -n 's/^project(ZududaRirazev VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
site=build/web-test/site
address="$site/ZududaRirazev/$version/Google/Release"
rm -rf "$site"
build/default/tools/contentpack/contentpack --assets assets --out "$address" >/dev/null
mkdir -p "$address/Config"
echo '{"Release": {}}' >"$address/Config/RiroriRudivedOvudur.json"
# The browser build's floating-point from_chars/to_chars must read and write exactly as the desktop's
# standard library does (the save file holds such numbers).
check=build/web-test/charconv
mkdir -p "$check"
g++ -std=c++20 -O1 web/compat/float_charconv_check.cpp -o "$check/native"
NODE_PATH=/usr/share/nodejs em++ -std=c++20 -O1 -include web/compat/float_charconv.h \
  web/compat/float_charconv_check.cpp -o "$check/web.js"
"$check/native" >"$check/native.txt"
# (emscripten 3.1.6's loader fetches its .wasm with fetch() when node has one; node must read the file)
node --no-experimental-fetch "$check/web.js" >"$check/web.txt"
if diff -u "$check/native.txt" "$check/web.txt"; then
  echo "ok   floating-point text reads and writes as on the desktop ($(wc -l <"$check/native.txt") cases)"
else
  echo "FAIL floating-point text differs between the desktop and the browser build (diff above)"
  exit 1
fi

# The DevTools client (ws) is Debian's node-ws.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
exec node web/browser_test.js --content "$site" "$@"
