#!/usr/bin/env bash
# The browser tests: builds the web version when needed (with its content set beside the page), then
# plays it in headless chromium (web/browser_test.js).
#   web/test.sh [--sizes 540x960,412x915] [--out DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
web/build.sh

# The DevTools client (ws) is Debian's node-ws.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
exec node web/browser_test.js "$@"
