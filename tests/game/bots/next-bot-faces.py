#!/usr/bin/env python3
"""Next bots show their faces to the player however the map came about: one spawned after the
player died and came back through the end screen's RESPAWN, and one spawned after a change of
map, each stood between the player and the map's origin, where a face turned to any view but the
player's shows its black back. Only the screenshots' frames are drawn.

usage: next-bot-faces.py PROGRAM
"""
import sys
import tempfile
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
import png_pixels  # noqa: E402
from scripted_game import run_script  # noqa: E402

# Window pixels at 1280x720 of a point near the top-left of a face five metres ahead: its
# background, clear of the eyes, the mouth and the crosshair.
FACE = (560, 330)

SCRIPT = """
0 wait 1
0 damage Player 200
0 wait 2.5
0 tap-widget RespawnButton
0 wait 2
0 teleport-player 0 0.1 20 180
0 spawn 0 0 15 Grinner
0 wait 0.5
0 screenshot {shots}/after-death.png
0 load-scene "Map Harbor"
0 wait 2
0 teleport-player 0 1 -14 0
0 spawn 0 1 -9 Screamer
0 wait 0.5
0 screenshot {shots}/after-map-change.png
0 query screen
0 quit
"""


def main():
    with tempfile.TemporaryDirectory() as shots:
        run_script(sys.argv[1], SCRIPT.format(shots=shots).lstrip(), "--draw-only-screenshots", "--size", "1280x720",
                   "--scene", "Map Playground", "--fixed-dt", "0.02", "--frames", "1000")
        for name in ("after-death", "after-map-change"):
            r, g, b = png_pixels.read(f"{shots}/{name}.png").mean(*FACE)
            if r + g + b < 450:
                raise AssertionError(f"{name}: the next bot shows its dark back, not its face: {r:.0f} {g:.0f} {b:.0f}")
    print("next-bot-faces: passed")


if __name__ == "__main__":
    main()
