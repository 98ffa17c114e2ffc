#!/usr/bin/env bash
# Makes `apt-get source` work: adds a deb-src entry for each Debian archive apt already uses (same
# address, suites and keys), then updates the lists once. Does nothing when source entries are there.
set -euo pipefail
if apt-get source --dry-run --download-only libmd >/dev/null 2>&1; then
  exit 0
fi
sudo=""
[[ "$(id -u)" -ne 0 ]] && sudo="sudo"
target=/etc/apt/sources.list.d/zududarirazev-deb-src.sources
entries=""
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
  # deb822: copy every stanza that serves binary packages, as a source stanza.
  entries="$(awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb/ {
      gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
    /etc/apt/sources.list.d/debian.sources)"
fi
if [[ -z "$entries" && -f /etc/apt/sources.list ]]; then
  target=/etc/apt/sources.list.d/zududarirazev-deb-src.list
  entries="$(sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list)"
fi
if [[ -z "$entries" ]]; then
  echo "deps: no Debian archive found in apt's sources to add a deb-src entry for" >&2
  exit 1
fi
echo "deps: adding Debian source entries ($target)"
printf '%s\n' "$entries" | $sudo tee "$target" >/dev/null
$sudo apt-get update
