#!/usr/bin/env python3
"""The look sensitivity slider on the settings over play holds 0 to 1: a finger dragged along
it and on past either end stores that end and no further, as "Sensitivity".

usage: settings-slider.py PROGRAM
"""
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

OPEN = """
0 wait 1
0 tap-widget SettingsButton
0 wait 0.5
0 query ui "Sensitivity Slider"
0 quit
"""

# A drag from the slider's middle to a point past one end and back over it, a frame a step.
DRAG = """
0 wait 1
0 tap-widget SettingsButton
0 wait 0.5
0 touch-down 1 {x} {y}
0 wait-frames 2
0 touch-move 1 {beyond} {y}
0 wait-frames 2
0 touch-up 1
0 wait-frames 2
0 query prefs
0 quit
"""

OPTIONS = ("--headless", "--scene", "Map Playground", "--fixed-dt", "0.02", "--frames", "600")


def main():
    program = sys.argv[1]
    slider = run_script(program, OPEN.lstrip(), *OPTIONS)[0]["widgets"][0]["rect"]
    x, y = slider[0] + slider[2] / 2, slider[1] + slider[3] / 2
    for beyond, end in ((slider[0] - 200, 0.0), (slider[0] + slider[2] + 200, 1.0)):
        prefs = run_script(program, DRAG.format(x=x, y=y, beyond=beyond).lstrip(), *OPTIONS)[0]["values"]
        stored = prefs.get("Sensitivity")
        if stored is None or abs(stored - end) > 1e-6:
            raise AssertionError(f"dragged past the end at {end}, the slider stored {stored}: {prefs}")
    print("settings-slider: passed")


if __name__ == "__main__":
    main()
