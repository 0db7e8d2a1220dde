#!/usr/bin/env python3
"""A new player's flights on each map, through the real program and `--script`: walk up to the
helicopter, get in, take off on the lift, hover on the lift in short pulses, lean across the map
on the keys, come down gently and get out; then walk to the jet, take it up on its thrust, climb
with a drag up and fly it all the way round the map with drags to the right, and get out.

usage: fly-aircraft.py PROGRAM
"""
import math
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

MAPS = ["Map Playground", "Map Harbor"]
# How far east of each aircraft the player stands, facing west, to have it in reach.
REACH = {"Helicopter": 3.2, "JetFighter": 6.0}
LOOK = (900, 360)  # a point on the look panel, window pixels
FRAME = 0.02


def positions(program, scene):
    """Where the map's aircraft stand, from a first short run."""
    answers = play(program, scene, ["0.5 query vehicles", "0.6 quit"])
    return {v["kind"]: v["position"] for v in answers[0]["vehicles"]}


def pulses(start, end, on, off, lines):
    """The lift held `on` frames out of every `on + off`: how a thumb holds a height."""
    t = start
    while t < end - 1e-6:
        lines += [f"{t:.2f} key-down space", f"{t + on * FRAME:.2f} key-up space"]
        t += (on + off) * FRAME


def drag(at, dx, dy, lines, moves=6):
    x, y = LOOK
    lines.append(f"{at:.2f} touch-down 3 {x} {y}")
    for i in range(1, moves + 1):
        lines.append(f"{at + i * FRAME:.2f} touch-move 3 {x + dx * i / moves:.1f} {y + dy * i / moves:.1f}")
    lines.append(f"{at + (moves + 1) * FRAME:.2f} touch-up 3")


def board(at, kind, where, lines):
    x, y, z = where
    lines += [f"{at:.2f} teleport-player {x + REACH[kind]:.2f} {y + 0.2:.2f} {z:.2f} -90",
              f"{at + 0.3:.2f} query ui Interact", f"{at + 0.4:.2f} tap-widget Interact"]


def script(aircraft):
    lines = []
    # The helicopter: up for 3.5 s, let the climb die away, hover, across on the keys, down.
    board(1, "Helicopter", aircraft["Helicopter"], lines)
    lines += ["1.6 key-down space", "5.1 key-up space"]
    pulses(5.8, 17, 12, 3, lines)
    lines += ["10 key-down w", "11 key-up w", "12.4 key-down s", "13.4 key-up s"]
    pulses(17, 26, 7, 3, lines)
    lines += [f"{1.6 + 0.1 * i:.1f} query vehicle" for i in range(1, 245)]
    lines += ["26.2 tap-widget Interact", "26.4 query vehicle"]
    # The jet: thrust, a climb, level, then right turns until it has come round.
    board(27, "JetFighter", aircraft["JetFighter"], lines)
    lines += ["27.6 key-down space"]
    drag(29.5, 0, -60, lines)
    drag(32, 0, 60, lines)
    for i in range(30):
        drag(33 + 0.4 * i, 120, 0, lines)
    lines += [f"{27.6 + 0.2 * i:.1f} query vehicle" for i in range(1, 95)]
    # Out past the airspace by then, it turns back by itself at its edge: a pilot may bail out
    # only inside it.
    lines += ["46.5 key-up space", "49.6 tap-widget Interact", "49.8 query vehicle", "50 quit"]
    # The runner plays lines in file order, each once its time has come.
    lines.sort(key=lambda line: float(line.split()[0]))
    return lines


def play(program, scene, lines):
    return run_script(program, "\n".join(lines) + "\n", "--headless", "--scene", scene, "--fixed-dt", str(FRAME),
                      "--frames", "3000")


def check_helicopter(flight, ground, fail):
    if not flight or not flight[0]["control"]:
        fail("the helicopter did not take control")
    height = [a["altitude"] - ground for a in flight]
    if max(height[:30]) < 8:
        fail(f"the lift took it up only {max(height[:30]):.1f} m")
    hover = height[45:80]  # 6.1 to 9.6 s: pulsing, before the keys
    if min(hover) < 4 or max(hover) - min(hover) > 3:
        fail(f"the hover wandered between {min(hover):.1f} and {max(hover):.1f} m")
    across = math.dist(flight[80]["position"][::2], flight[150]["position"][::2])
    if across < 10:
        fail(f"the keys flew it only {across:.1f} m across")
    landed = [a for a in flight[150:] if a["altitude"] - ground < 0.2]
    if not landed:
        fail("it never came down")
    touchdown = flight[flight.index(landed[0]) - 1]
    if touchdown["climb"] < -3.5:
        fail(f"it touched down at {touchdown['climb']:.1f} m/s")
    if min(a["upright"] for a in landed) < 0.95:
        fail("it came down tilted")


def check_jet(flight, fail):
    if not flight or not flight[0]["control"]:
        fail("the jet did not take control")
    climbed = [a for a in flight if a["altitude"] > 10]
    if not climbed:
        fail(f"it never climbed: highest {max(a['altitude'] for a in flight):.1f} m")
    turning = flight[flight.index(climbed[0]):]
    turned = sum((b["heading"] - a["heading"] + 540) % 360 - 180 for a, b in zip(turning, turning[1:]))
    if turned < 360:
        fail(f"it turned only {turned:.0f} degrees")
    if min(a["altitude"] for a in turning) < 5:
        fail("it fell in the turn")
    if max(a["speed"] for a in flight) < 150:
        fail("the thrust never got it up to speed")
    centre = turning[0]["position"]
    farthest = max(math.dist(centre[::2], a["position"][::2]) for a in turning)
    if farthest > 300:
        fail(f"the circle took it {farthest:.0f} m away, not round the map")


def check(scene, answers, ground):
    def fail(what):
        raise AssertionError(f"{scene}: {what}")
    ui = [a for a in answers if a["query"] == "ui"]
    if len(ui) != 2 or not all(u["widgets"] for u in ui):
        fail("no enter button beside an aircraft")
    vehicle = [a for a in answers if a["query"] == "vehicle"]
    check_helicopter([a for a in vehicle if a["kind"] == "Helicopter"], ground, fail)
    check_jet([a for a in vehicle if a["kind"] == "JetFighter"], fail)
    if [a["kind"] for a in vehicle].count("None") != 2:
        fail("the exit button did not put the player out of each")


def main():
    program = sys.argv[1]
    for scene in MAPS:
        aircraft = positions(program, scene)
        check(scene, play(program, scene, script(aircraft)), aircraft["Helicopter"][1])
        print(f"fly-aircraft: {scene} passed")
    print("fly-aircraft: passed")


if __name__ == "__main__":
    main()
