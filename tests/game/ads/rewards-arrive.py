#!/usr/bin/env python3
"""A new player's rewards on "Map Playground", through the real program and `--script`: walking
into the locked rocket launcher and watching its ad puts it in the hands, and FIRE fires it at
once with a thumb on the stick; the gun offer's UNLOCK brings back the rifle the launcher took the
place of, drawn and firing; after the shotgun pick-up takes that place again, death offers the
rifle and WITH GUN respawns with it on the bar and a weapon drawn; then, effects off, the tank
drives in silence.

usage: rewards-arrive.py PROGRAM
"""
import json
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

OPTIONS = ("--headless", "--scene", "Map Playground", "--fixed-dt", "0.02")
WALK = (300, 600)   # the on-foot stick at 1280x720, window pixels
DRIVE = (200, 540)  # where a thumb lands on a vehicle's floating stick
AD = 18             # seconds a watched rewarded ad takes, its reward included


def layout(program):
    answers = run_script(program, "0.5 query pickups\n0.5 query vehicles\n0.6 quit\n", *OPTIONS)
    pickups = {p["title"]: p["position"] for p in answers[0]["pickups"] if p["kind"] == "Weapon"}
    tank = next(v["position"] for v in answers[1]["vehicles"] if v["kind"] == "Tank")
    return pickups, tank


def walk_into(t, at):
    x, _, z = at
    return [f"{t} teleport-player {x} 0 {z - 3} 0", f"{t + 0.2} touch-down 1 {WALK[0]} {WALK[1]}",
            f"{t + 0.25} touch-move 1 {WALK[0]} {WALK[1] - 40}", f"{t + 0.3} touch-move 1 {WALK[0]} {WALK[1] - 80}",
            f"{t + 1.3} touch-up 1"]


def fire(t):
    """FIRE tapped while a thumb rests on the stick; asks what flies."""
    return [f"{t} query player", f"{t} touch-down 1 {WALK[0]} {WALK[1]}", f"{t + 0.1} tap-widget Fire",
            f"{t + 0.2} query projectiles", f"{t + 0.3} touch-up 1"]


def script(pickups, tank):
    t = 1
    lines = walk_into(t, pickups["Rocket Launcher"]) + fire(t + AD)
    t += AD + 1
    lines += [f"{t} open-screen UIUnlockGun", f"{t + 0.1} query screen", f"{t + 0.2} tap-widget UNLOCK"]
    lines += fire(t + AD)
    t += AD + 1
    lines += walk_into(t, pickups["Shotgun"])
    t += 2
    lines += [f"{t} damage Player 1000", f"{t + 0.5} query screen", f"{t + 0.6} tap-widget \"WITH GUN\"",
              f"{t + AD} query screen", f"{t + AD} query player"]
    t += AD + 1
    x, _, z = tank
    lines += [f"{t} sound off", f"{t + 0.1} teleport-player {x} 0.2 {z - 3.3} 0", f"{t + 0.5} tap-widget Interact",
              f"{t + 0.7} touch-down 1 {DRIVE[0]} {DRIVE[1]}", f"{t + 0.75} touch-move 1 {DRIVE[0]} {DRIVE[1] - 60}",
              f"{t + 0.8} touch-move 1 {DRIVE[0]} {DRIVE[1] - 120}", f"{t + 3} query vehicle", f"{t + 3} query audio",
              f"{t + 3.1} touch-up 1", f"{t + 3.2} quit"]
    lines.sort(key=lambda line: float(line.split()[0]))
    return "\n".join(lines) + "\n"


def expect(ok, what, detail=None):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(detail)[:600]}")


def check(answers):
    by_kind = {}
    for answer in answers:
        by_kind.setdefault(answer["query"], []).append(answer)
    players, flying, screens = by_kind["player"], by_kind["projectiles"], by_kind["screen"]

    def drawn(player, weapon):
        expect(player["weapon"] == weapon and player["slot"] == 2, f"the {weapon} is not in hand", player)
        expect(not player["holstered"] and not player["holstering"], "the hands were left holstered", player)

    drawn(players[0], "Rocket Launcher")
    expect([p["name"] for p in flying[0]["flying"]] == ["Rocket"], "FIRE did not fire the rocket", flying[0])

    expect(screens[0]["offer"] == "Rifle", "the gun offer is not the rifle the player lacks", screens[0])
    drawn(players[1], "Rifle")
    expect([p["name"] for p in flying[1]["flying"]] == ["Bullet"], "FIRE did not fire the rifle", flying[1])

    dead = screens[1]
    expect("UIEnd" in dead["shown"] and dead["offer"] == "Rifle", "death did not offer the rifle", dead)
    expect(dead["slots"][2:4] == ["Shotgun", "Shotgun"], "the shotgun pick-up did not take the rifle's slot", dead)
    back, respawned = screens[2], players[2]
    expect(back["shown"] == ["UIPlay"] and back["slots"][2] == "Rifle", "WITH GUN did not bring the rifle", back)
    expect(respawned["weapon"] and not respawned["holstered"] and not respawned["holstering"] and not respawned["dead"],
           "the respawn left no weapon drawn", respawned)

    tank, audio = by_kind["vehicle"][0], by_kind["audio"][0]
    expect(tank["kind"] == "Tank" and tank["speed"] > 3, "the stick did not drive the tank", tank)
    expect(all(v["source"] == "Music" for v in audio["voices"]), "effects heard while switched off", audio)


def main():
    program = sys.argv[1]
    check(run_script(program, script(*layout(program)), *OPTIONS, "--frames", "4000"))
    print("rewards-arrive: passed")


if __name__ == "__main__":
    main()
