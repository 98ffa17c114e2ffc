#!/usr/bin/env python3
"""Measures the game executable from outside, as a player's machine would see it.

  measure_game.py --exe build/.../zududarirazev --out process.json [--work DIR]

Three measurements, each on a fresh data folder so no earlier progress changes what is played:

  shots      `--headless --seed 1 --autoplay --levels 20 --trace T`: the "shot" events in the trace
             over the wall time of the whole process (spawn to exit, start-up included).
  parallel   the same run in N processes at once (seeds 1..N, as tools/balance plays): all their
             "shot" events over the wall time from the first spawn to the last exit.
  startup    wall time from just before spawning the process to the moment its trace shows the
             first "level_start" (board built) and the first "shot" (the launcher took the bot's
             input). The trace is flushed line by line, so the file is polled every millisecond
             while the process runs. The bot presses within a few frames of the launcher being
             ready, and a headless frame costs well under a millisecond, so the first shot is a
             tight upper bound of the first interactive frame. Several runs; median and worst.
  memory     `--autoplay --levels 50`: peak RSS from wait4's rusage of the child, and VmRSS from
             /proc/<pid>/status sampled at a fixed interval; flat memory compares the average of
             the first quarter of the samples with the average of the last quarter.
"""
import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def spawn(exe, data_dir, extra, stdout=subprocess.DEVNULL, seed=1):
    args = [str(exe), "--headless", "--seed", str(seed), "--data-dir", str(data_dir), "--autoplay"] + extra
    return subprocess.Popen(args, stdout=stdout, stderr=subprocess.DEVNULL)


def reap(proc):
    """Waits for the child with wait4, so its own resource usage comes back; (status, max RSS KiB)."""
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, usage.ru_maxrss  # kilobytes on Linux


def trace_events(path):
    events = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            try:
                events.append(json.loads(line))
            except json.JSONDecodeError:
                pass  # a line cut short by a kill
    return events


def shot_count(events):
    return sum(1 for e in events if e.get("event") == "shot")


def measure_shots(exe, work, levels):
    run = work / "shots"
    trace = run / "trace.jsonl"
    run.mkdir()
    start = time.perf_counter()
    proc = spawn(exe, run / "data", ["--levels", str(levels), "--trace", str(trace)], stdout=subprocess.PIPE)
    out, _ = proc.communicate()
    wall = time.perf_counter() - start
    events = trace_events(trace)
    shots = shot_count(events)
    lines = [l for l in out.decode(errors="replace").splitlines() if l.startswith("level ")]
    frames = max((e.get("frame", 0) for e in events), default=0)
    return {
        "levels": levels,
        "exit": proc.returncode,
        "level_lines": len(lines),
        "won": sum(1 for l in lines if ": won " in l),
        "shots": shots,
        "wall_s": wall,
        "shots_per_s": shots / wall if wall > 0 else 0.0,
        "frames": frames,
        "frames_per_s": frames / wall if wall > 0 else 0.0,
    }


def measure_parallel_shots(exe, work, levels, procs):
    """The balance tool's way: one bot per process, `procs` at once, seeds 1..procs."""
    runs = []
    start = time.perf_counter()
    for i in range(procs):
        run = work / f"parallel-{i + 1}"
        run.mkdir()
        trace = run / "trace.jsonl"
        runs.append((trace, spawn(exe, run / "data", ["--levels", str(levels), "--trace", str(trace)],
                                  seed=i + 1)))
    exits = [proc.wait() for _, proc in runs]
    wall = time.perf_counter() - start
    shots = sum(shot_count(trace_events(trace)) for trace, _ in runs)
    return {
        "levels": levels,
        "processes": procs,
        "exits": exits,
        "shots": shots,
        "wall_s": wall,
        "shots_per_s": shots / wall if wall > 0 else 0.0,
    }


def measure_startup_once(exe, run):
    trace = run / "trace.jsonl"
    run.mkdir()
    start = time.perf_counter()
    proc = spawn(exe, run / "data", ["--levels", "1", "--trace", str(trace)])
    seen = {}
    buffer = b""
    handle = None
    deadline = start + 30.0
    while "shot" not in seen and time.perf_counter() < deadline:
        if handle is None and trace.exists():
            handle = open(trace, "rb")
        if handle is not None:
            buffer += handle.read()
            *complete, buffer = buffer.split(b"\n")
            now = time.perf_counter()
            for line in complete:
                try:
                    event = json.loads(line)
                except json.JSONDecodeError:
                    continue
                name = event.get("event")
                if name in ("level_start", "shot") and name not in seen:
                    seen[name] = {"wall_s": now - start, "frame": event.get("frame"), "t": event.get("t")}
        if proc.poll() is not None and "shot" not in seen:
            if handle is None or not handle.read(1):
                break
            handle.seek(-1, os.SEEK_CUR)
        time.sleep(0.001)
    if handle is not None:
        handle.close()
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)  # quits through the game's own quit path
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return seen


def measure_startup(exe, work, runs):
    results = [measure_startup_once(exe, work / f"startup{i}") for i in range(runs)]
    complete = [r for r in results if "shot" in r and "level_start" in r]
    if not complete:
        return {"runs": runs, "complete": 0}

    def summary(name):
        walls = [r[name]["wall_s"] for r in complete]
        return {
            "median_s": statistics.median(walls),
            "worst_s": max(walls),
            "best_s": min(walls),
            "frame": complete[0][name]["frame"],
            "t": complete[0][name]["t"],
        }

    return {"runs": runs, "complete": len(complete), "level_start": summary("level_start"), "shot": summary("shot")}


def vm_rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except (OSError, ValueError):
        pass
    return None


def measure_memory(exe, work, levels, interval):
    run = work / "memory"
    run.mkdir()
    start = time.perf_counter()
    proc = spawn(exe, run / "data", ["--levels", str(levels)], stdout=subprocess.PIPE)
    samples = []
    lines = []
    os.set_blocking(proc.stdout.fileno(), False)
    next_sample = start + interval
    while True:
        # Drained as it comes, so a full pipe never stalls the game.
        chunk = proc.stdout.read()
        if chunk:
            lines.append(chunk)
        # WNOWAIT leaves the child to wait4 below, which alone returns its resource usage.
        if os.waitid(os.P_PID, proc.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is not None:
            break
        now = time.perf_counter()
        if now >= next_sample:
            rss = vm_rss_kib(proc.pid)
            if rss is not None:
                samples.append(rss)
            next_sample += interval
        time.sleep(min(0.01, max(0.0, next_sample - time.perf_counter())))
    code, max_rss = reap(proc)
    wall = time.perf_counter() - start
    rest = proc.stdout.read()
    if rest:
        lines.append(rest)
    out = b"".join(lines).decode(errors="replace").splitlines()
    quarter = len(samples) // 4
    first = statistics.mean(samples[:quarter]) if quarter else None
    last = statistics.mean(samples[-quarter:]) if quarter else None
    return {
        "levels": levels,
        "exit": code,
        "level_lines": sum(1 for l in out if l.startswith("level ")),
        "wall_s": wall,
        "interval_s": interval,
        "samples": len(samples),
        "max_rss_kib": max_rss,
        "first_quarter_kib": first,
        "last_quarter_kib": last,
        "growth": (last / first - 1.0) if first else None,
        "rss_kib": samples,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--shot-levels", type=int, default=20)
    parser.add_argument("--parallel", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--startup-runs", type=int, default=5)
    parser.add_argument("--memory-levels", type=int, default=50)
    parser.add_argument("--memory-interval", type=float, default=0.25)
    args = parser.parse_args()
    if not os.access(args.exe, os.X_OK):
        sys.exit(f"not an executable: {args.exe}")
    with tempfile.TemporaryDirectory(prefix="zr-measure-") as tmp:
        work = Path(tmp)
        result = {
            "shots": measure_shots(args.exe, work, args.shot_levels),
            "parallel_shots": measure_parallel_shots(args.exe, work, args.shot_levels, args.parallel),
            "startup": measure_startup(args.exe, work, args.startup_runs),
            "memory": measure_memory(args.exe, work, args.memory_levels, args.memory_interval),
        }
    args.out.write_text(json.dumps(result, indent=2))


if __name__ == "__main__":
    main()
