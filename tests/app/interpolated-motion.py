#!/usr/bin/env python3
"""A crate dropped on "Map Playground" and sampled on 60 consecutive frames at 60 frames a second
through the real program: its drawn height (`renderedPosition`) falls every frame, though the
50 Hz simulation holds its height on one frame in six.

usage: interpolated-motion.py PROGRAM
"""
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from scripted_game import run_script  # noqa: E402

FRAME = 1 / 60
FRAMES = 60


def main(program):
    # Each query falls due half a frame into its own frame, so each frame answers exactly one.
    lines = ["0.50 spawn 0 12 -10 Crate"]
    lines += [f"{1 + (i + 0.5) * FRAME:.4f} query body Crate" for i in range(FRAMES)]
    lines.append(f"{1 + (FRAMES + 1) * FRAME:.4f} quit")
    answers = [a for a in run_script(program, "\n".join(lines) + "\n", "--headless", "--scene", "Map Playground",
                                     "--fixed-dt", "0.016667", "--frames", "200") if a.get("query") == "body"]
    assert len(answers) == FRAMES, f"one answer a frame, got {len(answers)}"
    drawn = [a["renderedPosition"][1] for a in answers]
    simulated = [a["position"][1] for a in answers]
    for frame in range(1, FRAMES):
        assert drawn[frame] < drawn[frame - 1], f"frame {frame}: drawn at {drawn[frame]} after {drawn[frame - 1]}"
    held = sum(1 for frame in range(1, FRAMES) if simulated[frame] == simulated[frame - 1])
    assert held >= 8, f"the simulation held on {held} frames: not 60 frames over 50 Hz steps"
    print("interpolated-motion: passed")


if __name__ == "__main__":
    main(sys.argv[1])
