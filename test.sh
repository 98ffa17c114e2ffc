#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite: the optimised build first,
# then the same suites under AddressSanitizer and UndefinedBehaviorSanitizer.
#   ./test.sh            everything
#   ./test.sh --quick    the optimised build only
# The full run also builds the fuzz targets with clang and runs each for a bounded time, and builds
# the browser version and plays it in headless chromium (web/test.sh). --quick leaves the browser
# out: its first build compiles the C/C++ libraries with emscripten (minutes), and a quick run is
# for checking a change to the game's own code.
set -euo pipefail
cd "$(dirname "$0")"
quick=0
[[ "${1:-}" == "--quick" ]] && quick=1

./deps/install.sh

cmake --preset default
cmake --build --preset default
ctest --preset default

if ((quick == 0)); then
  cmake --preset asan
  cmake --build --preset asan
  ctest --preset asan

  cmake --preset fuzz
  cmake --build --preset fuzz
  fuzz/run.sh 10

  web/test.sh
fi
