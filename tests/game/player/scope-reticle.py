#!/usr/bin/env python3
"""Aiming the sniper rifle through AIM on "Map Playground": the scope's reticle crosses at the
screen's centre in a screenshot, and holding AIM leaves the view where it was. Only the
screenshot's frame is drawn.

usage: scope-reticle.py PROGRAM
"""
import json
import sys
import tempfile
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
import png_pixels  # noqa: E402
from scripted_game import run_script  # noqa: E402

SIZE = (1280, 720)
FIND_AIM = """
0 wait 1
0 key-down 7
0 key-up 7
0 wait 1.5
0 query ui Aim
0 quit
"""
AIMED = """
0 wait 1
0 key-down 7
0 key-up 7
0 wait 1.5
0 query objects "Main Camera"
0 touch-down 3 {x} {y}
0 wait 1.5
0 query player
0 query objects "Main Camera"
0 screenshot {shot}
0 wait-frames 1
0 touch-up 3
0 quit
"""
OPTIONS = ("--draw-only-screenshots", "--size", "%dx%d" % SIZE, "--scene", "Map Playground", "--fixed-dt", "0.02",
           "--frames", "600")
# Where to look for the reticle's lines: round the centre, above the scope's dark mount.
AREA_X, AREA_Y = range(540, 741), range(280, 441)


def expect(ok, what, evidence):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(evidence)[:600]}")


def darkest_line(count):
    """The index whose line holds the most reticle-dark pixels."""
    return max(count, key=count.get)


def main():
    program = sys.argv[1]
    aim = run_script(program, FIND_AIM.lstrip(), *OPTIONS)[0]["widgets"][0]["rect"]
    with tempfile.TemporaryDirectory() as work:
        shot = f"{work}/aimed.png"
        answers = run_script(program, AIMED.format(x=aim[0] + aim[2] / 2, y=aim[1] + aim[3] / 2, shot=shot).lstrip(),
                             *OPTIONS)
        image = png_pixels.read(shot)
    before, player, after = answers
    expect(player["weapon"] == "Sniper Rifle" and player["aiming"], "aiming the sniper rifle", player)
    expect(before["objects"][0]["rotation"] == after["objects"][0]["rotation"], "AIM turned the view", [before, after])

    dark = lambda x, y: sum(image.at(x, y)) < 250  # noqa: E731
    rows = {y: sum(dark(x, y) for x in AREA_X) for y in AREA_Y}
    columns = {x: sum(dark(x, y) for y in AREA_Y) for x in AREA_X}
    cross = (darkest_line(columns), darkest_line(rows))
    expect(rows[cross[1]] > len(AREA_X) / 2 and columns[cross[0]] > len(AREA_Y) / 2, "the reticle's lines show", cross)
    expect(abs(cross[0] - SIZE[0] / 2) <= 2 and abs(cross[1] - SIZE[1] / 2) <= 2, "the reticle crosses at the centre",
           cross)
    print("scope-reticle: passed")


if __name__ == "__main__":
    main()
