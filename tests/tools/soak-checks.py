#!/usr/bin/env python3
"""Checks the soak itself: a seed replays the same run, a failure shows the end of the game's log,
and its answer to a screen tells a screen that closed from one that stayed up.

usage: soak-checks.py SOAK BUILD FIXTURE WORK
"""
import importlib.machinery
import importlib.util
import random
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


def load_soak(tool):
    loader = importlib.machinery.SourceFileLoader("soak", tool)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("soak", loader))
    loader.exec_module(module)
    return module


class OfferStandIn:
    """The HUD under a gun offer whose buttons close it only when `closers` says so."""

    BUTTONS = {"UnlockButton": (640, 590), "CloseOffer": (946, 198)}

    def __init__(self, closers):
        self.closers = closers
        self.shown = ["UIPlay"]
        self.taps = []

    def send(self, *lines):
        for line in lines:
            if line.startswith("try open-screen UIUnlockGun"):
                self.shown = ["UIPlay", "UIUnlockGun"]
            elif line.startswith("tap ") and "UIUnlockGun" in self.shown:
                x, y = (float(v) for v in line.split()[1:3])
                name = next(n for n, (bx, by) in self.BUTTONS.items() if abs(bx - x) < 1 and abs(by - y) < 1)
                self.taps.append(name)
                if name in self.closers:
                    self.shown = ["UIPlay"]

    def frames(self, count):
        pass

    def query(self, name):
        if name == "screen":
            return {"shown": self.shown}
        if name == "ui":
            widgets = [{"name": n, "text": "", "rect": [x - 5, y - 5, 10, 10]} for n, (x, y) in self.BUTTONS.items()]
            return {"widgets": widgets if "UIUnlockGun" in self.shown else []}
        raise AssertionError(f"unexpected query {name}")


def answers_the_gun_offer_by_what_closed_it(tool):
    """UNLOCK without an ad leaves the offer up and CLOSE then closes it: a closed offer, not a
    fault; one that no button closes is a fault that names what was tapped."""
    module = load_soak(tool)
    for closers, expected in (({"UnlockButton", "CloseOffer"}, None), ({"CloseOffer"}, "gun offers closed"), (set(), "fault")):
        for seed in range(4):  # both first choices: UNLOCK and CLOSE
            game = OfferStandIn(closers)
            soak = module.Soak(game, random.Random(seed), [], [])
            soak.loading = lambda: False
            try:
                done = soak.answer_gun_offer([])
            except module.Fault as fault:
                done = "fault"
                if "CloseOffer" not in str(fault):
                    raise SystemExit(f"the offer's fault names no button: {fault}")
            wanted = expected or ("gun offers unlocked" if game.taps[0] == "UnlockButton" else "gun offers closed")
            if done != wanted:
                raise SystemExit(f"closers {sorted(closers)}, taps {game.taps}: the soak said {done!r}, not {wanted!r}")


if __name__ == "__main__":
    tool, build, fixture, work = sys.argv[1:5]
    answers_the_gun_offer_by_what_closed_it(tool)
    same_seed_same_run(tool, build, work)
    failure_shows_the_end_of_the_log(tool, fixture, work)
    print("soak-checks: passed")
