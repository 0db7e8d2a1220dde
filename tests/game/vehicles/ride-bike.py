#!/usr/bin/env python3
"""A new player's ride on each map, through the real program and `--script`: walk up to the
motorbike, see the enter button, get on, ride with the on-screen gas pedal, brake hard with the
rear brake held so it slides and marks the ground, ride off into a wheelie with its button, lean
through a turn, brake to a stop and get off; the bike then stands where it stopped.

usage: ride-bike.py PROGRAM
"""
import math
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

GAS = (1176, 587)    # pedal and button centres at 1280x720, window pixels
BRAKE = (1043, 617)
REAR_BRAKE = (1050, 477)

# Scene, and where the player stands beside the bike's left side facing it.
MAPS = [("Map Playground", (33.4, 0.2, -20, 90)), ("Map Harbor", (-51.6, 0.2, -48, 90)),
        ("Map Town", (-16.1, 0.2, -9, 90))]


def script(stand):
    x, y, z, yaw = stand
    # Up to speed and a hard stop with the rear brake held, off again into a wheelie, then a turn.
    lines = [f"1 teleport-player {x} {y} {z} {yaw}", "1.5 query ui Interact", "1.6 tap-widget Interact",
             "1.8 query vehicle", f"2 touch-down 1 {GAS[0]} {GAS[1]}", "6.3 touch-up 1",
             f"6.3 touch-down 2 {BRAKE[0]} {BRAKE[1]}", f"6.3 touch-down 3 {REAR_BRAKE[0]} {REAR_BRAKE[1]}",
             "8.3 touch-up 2", "8.3 touch-up 3", f"8.4 touch-down 1 {GAS[0]} {GAS[1]}", "10.4 tap-widget Wheelie",
             "12 tap-widget Wheelie", "12.1 key-down d", "13.6 key-up d", "13.6 touch-up 1",
             f"13.6 touch-down 2 {BRAKE[0]} {BRAKE[1]}", "15.6 touch-up 2"]
    lines += [f"{2 + 0.1 * i:.1f} query vehicle" for i in range(1, 118)]
    lines += ["15.8 tap-widget Interact", "16 query vehicle", "16.1 query vehicles", "16.2 query player",
              "20 query vehicles", "22 query vehicles", "22.5 quit"]
    # The runner plays lines in file order, each once its time has come.
    lines.sort(key=lambda line: float(line.split()[0]))
    return "\n".join(lines) + "\n"


def play(program, scene, stand):
    return run_script(program, script(stand), "--headless", "--scene", scene, "--fixed-dt", "0.02", "--frames", "1500")


def bike_of(fleet):
    return next(v for v in fleet if v["name"].startswith("Motorbike"))


def check(scene, answers):
    def fail(what):
        raise AssertionError(f"{scene}: {what}")
    ui = [a for a in answers if a["query"] == "ui"]
    if not ui or not ui[0]["widgets"]:
        fail("no enter button beside the bike")
    ride = [a for a in answers if a["query"] == "vehicle" and a.get("vehicle") == "Motorbike"]
    if not ride or not ride[0]["control"]:
        fail("the bike did not take control")
    if max(a["speed"] for a in ride) < 35:
        fail("the gas pedal did not get it up to speed")
    if max(a["gear"] for a in ride) < 2:
        fail("it never shifted up")
    if max(abs(a["lean"]) for a in ride) < 10:
        fail("it did not lean through the turn")
    if not any(a["wheelie"] > 0.5 and a["pitch"] < -15 for a in ride):
        fail("the wheelie button did not lift the front")
    braking = [a for a in ride if a["rearBrake"]]
    if not braking or not any(a["skidding"] for a in braking):
        fail("the hard brake did not slide with the skid sound")
    if braking[-1]["skidMarks"] <= braking[0]["skidMarks"]:
        fail("the slide left no marks")
    if min(a["upright"] for a in ride) < 0.5:
        fail("it fell over")
    if [a for a in answers if a["query"] == "vehicle"][-1]["kind"] != "None":
        fail("the exit button did not put the player off")
    fleet = [a["vehicles"] for a in answers if a["query"] == "vehicles"]
    if bike_of(fleet[0])["occupied"]:
        fail("the bike still counts as occupied")
    settled, later = bike_of(fleet[-2])["position"], bike_of(fleet[-1])["position"]
    if math.dist(settled, later) > 0.05:
        fail(f"the parked bike moved on from {settled} to {later}")
    player = [a for a in answers if a["query"] == "player"][0]
    if not player["active"]:
        fail("the player is not back on foot")


def main():
    program = sys.argv[1]
    for scene, stand in MAPS:
        check(scene, play(program, scene, stand))
        print(f"ride-bike: {scene} passed")
    print("ride-bike: passed")


if __name__ == "__main__":
    main()
