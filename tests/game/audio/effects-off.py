#!/usr/bin/env python3
"""Sound effects switched off, then "Map Playground" loaded afresh, through the real program and
`--script`: in each vehicle in turn, engine running and throttle held, only the music is heard.
Switching effects on brings the engines in (so the silence was the switch), switching them off
again silences them in the same frame.

usage: effects-off.py PROGRAM
"""
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

# Where the player stands beside each vehicle's way in, from where the map parks it, and faces.
REACH = {"Tank": (0, -3.3, 0), "Car": (-2, 1.4, 125), "Motorbike": (-1.6, 0, 90),
         "Helicopter": (3.2, 0, -90), "JetFighter": (6, 0, -90)}
OPTIONS = ("--headless", "--scene", "Map Playground", "--fixed-dt", "0.02")


def stands(program):
    parked = run_script(program, "0.5 query vehicles\n0.6 quit\n", *OPTIONS)[0]["vehicles"]
    found = {v["name"]: v["position"] for v in parked}
    return [(name, (found[name][0] + dx, 0.2, found[name][2] + dz, yaw)) for name, (dx, dz, yaw) in REACH.items()]


def script(stands):
    lines = ["0.5 sound off", '0.6 load-scene "Map Playground"', "2 query audio"]
    for i, (_, (x, y, z, yaw)) in enumerate(stands):
        t = 3 + 3 * i
        lines += [f"{t} teleport-player {x} {y} {z} {yaw}", f"{t + 0.4} tap-widget Interact", f"{t + 0.6} key-down w",
                  f"{t + 2} query vehicle", f"{t + 2} query audio",
                  f"{t + 2.1} sound on", f"{t + 2.3} query audio", f"{t + 2.3} sound off", f"{t + 2.3} query audio",
                  f"{t + 2.5} key-up w", f"{t + 2.6} tap-widget Interact"]
    lines.append(f"{3 + 3 * len(stands)} quit")
    return "\n".join(lines) + "\n"


def check(stands, answers):
    def expect(ok, what, detail):
        if not ok:
            raise AssertionError(f"{what}: {detail}")

    def effects(audio):
        return [v for v in audio["voices"] if v["source"] != "Music"]

    audio = [a for a in answers if a["query"] == "audio"]
    inside = [a for a in answers if a["query"] == "vehicle"]
    loaded, audio = audio[0], audio[1:]
    expect(not loaded["sound"] and not effects(loaded) and loaded["musicPlaying"], "the fresh map plays effects", loaded)
    for i, (name, _) in enumerate(stands):
        expect(inside[i]["name"] == name and inside[i]["control"], f"not driving the {name}", inside[i])
        off, on, off_again = audio[3 * i:3 * i + 3]
        expect(not effects(off), f"the {name} is heard with effects off", off["voices"])
        expect(effects(on), f"the {name} stays silent with effects on", on["voices"])
        expect(not effects(off_again), f"the {name} is still heard the frame effects went off", off_again["voices"])


def main():
    program = sys.argv[1]
    beside = stands(program)
    check(beside, run_script(program, script(beside), *OPTIONS, "--frames", "1200"))
    print("effects-off: passed")


if __name__ == "__main__":
    main()
