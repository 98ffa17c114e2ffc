#!/usr/bin/env bash
# Runs every benchmark and the process measurements, then writes bench/RESULTS.md.
#
#   bench/run.sh [--build-dir DIR] [--jobs N] [--repetitions N] [--memory-levels N] [--keep DIR]
#                [--window-seconds S] [--no-window]
#
# Configures a Release build with the benchmarks (only when DIR has none yet), builds the game and
# every bench/*_bench.cpp program, runs each with JSON output into a temporary folder, measures the
# headless executable (bench/tools/measure_game.py) and turns it all into the table
# (bench/tools/write_results.py). bench/window_bench then measures the game in a window under Xvfb
# (S seconds a run, 16 by default; --no-window leaves it out), and bench/web_bench the browser build
# when build/web exists (web/build.sh). --keep DIR copies the raw JSON there.
# Defaults: build/bench-release (or $ZR_BENCH_BUILD_DIR), 4 jobs, 5 repetitions (medians are
# reported), 50 levels for memory.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZR_BENCH_BUILD_DIR:-$root/build/bench-release}"
jobs=4
repetitions=5
memory_levels=50
keep=""
window_seconds=16
window=1

while [[ $# -gt 0 ]]; do
    case "$1" in
        --build-dir) build="$(realpath -m "$2")"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --repetitions) repetitions="$2"; shift 2 ;;
        --memory-levels) memory_levels="$2"; shift 2 ;;
        --keep) keep="$(realpath -m "$2")"; shift 2 ;;
        --window-seconds) window_seconds="$2"; shift 2 ;;
        --no-window) window=0; shift ;;
        -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
        *) echo "bench/run.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
for n in "$jobs" "$repetitions" "$memory_levels"; do
    [[ "$n" =~ ^[1-9][0-9]*$ ]] && continue
    echo "bench/run.sh: --jobs, --repetitions and --memory-levels take a positive number" >&2
    exit 2
done
if ! [[ "$window_seconds" =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
    echo "bench/run.sh: --window-seconds takes a number of seconds" >&2
    exit 2
fi

if ! grep -qs '^ZR_BUILD_BENCH:BOOL=ON' "$build/CMakeCache.txt" ||
    ! grep -qs '^CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt"; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZR_BUILD_BENCH=ON -DZR_BUILD_TESTS=OFF
fi

benches=()
for src in "$root"/bench/*_bench.cpp; do
    benches+=("$(basename "$src" .cpp)")
done
cmake --build "$build" --target zududarirazev "${benches[@]}" sdl_sprites present_counter -j"$jobs"

results="$(mktemp -d "${TMPDIR:-/tmp}/zr-bench-XXXXXX")"
trap 'rm -rf "$results"' EXIT

for name in "${benches[@]}"; do
    echo "== $name" >&2
    # The game's log goes to stderr; stdout carries only the JSON.
    "$build/bench/$name" --benchmark_format=json --benchmark_repetitions="$repetitions" \
        >"$results/$name.json" 2>"$results/$name.log" || {
        echo "bench/run.sh: $name failed, see below" >&2
        tail -20 "$results/$name.log" >&2
    }
done

echo "== process measurements" >&2
python3 "$root/bench/tools/measure_game.py" --exe "$build/src/zududarirazev" --out "$results/process.json" \
    --memory-levels "$memory_levels"
if [[ "$window" == 1 ]]; then
    echo "== window (Xvfb)" >&2
    "$root/bench/window_bench" --build-dir "$build" --seconds "$window_seconds" --out "$results/window.json" >&2 ||
        echo "bench/run.sh: window_bench failed; RESULTS.md leaves the window out" >&2
fi
if [[ -f "$root/build/web/index.html" ]]; then
    echo "== browser (build/web, headless chromium)" >&2
    "$root/bench/web_bench" --build-dir "$build" --out "$results/web.json" >&2 ||
        echo "bench/run.sh: web_bench failed; RESULTS.md leaves the browser out" >&2
fi
python3 "$root/bench/tools/write_results.py" --results "$results" --out "$root/bench/RESULTS.md"

if [[ -n "$keep" ]]; then
    mkdir -p "$keep"
    cp "$results"/*.json "$keep"/
fi
echo "wrote $root/bench/RESULTS.md" >&2
