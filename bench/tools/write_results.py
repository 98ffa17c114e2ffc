#!/usr/bin/env python3
"""Turns one benchmark run into bench/RESULTS.md.

  write_results.py --results DIR --out bench/RESULTS.md

DIR holds one Google Benchmark JSON file per benchmark program (<name>.json, written with
--benchmark_format=json) and process.json from measure_game.py. With repetitions the median
aggregate is used, otherwise the single run. Only the standard library is needed.
"""
import argparse
import datetime
import json
import os
import platform
import subprocess
from pathlib import Path

# Share of growth between the first and last quarter of the RSS samples still called flat.
FLAT_GROWTH = 0.10
# Per-cell time may vary this much across board sizes (caches, set-up) and still be linear.
LINEAR_SPREAD = 2.0
# "Hundreds of shots per second".
SHOTS_PER_S = 500.0


def load_benchmarks(folder):
    """run name -> the benchmark entry (median aggregate when there are repetitions), with the
    fastest repetition as best_us."""
    runs = {}
    best = {}
    for path in sorted(folder.glob("*_bench.json")):
        try:
            data = json.loads(path.read_text())
        except json.JSONDecodeError:
            continue  # the program failed part way; its rows show as not measured
        entries = data.get("benchmarks", [])
        has_median = any(e.get("aggregate_name") == "median" for e in entries)
        for e in entries:
            if e.get("run_type") == "iteration" and not e.get("error_occurred"):
                best[e["run_name"]] = min(best.get(e["run_name"], float("inf")), micros(e))
            if e.get("error_occurred"):
                runs[e["run_name"]] = e
                continue
            if has_median and e.get("aggregate_name") != "median":
                continue
            if not has_median and e.get("run_type") != "iteration":
                continue  # the complexity fits
            runs[e["run_name"]] = e
    for name, us in best.items():
        if name in runs:
            runs[name] = dict(runs[name], best_us=us)
    return runs


def micros(entry):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[entry.get("time_unit", "ns")]
    return entry["real_time"] * scale


def fmt_time(us):
    if us >= 1000:
        return f"{us / 1000:.2f} ms"
    if us >= 1:
        return f"{us:.2f} µs"
    return f"{us * 1000:.0f} ns"


def cells(rows):
    """Pieces on a full board: 11 in even rows, 10 in odd ones."""
    return sum(11 - (r & 1) for r in range(rows))


def verdict(ok):
    return "pass" if ok else "**FAIL**"


def machine():
    model = "unknown"
    try:
        for line in Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    try:
        load = " ".join(Path("/proc/loadavg").read_text().split()[:3])
    except OSError:
        load = "unknown"
    return model, os.cpu_count(), load


def commit(root):
    """The checked-out commit, marked when the working tree has changes on top of it."""
    def git(*args):
        return subprocess.run(["git", "-C", str(root), *args], capture_output=True, text=True,
                              check=True).stdout.strip()

    try:
        head = git("rev-parse", "--short", "HEAD")
        return head + (" with uncommitted changes" if git("status", "--porcelain", "--untracked-files=no") else "")
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def budget_rows(runs, proc):
    rows = []

    def timed(name, what, budget_us, budget_text):
        e = runs.get(name)
        if e is None or e.get("error_occurred"):
            rows.append((what, budget_text, "not measured" if e is None else e.get("error_message", "error"),
                         "**FAIL**"))
            return
        rows.append((what, budget_text, fmt_time(micros(e)), verdict(micros(e) < budget_us)))

    timed("BM_FrameInPlay", "One frame of game logic, 20-row board, aim held (gameplay_bench)", 1000, "< 1 ms")
    timed("BM_AimRecompute", "Aim recompute: rays, bounces, cell, highlight, dots (gameplay_bench)", 50, "< 50 µs")

    resolution = resolution_table(runs)
    slower = [r for r in resolution if r["ratio"] is not None and r["ratio"] <= 1.0]
    missing = [r for r in resolution if r["ratio"] is None]
    differ = [r for r in resolution if r["same"] is False]
    worst = min((r["ratio"] for r in resolution if r["ratio"] is not None), default=None)
    rows.append(("Shot resolution vs list-scanning reference, every case and size (board_bench)",
                 "faster on every size, same result",
                 f"{len(resolution) - len(slower) - len(missing)}/{len(resolution)} faster, worst ratio "
                 + (f"{worst:.1f}×" if worst else "n/a") + f", {len(differ)} results differ",
                 verdict(bool(resolution) and not slower and not missing and not differ)))
    linear = linearity(runs)
    bad = [l for l in linear if l["spread"] > LINEAR_SPREAD]
    rows.append(("Shot resolution on large boards: time per cell across 40–1000 rows, whole-board cases (board_bench)",
                 f"linear (per-cell spread ≤ {LINEAR_SPREAD:.0f}×)",
                 ", ".join(f"{l['case']} {l['spread']:.2f}×" for l in linear) or "not measured",
                 verdict(bool(linear) and not bad)))

    shots = proc.get("shots", {})
    if shots.get("shots"):
        rows.append((f"Headless bot, {shots['levels']} levels: shot events / wall time (start-up included)",
                     f"hundreds/s (≥ {SHOTS_PER_S:.0f})",
                     f"{shots['shots_per_s']:.0f} shots/s ({shots['shots']} shots in {shots['wall_s']:.2f} s)",
                     verdict(shots["shots_per_s"] >= SHOTS_PER_S)))
    else:
        rows.append(("Headless bot shots per second", "hundreds/s", "not measured", "**FAIL**"))
    par = proc.get("parallel_shots", {})
    if par.get("shots"):
        rows.append((f"Headless bots, {par['processes']} processes at once as tools/balance runs them "
                     f"({par['levels']} levels each): shot events / wall time",
                     f"hundreds/s (≥ {SHOTS_PER_S:.0f})",
                     f"{par['shots_per_s']:.0f} shots/s ({par['shots']} shots in {par['wall_s']:.2f} s)",
                     verdict(par["shots_per_s"] >= SHOTS_PER_S and not any(par["exits"]))))

    start = proc.get("startup", {})
    if start.get("complete"):
        s = start["shot"]
        rows.append(("Process start to first interactive frame (headless, first shot accepted)", "< 1 s",
                     f"median {s['median_s'] * 1000:.0f} ms, worst {s['worst_s'] * 1000:.0f} ms "
                     f"({start['complete']} runs)", verdict(s["worst_s"] < 1.0)))
    else:
        rows.append(("Process start to first interactive frame", "< 1 s", "not measured", "**FAIL**"))

    mem = proc.get("memory", {})
    if mem.get("growth") is not None:
        rows.append((f"Peak memory, {mem['levels']}-level autoplay run (max RSS of the child)", "—",
                     f"{mem['max_rss_kib'] / 1024:.1f} MiB", "—"))
        rows.append((f"Memory flat over {mem['levels']} levels: VmRSS, first vs last quarter of "
                     f"{mem['samples']} samples", f"flat (growth ≤ {FLAT_GROWTH:.0%})",
                     f"{mem['first_quarter_kib'] / 1024:.1f} → {mem['last_quarter_kib'] / 1024:.1f} MiB "
                     f"({mem['growth']:+.1%})", verdict(mem["growth"] <= FLAT_GROWTH)))
    else:
        rows.append(("Memory over a long autoplay run", "flat", "not measured (too few samples)", "**FAIL**"))
    rows += window_budget_rows(proc.get("window"))
    return rows, resolution, linear


def window_budget_rows(win):
    """The window budgets, from bench/window_bench's figures (medians of its runs)."""
    if not win:
        return [("In a window (bench/window_bench)", "see DESIGN.md section 8", "not measured", "—")]
    cases, ratios = win["cases"], win["ratios"]
    rows = []
    fb = cases.get("fb")
    idle = cases["idle"]
    if fb:
        rows.append(("Idle game screen (level 1) in a window: CPU, vs Frozen Bubble 2 side by side",
                     "≤ Frozen Bubble's", f"{idle['cores']:.3f} vs {fb['cores']:.3f} cores "
                     f"({ratios['idle_cpu_vs_fb']:.2f}×)", verdict(ratios["idle_cpu_vs_fb"] <= 1.0)))
    else:
        rows.append(("Idle game screen (level 1) in a window: CPU", "≤ Frozen Bubble's",
                     f"{idle['cores']:.3f} cores (frozen-bubble not installed)", "—"))
    play = cases["play"]
    ms = play["ms_per_frame"]
    rows.append(("Full board (level 60) played by the bot in a window: CPU per presented frame", "≤ 5 ms",
                 "—" if ms is None else f"{ms:.1f} ms ({play['fps']:.0f} frames/s)",
                 verdict(ms is not None and ms <= 5.0)))
    r = ratios.get("play_cpu_vs_minimal")
    rows.append(("Full board played, CPU vs the minimal SDL2 program (425 sprites at 60 frames/s)", "≤ 2×",
                 "—" if r is None else f"{play['cores']:.3f} vs {cases['minimal']['cores']:.3f} cores ({r:.2f}×)",
                 verdict(r is not None and r <= 2.0)))
    if fb:
        peak = max(cases[c]["peak_rss_mib"] for c in ("idle", "full", "play"))
        rows.append(("Peak RSS in a window (worst of the three cases) vs Frozen Bubble 2", "≤ 1.1×",
                     f"{peak:.0f} vs {fb['peak_rss_mib']:.0f} MiB ({ratios['peak_rss_vs_fb']:.2f}×)",
                     verdict(ratios["peak_rss_vs_fb"] <= 1.1)))
    long_run = win.get("long_play")
    if long_run:
        rows.append((f"Peak RSS playing in a window, {win['seconds']:g} s vs {win['long_seconds']:g} s", "flat",
                     f"{play['peak_rss_mib']:.0f} → {long_run['peak_rss_mib']:.0f} MiB",
                     verdict(long_run["peak_rss_mib"] <= play["peak_rss_mib"] * (1 + FLAT_GROWTH))))
    return rows


def window_table(win):
    names = {"idle": "ours, level 1, idle", "full": "ours, level 60, idle", "play": "ours, level 60, --autoplay",
             "fb": "Frozen Bubble 2 `--no-sound --solo`", "minimal": "minimal SDL2 program (bench/tools/sdl_sprites)"}

    def f(v, spec):
        return "—" if v is None else format(v, spec)

    return table(["case", "CPU (cores, after warm-up)", "CPU per presented frame", "frames presented / s",
                  "frames presented (whole run)", "peak RSS", "X server CPU (cores)"],
                 [(names.get(n, n), f(c["cores"], ".3f"), f(c["ms_per_frame"], ".2f") + " ms",
                   f(c["fps"], ".1f"), f(c["presented"], ".0f"), f(c["peak_rss_mib"], ".0f") + " MiB",
                   f(c["xserver_cores"], ".3f")) for n, c in win["cases"].items()])


def resolution_table(runs):
    table = []
    for name, ours in runs.items():
        parts = name.split("/")
        if len(parts) != 4 or parts[2] != "Ours":
            continue
        ref = runs.get("/".join([parts[0], parts[1], "Reference", parts[3]]))
        counter = "group" if parts[0] == "GetDisappearMatchers" else "falling"
        row = {"case": f"{parts[0]}/{parts[1]}", "rows": int(parts[3]), "ours": micros(ours),
               "best": ours.get("best_us", micros(ours)), "ref": micros(ref) if ref else None, "ratio": None,
               "same": None, "found": ours.get(counter)}
        if ref and not ref.get("error_occurred"):
            row["ratio"] = row["ref"] / row["ours"]
            row["same"] = ours.get(counter) == ref.get(counter)
        table.append(row)
    table.sort(key=lambda r: (r["case"], r["rows"]))
    return table


def whole_board(rows):
    """Cases whose work covers the board: the falling check always walks every held piece; a group
    search only when the group is the board. A search that stops at a small group costs the same
    on any board, so time per cell says nothing about it."""
    return all(r["case"].startswith("GetFallingBubbles") or r["found"] == cells(r["rows"]) for r in rows)


def linearity(runs):
    by_case = {}
    for r in resolution_table(runs):
        if r["rows"] >= 40:  # the smallest boards are mostly set-up
            by_case.setdefault(r["case"], []).append(r)
    result = []
    for case, rows in sorted(by_case.items()):
        if len(rows) > 1 and whole_board(rows):
            # Other work on the machine only ever adds time, so the fastest repetition is the one
            # that shows the algorithm; the medians stay in the table.
            per_cell = [r["best"] / cells(r["rows"]) for r in rows]
            result.append({"case": case, "spread": max(per_cell) / min(per_cell)})
    return result


def info_rows(runs):
    rows = []
    for name, what in [("BM_FrameWithTweens/500", "Engine frame, 500 objects on yoyo tweens (engine_bench)"),
                       ("BM_RaycastAgainstCircles/200", "One aim ray against 200 circles (engine_bench)"),
                       ("BM_SoftwareFrameOfAFullBoard", "Offscreen software frame of a full board (render_bench)")]:
        if name in runs and not runs[name].get("error_occurred"):
            rows.append((what, fmt_time(micros(runs[name]))))
    for fast, ref, what in [
            ("BM_RendererOnABoardFrame/1/540/0", "BM_RendererOnABoardFrame/0/540/0",
             "Full-board frame at 540×960 drawn whole: scanline vs reference software renderer (render_bench)"),
            ("BM_RendererOnABoardFrame/1/540/1", "BM_RendererOnABoardFrame/0/540/1",
             "The same by the regions a played frame changed: scanline vs reference (render_bench)"),
            ("BM_RendererOnABoardFrame/1/1080/0", "BM_RendererOnABoardFrame/0/1080/0",
             "Full-board frame at 1080×1920 drawn whole: scanline vs reference (render_bench)")]:
        if all(n in runs and not runs[n].get("error_occurred") for n in (fast, ref)):
            rows.append((what, f"{fmt_time(micros(runs[fast]))} vs {fmt_time(micros(runs[ref]))}"))
    window = runs.get("BM_WindowFrameOfAFullBoard")
    if window and not window.get("error_occurred"):
        rows.append(("A window's frame bookkeeping on a full board, nothing drawn (render_bench)",
                     fmt_time(micros(window))))
    shot = runs.get("BM_FullShot")
    if shot and not shot.get("error_occurred"):
        rows.append(("Whole shot in process, release to ready launcher (gameplay_bench)",
                     f"{fmt_time(micros(shot))}, {shot.get('shots_per_s', 0):.0f} shots/s, "
                     f"{shot.get('frames_per_shot', 0):.0f} frames/shot"))
    return rows


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "|".join("---" for _ in header) + "|"]
    lines += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(lines)


def fmt_bytes(n):
    return f"{n / 1024 / 1024:.2f} MiB" if n >= 1024 * 1024 else f"{n / 1024:.0f} KiB"


def web_section(web):
    """The browser build's figures (bench/web_bench) as the lines of a RESULTS.md section."""
    dl, br, desk = web["download"], web["browser"], web["desktop"]
    has_brotli = "brotli" in dl["total"]
    header = ["file", "as built", "gzip -9"] + (["brotli -q 11"] if has_brotli else [])
    rows = [(name, fmt_bytes(e["bytes"]), fmt_bytes(e["gzip"])) + ((fmt_bytes(e["brotli"]),) if has_brotli else ())
            for name, e in dl["files"].items()]
    t = dl["total"]
    rows.append(("**total**", fmt_bytes(t["bytes"]), fmt_bytes(t["gzip"])) +
                ((fmt_bytes(t["brotli"]),) if has_brotli else ()))
    frame = br["frame"]
    starts = ", ".join(f"{ms / 1000:.2f}" for ms in br["start_ms"])
    ms = lambda v: f"{v:.2f} ms" if v is not None else "—"
    cost = [("browser (headless chromium, software GL)", ms(frame["game_ms_per_frame"]),
             ms(frame["browser_cpu_ms_per_frame"]), f"{frame['browser_cpu_cores']:.3f}", f"{frame['fps']:.1f}"),
            ("desktop window (SDL2, Xvfb, drawn in memory)", "—", ms(desk["ms_per_frame"]), f"{desk['cores']:.3f}",
             f"{desk['fps']:.1f}")]
    return ["## In the browser", "",
            f"`bench/web_bench` on `build/web` (`web/build.sh`), headless Debian chromium with SwiftShader, "
            f"page size {web['size']}" +
            (f"; {web['when']}, commit {web['commit']}, {web['machine']}, load average after the run "
             f"{web['load_after']}" if "when" in web else "") + ".", "",
            "Download (what a player's browser fetches; a server that compresses sends the gzip figures):", "",
            table(header, rows), "",
            f"Start-up, navigation to the first frame drawn after the level opened (`level_start`), fresh "
            f"profile each run (nothing cached, the wasm compiled each time): median "
            f"**{br['start_median_ms'] / 1000:.2f} s** (runs: {starts} s).", "",
            f"Frame cost on one scene, `{br['scene']}` at {web['size']}, {web['seconds']:g} s after a "
            f"{web['warm_up_s']:g} s warm-up. Game frame: the page's main-loop callback (input, update, "
            f"physics, drawing calls) timed in the page. CPU per frame: every chromium process (renderer, GPU "
            f"process with its software rasterizer) in the browser row, the whole game process "
            f"in the desktop row, over frames run or presented.", "",
            table(["where", "game frame", "CPU per frame", "CPU (cores)", "frames / s"], cost), "",
            "Rerun with `web/build.sh && bench/web_bench --update bench/RESULTS.md` (or `bench/run.sh`, which "
            "includes it when `build/web` exists).", ""]


def replace_section(path, heading, lines):
    """Rewrites the section that starts at HEADING in PATH (up to the next '## '), or appends it."""
    text = path.read_text().split("\n") if path.exists() else []
    start = next((i for i, l in enumerate(text) if l == heading), None)
    if start is None:
        end = start = len(text)
    else:
        end = next((i for i in range(start + 1, len(text)) if text[i].startswith("## ")), len(text))
    path.write_text("\n".join(text[:start] + lines + text[end:]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--results", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--build-type", default="Release")
    args = parser.parse_args()
    runs = load_benchmarks(args.results)
    proc_path = args.results / "process.json"
    proc = json.loads(proc_path.read_text()) if proc_path.exists() else {}
    window_path = args.results / "window.json"
    if window_path.exists():
        proc["window"] = json.loads(window_path.read_text())
    budgets, resolution, linear = budget_rows(runs, proc)
    model, ncpu, load = machine()
    root = Path(__file__).resolve().parents[2]
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")

    out = ["# Benchmark results", "",
           f"Written by `bench/run.sh` on {now}, commit {commit(root)}, {args.build_type} build.", "",
           f"Machine: {model}, nproc {ncpu}, {platform.system()} {platform.release()}; "
           f"load average at the end of the run {load} (other work on the machine slows every figure).", "",
           "## Budgets", "", table(["what", "budget", "measured", "verdict"], budgets), "",
           "## Shot resolution: ours vs the list-scanning reference", "",
           "Full random boards (`board_bench`); times are medians of the repetitions; ratio = reference "
           "time / our time; result = pieces found (group or falling), which must match.", ""]
    out.append(table(["case", "rows", "cells", "ours", "reference", "ratio", "ours per cell (fastest run)",
                      "reference per cell", "result"],
                     [(r["case"], r["rows"], cells(r["rows"]), fmt_time(r["ours"]),
                       fmt_time(r["ref"]) if r["ref"] is not None else "—",
                       f"{r['ratio']:.1f}×" if r["ratio"] is not None else "—",
                       f"{r['best'] * 1000 / cells(r['rows']):.2f} ns",
                       f"{r['ref'] * 1000 / cells(r['rows']):.2f} ns" if r["ref"] is not None else "—",
                       f"{r['found']:.0f}" + ("" if r["same"] else " (differs)" if r["same"] is False else ""))
                      for r in resolution]))
    out += ["", f"Linear: for each case that covers the whole board (the falling checks, and the one-colour "
            f"board whose group is every piece) the per-cell time of the boards of 40 rows and more may "
            f"spread by at most {LINEAR_SPREAD:.0f}× (largest / smallest, fastest repetitions). That leaves room "
            f"for the largest boards outgrowing the caches; a quadratic search would spread 25× from 40 to "
            f"1000 rows, as the reference's per-cell column shows. The mixed group search stops at its small "
            f"group, so its time does not grow with the board at all.", ""]
    win = proc.get("window")
    if win:
        out += ["## In a window", "",
                f"`bench/window_bench` (run by `bench/run.sh`): each case {win['seconds']:g} s under one Xvfb, "
                f"{win['repetitions']} repetitions interleaved, medians; CPU of the whole process (every thread) "
                f"after a {win['warm_up_s']:g} s warm-up; with no GPU behind Xvfb our window draws in memory and "
                f"loads no GL (`ZR_RENDERER=gl` measures the GL window on llvmpipe instead); presented frames "
                f"counted around SDL's present and window-surface calls by a preloaded library.", "",
                window_table(win), ""]
    web_path = args.results / "web.json"
    if web_path.exists():
        out += web_section(json.loads(web_path.read_text()))
    info = info_rows(runs)
    if info:
        out += ["## Other figures (no budget)", "", table(["what", "measured"], info), ""]

    shots, start, mem = proc.get("shots", {}), proc.get("startup", {}), proc.get("memory", {})
    out += ["## How the process figures are taken", "",
            "`bench/tools/measure_game.py` runs the Release `zududarirazev` headless with `--seed 1 "
            "--autoplay` on a fresh data folder each time:", ""]
    if shots:
        out.append(f"- **Shots per second**: `--levels {shots['levels']} --trace T`; the `shot` events of the "
                   f"trace over the wall time from spawn to exit (start-up and result windows included, nothing "
                   f"excluded). {shots['level_lines']} level lines, {shots['won']} won; {shots['frames']} "
                   f"frames, {shots['frames_per_s']:.0f} frames/s, {shots['frames'] / max(1, shots['shots']):.0f} frames per shot "
                   f"(flights, pops, falls, the windows between levels); exit status {shots['exit']}.")
    if start.get("complete"):
        ls, s = start["level_start"], start["shot"]
        out.append(f"- **Start to first interactive frame**: wall time from just before the spawn until the "
                   f"trace, polled every millisecond (it is flushed line by line), shows the first `shot`, that "
                   f"is the launcher accepting input. The bot presses within a few frames of the launcher "
                   f"becoming ready and a headless frame is a fraction of a millisecond, so this is a tight "
                   f"upper bound. The board is built earlier, at `level_start`: median "
                   f"{ls['median_s'] * 1000:.0f} ms (frame {ls['frame']}); first shot at frame {s['frame']}. "
                   f"The verdict uses the worst of {start['complete']} runs. In a window the screen's opening "
                   f"animations play in real time: the first shot comes at {s['t']:.2f} s of game time there.")
    if mem.get("samples"):
        out.append(f"- **Memory**: `--levels {mem['levels']}` ({mem['wall_s']:.1f} s); peak from `wait4`'s "
                   f"rusage of the child; VmRSS read from `/proc/<pid>/status` every {mem['interval_s']:g} s "
                   f"({mem['samples']} samples); flat compares the average of the first and last quarter. "
                   f"{mem['level_lines']} level lines, exit status {mem['exit']}.")
    out += ["", "Rerun with `bench/run.sh`; the raw JSON is kept only with `--keep DIR`.", ""]
    args.out.write_text("\n".join(out))


if __name__ == "__main__":
    main()
