#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: in a window when there is a display,
# otherwise headless with the bot playing. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zududarirazev
game=build/release/src/zududarirazev
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
else
  exec "$game" --headless --autoplay --frames 3600 "$@"
fi
