#!/usr/bin/env bash
# Runs every built fuzz target for a bounded time, starting from its seed corpus in
# fuzz/corpus/<name>/ (new inputs go to a temporary folder, so the corpus stays as committed).
#   fuzz/run.sh [SECONDS]    default 10 s per target; build first with the `fuzz` preset
set -euo pipefail
seconds="${1:-10}"
cd "$(dirname "$0")/.."
shopt -s nullglob
targets=(build/fuzz/fuzz/*_fuzz)
if ((${#targets[@]} == 0)); then
  echo "fuzz: no targets built (cmake --preset fuzz && cmake --build --preset fuzz)" >&2
  exit 1
fi
status=0
for exe in "${targets[@]}"; do
  name="$(basename "$exe")"
  name="${name%_fuzz}"
  work="$(mktemp -d)"
  echo "fuzz: $name for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$work" "fuzz/corpus/$name" \
      >"$work.log" 2>&1; then
    tail -40 "$work.log"
    echo "fuzz: $name FAILED (crash input in the log above)" >&2
    status=1
  fi
  rm -rf "$work" "$work.log"
done
exit "$status"
