#!/usr/bin/env python3
"""A new player's drive on each map, through the real program and `--script`: walk up to the car,
see the enter button, get in, drive with the on-screen gas pedal over the jump ramp, brake into
reverse, drive on with the keyboard, get out; the car then stays where it stopped.

usage: drive-car.py PROGRAM
"""
import math
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

GAS = (1176, 587)    # pedal centres at 1280x720, window pixels
BRAKE = (1043, 617)

# Scene, and where the player stands beside the driver's door facing the car.
MAPS = [("Map Playground", (1.7, 0.2, -33.1, 125)), ("Map Harbor", (-22, 0.2, -22.4, 0))]


def script(stand):
    x, y, z, yaw = stand
    lines = [f"1 teleport-player {x} {y} {z} {yaw}", "1.5 query ui Interact", "1.6 tap-widget Interact",
             "1.8 query vehicle", f"2 touch-down 1 {GAS[0]} {GAS[1]}", "5.5 touch-up 1",
             f"5.6 touch-down 2 {BRAKE[0]} {BRAKE[1]}", "9.2 touch-up 2",
             "9.4 key-down w", "9.4 key-down d", "11.4 key-up w", "11.4 key-up d"]
    lines += [f"{2 + 0.2 * i:.1f} query vehicle" for i in range(1, 53)]
    lines += ["12.5 tap-widget Interact", "12.7 query vehicle", "12.8 query vehicles", "12.9 query player",
              "20 query vehicles", "22 query vehicles", "22.5 quit"]
    # The runner plays lines in file order, each once its time has come.
    lines.sort(key=lambda line: float(line.split()[0]))
    return "\n".join(lines) + "\n"


def play(program, scene, stand):
    return run_script(program, script(stand), "--headless", "--scene", scene, "--fixed-dt", "0.02", "--frames", "2000")


def check(scene, answers):
    def fail(what):
        raise AssertionError(f"{scene}: {what}")
    ui = [a for a in answers if a["query"] == "ui"]
    if not ui or not ui[0]["widgets"]:
        fail("no enter button beside the car")
    drive = [a for a in answers if a["query"] == "vehicle"]
    inside = [a for a in drive if a["kind"] == "Car"]
    if not inside or not inside[0]["control"]:
        fail("the car did not take control")
    if max(a["speed"] for a in inside) < 45:
        fail("the gas pedal did not get it up to speed")
    if max(a["position"][1] for a in inside) < 1.0:
        fail("it never left the ground over the ramp")
    if min(a["upright"] for a in inside[-10:]) < 0.95:
        fail("it did not land on its wheels")
    if not any(a["driveDirection"] < 0 and a["speed"] > 3 for a in inside):
        fail("the brake pedal never reversed it")
    last = inside[-1]
    if last["driveDirection"] < 0:
        fail("the keyboard did not drive it forward again")
    if drive[-1]["kind"] != "None":
        fail("the exit button did not put the player out")
    fleet = [a["vehicles"] for a in answers if a["query"] == "vehicles"]
    if fleet[0][0]["occupied"]:
        fail("the car still counts as occupied")
    settled, later = fleet[-2][0]["position"], fleet[-1][0]["position"]
    if math.dist(settled, later) > 0.05:
        fail(f"the empty car moved on from {settled} to {later}")
    player = [a for a in answers if a["query"] == "player"][0]
    if not player["active"]:
        fail("the player is not back on foot")


def main():
    program = sys.argv[1]
    for scene, stand in MAPS:
        check(scene, play(program, scene, stand))
        print(f"drive-car: {scene} passed")
    print("drive-car: passed")


if __name__ == "__main__":
    main()
