#!/usr/bin/env python3
"""Checks the soak itself: a seed replays the same run, and a failure shows the end of the game's log.

usage: soak-checks.py SOAK BUILD FIXTURE WORK
"""
import re
import subprocess
import sys
from pathlib import Path


def soak(tool, build, out, minutes, seed):
    return subprocess.run([sys.executable, tool, "--minutes", str(minutes), "--seed", str(seed), "--build", build,
                           "--out", out], capture_output=True, text=True, timeout=600)


def figures(run):
    """The lines a replay must repeat: wall time and resident memory are the machine's, not the run's."""
    lines = [re.sub(r" in [0-9.]+ s$", "", line) for line in run.stdout.splitlines()]
    return [line for line in lines if line.startswith("soak:") and "resident" not in line]


def same_seed_same_run(tool, build, work):
    first, second = (soak(tool, build, f"{work}/repeat-{i}", 1, 3) for i in (1, 2))
    for run in (first, second):
        if run.returncode != 0:
            raise SystemExit(f"the soak failed:\n{run.stderr}")
    if figures(first) != figures(second):
        raise SystemExit("one seed, two runs:\n" + "\n".join(figures(first)) + "\n---\n" + "\n".join(figures(second)))


def failure_shows_the_end_of_the_log(tool, fixture, work):
    run = soak(tool, fixture, f"{work}/failing", 1, 1)
    if run.returncode == 0 or "soak: FAILED" not in run.stderr:
        raise SystemExit(f"a dying game passed the soak:\n{run.stdout}{run.stderr}")
    for shown in ("exit code 3", "log line 12", "fatal: the stand-in gave up"):
        if shown not in run.stderr:
            raise SystemExit(f"'{shown}' missing from the failure:\n{run.stderr}")
    if "log line 11\n" in run.stderr:
        raise SystemExit(f"more than the log's end shown:\n{run.stderr}")


if __name__ == "__main__":
    tool, build, fixture, work = sys.argv[1:5]
    same_seed_same_run(tool, build, work)
    failure_shows_the_end_of_the_log(tool, fixture, work)
    print("soak-checks: passed")
