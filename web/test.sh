#!/usr/bin/env bash
# The browser tests: builds the web version when needed, packs a content set to serve beside it, then
# plays it in headless chromium (web/browser_test.js).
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
# The DevTools client (ws) is Debian's node-ws.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
exec node web/browser_test.js --content "$site" "$@"
