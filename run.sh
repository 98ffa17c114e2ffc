#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: in a window when there is a display,
# otherwise headless with the bot playing. Extra arguments go to the game.
#   ./run.sh --web [PORT]   builds the browser version if needed and serves it on 127.0.0.1 (default 8080)
set -euo pipefail
cd "$(dirname "$0")"
if [[ "${1:-}" == "--web" ]]; then
  web/build.sh
  exec node web/serve.js build/web "${2:-8080}"
fi
./deps/install.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zududarirazev
game=build/release/src/zududarirazev
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
else
  exec "$game" --headless --autoplay --frames 3600 "$@"
fi
