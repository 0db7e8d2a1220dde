#!/usr/bin/env python3
"""What a vehicle's view shows stays clear of the banner ad along the top: on "Map Playground",
reached from home as a player does, the helicopter in the air shows its altitude and speed, the
tank its aiming mark two thirds up the middle of the screen, where its camera aims the turret, and
the motorbike its speed. The banner needs a window, but nothing here looks at pixels, so no frame
is drawn.

usage: vehicle-readouts.py PROGRAM
"""
import json
import re
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

SCRIPT = """
0 wait 11
0 tap-widget PlayButton
0 wait 0.5
0 tap-widget GoButton
0 wait 5
0 teleport-player -22.8 0.2 -28 -90
0 wait 0.3
0 tap-widget Interact
0 key-down space
0 wait 2
0 query ui
0 key-up space
0 tap-widget Interact
0 wait 3
0 teleport-player 28 0.2 -2.7 180
0 wait 0.3
0 tap-widget Interact
0 wait 1
0 query ui
0 tap-widget Interact
0 wait 1
0 teleport-player 33.4 0.2 -20 90
0 wait 0.3
0 tap-widget Interact
0 wait 1
0 query ui
0 quit
"""
SIZE = (1280, 720)


def expect(ok, what, evidence):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(evidence)[:800]}")


def widget(answer, name):
    found = [w for w in answer["widgets"] if w["name"] == name]
    expect(len(found) == 1, f"one {name} shown", found)
    return found[0]


def below_banner(answer, name):
    banner = widget(answer, "Banner")["rect"]
    shown = widget(answer, name)
    expect(shown["rect"][1] >= banner[1] + banner[3], f"{name} sits under the banner", [shown, banner])
    return shown


def main():
    answers = [a for a in run_script(sys.argv[1], SCRIPT.lstrip(), "--draw-only-screenshots", "--size", "%dx%d" % SIZE,
                                     "--fixed-dt", "0.02", "--frames", "2000") if a.get("query") == "ui"]
    expect(len(answers) == 3, "three answers", answers)
    helicopter, tank, bike = answers
    altitude = below_banner(helicopter, "Altitude")
    expect(re.fullmatch(r"[1-9]\d* m", altitude["text"]), "the altitude in metres, off the ground", altitude)
    speed = below_banner(helicopter, "Speed")
    expect(re.fullmatch(r"\d+ km/h", speed["text"]), "the speed in km/h", speed)
    x, y, w, h = below_banner(tank, "Aiming Mark")["rect"]
    centre = (x + w / 2, y + h / 2)
    expect(abs(centre[0] - SIZE[0] / 2) < 1 and abs(centre[1] - SIZE[1] / 3) < 1,
           "the tank's mark two thirds up the middle", centre)
    expect(re.fullmatch(r"\d+ km/h", below_banner(bike, "Speed")["text"]), "the bike's speed", bike)
    print("vehicle-readouts: passed")


if __name__ == "__main__":
    main()
