#!/usr/bin/env python3
"""A vehicle retuned by JSON alone: in a copy of the shipped data the car's top speed is cut, and
the same drive through the real program (get in, hold the throttle) that takes the shipped car
past 45 km/h now stops at the new limit. A bad tuning file stops the start with its one line.

usage: vehicle-tuning.py PROGRAM CONTENT_DIR
"""
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from scripted_game import run_script  # noqa: E402

TUNING = Path("vehicles") / "tuning.json"
# Beside the driver's door on the playground, facing the car.
DRIVE = "\n".join(["1 teleport-player 1.7 0.2 -33.1 125", "1.5 tap-widget Interact", "2 key-down w"]
                  + [f"{2 + 0.25 * i:.2f} query vehicle" for i in range(1, 17)] + ["6.1 quit"]) + "\n"


def expect(ok, what, detail=None):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(detail)[:800]}")


def top_speed(program, data):
    answers = run_script(program, DRIVE, "--headless", "--scene", "Map Playground", "--fixed-dt", "0.02",
                         "--content-dir", str(data))
    driving = [a for a in answers if a["query"] == "vehicle" and a["kind"] == "Car"]
    expect(len(driving) == 16, "the player drives the car throughout", answers)
    return max(a["speed"] for a in driving)


def retune(data, change):
    file = data / TUNING
    tuning = json.loads(file.read_text())
    change(tuning)
    file.write_text(json.dumps(tuning, indent=2))


def start_errors(program, data):
    """The lines naming the tuning file that a start on `data` stops with."""
    run = subprocess.run([program, "--headless", "--frames", "2", "--content-dir", str(data)],
                         capture_output=True, text=True, timeout=60)
    expect(run.returncode != 0, "a bad tuning file stops the start", run.stderr[-400:])
    return [line for line in run.stderr.splitlines() if str(TUNING) in line or "Tuning" in line]


def main():
    program, shipped = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        data = Path(work) / "data"
        shutil.copytree(shipped, data)
        shipped_top = top_speed(program, data)
        expect(shipped_top > 45, "the shipped car gets up to speed", shipped_top)
        retune(data, lambda t: t["Car Tuning"].update(maxSpeed=25))
        tuned_top = top_speed(program, data)
        expect(20 < tuned_top < 28, "the governor holds the retuned car at its new top speed", tuned_top)

        original = (Path(shipped) / TUNING).read_text()
        bad = [
            (lambda t: t["Car Tuning"]["suspension"].update(spring="stiff"),
             "/Car Tuning/suspension/spring: expected a number", "found \"stiff\""),
            (lambda t: t["Car Tuning"].update(gearRatios=[]),
             "/Car Tuning/gearRatios: expected a list of one or more gear ratios", "found []"),
            (lambda t: t["Motorbike Tuning"].pop("gearRatios"), "/Motorbike Tuning: missing field \"gearRatios\"", ""),
            (lambda t: t["JetFighter Tuning"].update(thrust=3000), "/JetFighter Tuning/thrust: JetFighterTuning has no field",
             ""),
            (lambda t: t.pop("Helicopter Tuning"), "no HelicopterTuning asset named \"Helicopter Tuning\"", ""),
        ]
        for spoil, where, found in bad:
            (data / TUNING).write_text(original)
            retune(data, spoil)
            lines = start_errors(program, data)
            expect(len(lines) == 1 and where in lines[0] and found in lines[0], f"one line for {where}", lines)
    print("vehicle-tuning: passed")


if __name__ == "__main__":
    main()
