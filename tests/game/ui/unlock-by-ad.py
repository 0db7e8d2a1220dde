#!/usr/bin/env python3
"""A locked item of the bar unlocked by a rewarded ad in the running game (unlock-by-ad.script):
the bar's ad badges before and after watching one, wherever the catalogue puts them. The first
badge (the left one) goes, every other stays where it was.

usage: unlock-by-ad.py PROGRAM SCRIPT
"""
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402


def badges(answer):
    return [w["rect"][0] for w in answer["widgets"] if w["name"] == "Label" and w["text"] == "AD"]


def main():
    answers = run_script(sys.argv[1], Path(sys.argv[2]).read_text(), "--headless", "--fixed-dt", "0.02")
    before, after = (badges(a) for a in answers if a.get("query") == "ui")
    if len(before) < 2:
        raise AssertionError(f"expected two ad badges or more on the bar before, found {before}")
    if after != before[1:]:
        raise AssertionError(f"expected the left badge gone and the others kept: before {before}, after {after}")
    print("unlock-by-ad: passed")


if __name__ == "__main__":
    main()
