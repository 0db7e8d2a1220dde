#!/usr/bin/env python3
"""A new player's first steps on "Map Playground", through the real program and `--script`: the
stick walks at the sprint speed, a second finger on the right half turns the view, the jump
button jumps and held flies the jet pack; then Tab to keyboard and mouse, where W walks, Shift
sprints, Ctrl crouches and Space jumps.

usage: play-on-foot.py PROGRAM
"""
import json
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

# Window pixels at 1280x720 (top-left origin), as in a screenshot.
STICK = (300, 600)
LOOK = (900, 320)
JUMP = (1170, 610)

SCRIPT = f"""
1.0 query player
1.0 touch-down 1 {STICK[0]} {STICK[1]}
1.1 touch-move 1 {STICK[0]} {STICK[1] - 80}
3.0 query player
3.0 touch-down 2 {LOOK[0]} {LOOK[1]}
3.1 touch-move 2 {LOOK[0] + 60} {LOOK[1]}
3.5 query player
3.6 touch-up 2
3.6 touch-up 1
4.5 query player
4.6 touch-down 3 {JUMP[0]} {JUMP[1]}
5.6 query player
5.6 touch-up 3
8.0 query player
8.1 key-down tab
8.2 key-up tab
8.3 key-down w
10.3 query player
10.3 key-down leftshift
12.3 query player
12.3 key-up leftshift
12.4 key-down leftcontrol
12.5 key-up leftcontrol
14.0 query player
14.0 key-up w
14.1 key-down leftcontrol
14.2 key-up leftcontrol
14.3 key-down space
14.4 query player
14.5 key-up space
15 quit
"""


def play(program):
    answers = run_script(program, SCRIPT.lstrip(), "--headless", "--scene", "Map Playground", "--fixed-dt", "0.02",
                         "--frames", "1000")
    return [a for a in answers if a.get("query") == "player"]


def check(p):
    def expect(ok, what):
        if not ok:
            raise AssertionError(f"{what}: {json.dumps(p, indent=None)}")
    start, walked, turned, stopped, flying, landed, walking, sprinting, crouched, jumped = p
    expect(start["state"] == "Idle" and start["grounded"] and start["touchControls"], "standing at the spawn")
    run = walked["position"][2] - start["position"][2]
    expect(12 < run < 15 and walked["state"] == "Sprinting", "the stick sprints forward at 7.5 m/s for 1.9 s")
    expect(abs(turned["yaw"] - 15) < 0.5, "a 60-pixel drag turns 15 degrees")
    expect(stopped["state"] == "Idle", "lifting the fingers stops the player")
    expect(flying["state"] == "InAir" and flying["position"][1] > 4 and flying["jetEnergy"] < 95,
           "the held jump button flies the jet pack")
    expect(landed["grounded"] and landed["state"] == "Idle", "the player lands")
    speed = (walking["velocity"][0] ** 2 + walking["velocity"][2] ** 2) ** 0.5
    expect(not walking["touchControls"] and abs(speed - 4.5) < 0.1, "Tab leaves touch play and W walks at 4.5 m/s")
    expect(sprinting["state"] == "Sprinting", "Shift sprints")
    expect(crouched["pose"] == "Crouching", "Ctrl crouches")
    expect(jumped["state"] == "InAir", "Space jumps once standing again")


def main():
    answers = play(sys.argv[1])
    if len(answers) != 10:
        raise AssertionError(f"expected 10 answers, got {len(answers)}")
    check(answers)
    print("play-on-foot: passed")


if __name__ == "__main__":
    main()
