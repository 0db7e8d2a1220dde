#!/usr/bin/env python3
"""Touch play with every finger on "Map Playground", through the real program and `--script`,
fingers only, at the controls' rectangles as `query ui` reports them: the stick walks, a second
finger turns the view and a third holds FIRE, and the rifle's rounds fall at its rate meanwhile;
with AIM held as well, FIRE fires aimed. The portal gun's shot with AIM held moves the aimed
portal; in the tank, FIRE fires a shell while the stick drives it.

usage: play-fingers.py PROGRAM
"""
import json
import math
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

OPTIONS = ("--headless", "--scene", "Map Playground", "--fixed-dt", "0.02", "--frames", "2000")


def centres(answer):
    """Each shown widget's centre by name, window pixels from the top-left."""
    return {w["name"]: (w["rect"][0] + w["rect"][2] / 2, w["rect"][1] + w["rect"][3] / 2) for w in answer["widgets"]}


def layout(program):
    """Where the controls are drawn on foot with the rifle in hand, and in the tank."""
    answers = run_script(program, """
0.5 key-down 2
0.55 key-up 2
1.5 query ui
1.5 query vehicles
1.5 quit
""".lstrip(), *OPTIONS)
    on_foot = centres(next(a for a in answers if a.get("query") == "ui"))
    tank = next(v for v in next(a for a in answers if a.get("query") == "vehicles")["vehicles"] if v["kind"] == "Tank")
    x, y, z = tank["position"]
    door = f"{x:.2f} {y + 0.2:.2f} {z - 3.3:.2f} 0"  # the map parks it facing west, its door to the south
    answers = run_script(program, f"""
0.5 teleport-player {door}
0.8 tap-widget Interact
1.2 query ui
1.2 quit
""".lstrip(), *OPTIONS)
    return on_foot, centres(next(a for a in answers if a.get("query") == "ui")), door


def play(program):
    foot, tank, door = layout(program)
    for name in ("JoyStick", "LookPanel", "Fire", "Aim"):
        if name not in foot:
            raise AssertionError(f"{name} is not shown on foot")
    (sx, sy), (lx, ly), (fx, fy), (ax, ay) = (foot[n] for n in ("JoyStick", "LookPanel", "Fire", "Aim"))
    looks = [f"{1.6 + 0.04 * i:.2f} touch-move 2 {lx + 4 * i} {ly}" for i in range(1, 55)]
    (tsx, tsy), (tfx, tfy) = tank["JoyStick"], tank["Fire"]
    script = f"""
0.5 key-down 2
0.55 key-up 2
1.5 query player
1.5 touch-down 1 {sx} {sy}
1.55 touch-move 1 {sx} {sy - 80}
1.6 touch-down 2 {lx} {ly}
1.7 touch-down 3 {fx} {fy}
2.7 query player
2.7 touch-down 4 {ax} {ay}
3.2 query player
3.7 query player
3.7 touch-up 3
3.8 touch-up 4
3.8 touch-up 2
3.8 touch-up 1
4.0 key-down 5
4.05 key-up 5
5.0 teleport-player 5 0.1 30 0
5.5 query portals
5.5 touch-down 4 {ax} {ay}
6.0 touch-down 3 {fx} {fy}
6.1 touch-up 3
6.6 query portals
6.6 touch-up 4
7.0 teleport-player {door}
7.3 tap-widget Interact
7.6 query vehicle
7.6 touch-down 1 {tsx} {tsy}
7.65 touch-move 1 {tsx} {tsy - 100}
9.0 touch-down 3 {tfx} {tfy}
9.05 touch-up 3
9.1 query projectiles
9.1 query vehicle
9.2 touch-up 1
9.3 quit
"""
    # Lines run in order, each once its time has come: the look drag goes in among the others.
    lines = sorted(script.strip().splitlines() + looks, key=lambda line: float(line.split()[0]))
    answers = run_script(program, "\n".join(lines) + "\n", *OPTIONS)
    players = [a for a in answers if a.get("query") == "player"]
    portals = [a["portals"] for a in answers if a.get("query") == "portals"]
    vehicles = [a for a in answers if a.get("query") == "vehicle"]
    shells = [p for a in answers if a.get("query") == "projectiles" for p in a["flying"] if p["name"] == "TankShell"]
    if len(players) != 4 or len(portals) != 2 or len(vehicles) != 2:
        raise AssertionError(f"expected 4 player, 2 portal and 2 vehicle answers, got {len(players)}, {len(portals)}, {len(vehicles)}")
    return players, portals, vehicles, shells


def check(players, portals, vehicles, shells):
    def expect(ok, what, *shown):
        if not ok:
            raise AssertionError(f"{what}: {json.dumps(shown)}")
    start, held, aiming, aimed = players
    expect(start["weapon"] == "Rifle" and start["loaded"] == 30, "the rifle in hand, full", start)
    fired = start["loaded"] - held["loaded"]
    expect(9 <= fired <= 11, f"a second of FIRE held at 10 rounds a second fired {fired}", held)
    expect(math.dist(held["position"], start["position"]) > 3, "the stick walked meanwhile", held)
    expect(abs(held["yaw"] - start["yaw"]) > 10, "the second finger turned the view meanwhile", held)
    expect(aiming["aiming"] and aimed["aiming"], "AIM held aims", aiming, aimed)
    expect(4 <= aiming["loaded"] - aimed["loaded"] <= 6, "FIRE still held fires aimed", aiming, aimed)

    before, after = portals
    expect(math.dist(before[1]["position"], after[1]["position"]) > 1, "the aimed shot moved the aimed portal", before, after)
    expect(before[0]["position"] == after[0]["position"], "and left the other", before, after)

    inside, driving = vehicles
    expect(inside["kind"] == "Tank", "ENTER put the player in the tank", inside)
    expect(len(shells) == 1, "FIRE fired a shell while the stick drove", shells)
    expect(driving["speed"] > 5 and math.dist(driving["position"], inside["position"]) > 1, "the stick drove the tank",
           inside, driving)


def main():
    check(*play(sys.argv[1]))
    print("play-fingers: passed")


if __name__ == "__main__":
    main()
