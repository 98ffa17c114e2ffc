#!/usr/bin/env bash
# Packs the game's assets (at /assets) and the fonts the game draws with (at /fonts) into one
# preloaded file for the browser: OUT/zududarirazev.data and its loader OUT/zududarirazev.data.js.
# Repacks only when an asset or a font is newer than the pack.
#   web/pack.sh OUT
set -euo pipefail
cd "$(dirname "$0")/.."
out="$1"
# Latin and Cyrillic, and Chinese; the same files fontconfig finds on the desktop (fonts-dejavu-core,
# fonts-wqy-microhei). DejaVu's bold stays out: the game picks the first file that covers a language.
fonts=(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
for f in "${fonts[@]}"; do
  [[ -f "$f" ]] || { echo "web: font $f is missing (deps/apt.txt installs it)" >&2; exit 1; }
done
data="$out/zududarirazev.data"
if [[ -f "$data" && -f "$data.js" ]] && [[ -z "$(find assets "${fonts[@]}" web/pack.sh -newer "$data" -print -quit)" ]]; then
  exit 0
fi
args=(--preload "assets@/assets")
for f in "${fonts[@]}"; do args+=("$f@/fonts/$(basename "$f")"); done
# (its reminder about -sFORCE_FILESYSTEM is answered in web/build.sh's link flags)
python3 /usr/share/emscripten/tools/file_packager.py "$data.tmp" "${args[@]}" --js-output="$data.js.tmp" 2>&1 |
  { grep -v 'FORCE_FILESYSTEM' || true; } >&2
# The loader names the file it fetches after the name it was made with.
sed -i 's/zududarirazev\.data\.tmp/zududarirazev.data/g' "$data.js.tmp"
mv "$data.tmp" "$data"
mv "$data.js.tmp" "$data.js"
