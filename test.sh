#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite: the optimised build first,
# then the same suites under AddressSanitizer and UndefinedBehaviorSanitizer.
#   ./test.sh            everything
#   ./test.sh --quick    the optimised build only
# The full run also builds the fuzz targets with clang and runs each for a bounded time. The browser
# tests run apart (web/test.sh): headless chromium's software GPU loses the page's WebGL context
# often enough on a loaded machine that they are not yet steady enough for every run.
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
fi
