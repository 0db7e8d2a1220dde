#!/usr/bin/env python3
"""A new player's hands on "Map Playground", through the real program and `--script`: the first
slot's weapon comes out by itself, the weapon bar switches to the pistol and a tap on FIRE fires
one round, then to the rifle, FIRE held empties rounds at its rate, RELOAD refills the magazine
from the reserve; then the player is killed, comes back with `respawn` at the spawn point with
full weapons and fires the pistol again.

usage: play-hands.py PROGRAM
"""
import json
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

FIRE = (1023, 556)  # window pixels at 1280x720, top-left origin, as in a screenshot

SCRIPT = f"""
1.0 query player
1.0 tap-widget "Weapon Slot 2"
2.0 tap-widget Fire
2.5 query player
2.6 tap-widget "Weapon Slot 3"
3.0 query player
3.1 touch-down 1 {FIRE[0]} {FIRE[1]}
4.1 touch-up 1
4.2 query player
4.3 tap-widget Reload
4.4 query player
6.5 query player
6.6 damage Player 1000
7.0 query player
7.1 respawn
8.5 query player
8.6 tap-widget "Weapon Slot 2"
9.6 tap-widget Fire
10.0 query player
10.1 quit
"""


def play(program):
    answers = run_script(program, SCRIPT.lstrip(), "--headless", "--scene", "Map Playground", "--fixed-dt", "0.02",
                         "--frames", "1000")
    return [a for a in answers if a.get("query") == "player"]


def check(p):
    def expect(ok, what):
        if not ok:
            raise AssertionError(f"{what}: {json.dumps(p, indent=None)}")
    start, shot, switched, held, reloading, reloaded, dead, respawned, again = p
    expect(start["weapon"] != "None" and not start["holstering"], "the first slot's weapon in hand")
    expect(shot["weapon"] == "Pistol" and shot["loaded"] == 11 and shot["isReady"], "a tap on FIRE fires one round and wakes the bots")
    expect(switched["weapon"] == "Rifle" and switched["fireMode"] == "Auto" and switched["slot"] == 2,
           "the weapon bar's second slot brings out the rifle")
    expect(20 <= held["loaded"] <= 22, "a second of held fire at 10 rounds a second")
    expect(reloading["reloading"], "RELOAD starts a reload")
    expect(not reloaded["reloading"] and reloaded["loaded"] == 30 and reloaded["spare"] == 90 - (30 - held["loaded"]),
           "the reload fills the magazine from the reserve")
    expect(dead["dead"] and dead["hp"] <= 0, "damage kills the player")
    expect(respawned["hp"] == 100 and not respawned["dead"] and respawned["weapon"] == start["weapon"]
           and not respawned["isReady"], "respawn: full health, the first slot's weapon")
    expect(abs(respawned["position"][0] - start["position"][0]) < 0.1 and abs(respawned["position"][2] - start["position"][2]) < 0.1,
           "at the spawn point")
    expect(again["weapon"] == "Pistol" and again["loaded"] == 11, "the pistol full again, and able to fire")


def main():
    answers = play(sys.argv[1])
    if len(answers) != 9:
        raise AssertionError(f"expected 9 answers, got {len(answers)}")
    check(answers)
    print("play-hands: passed")


if __name__ == "__main__":
    main()
