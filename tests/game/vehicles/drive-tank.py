#!/usr/bin/env python3
"""A new player's tank on each map, through the real program and `--script -`: walk up to the tank,
see the enter button, get in, drive it on the on-screen stick, turn the view and with it the
turret, then fire the cannon with FIRE at two zombies and a crate placed where the aiming mark
lies: the zombies die and the crate is thrown; get out, and the empty tank stays put.

usage: drive-tank.py PROGRAM
"""
import math
import sys
import tempfile
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import LockstepGame  # noqa: E402

MAPS = ["Map Playground", "Map Harbor"]
STICK = (200, 540)  # where a thumb lands on the floating stick, window pixels at 1280x720
LOOK = (900, 300)   # a point on the look panel
FIRE = "Fire"


def stick(game, dx, dy, frames):
    x, y = STICK
    game.send(f"touch-down 1 {x} {y}", "wait-frames 2", f"touch-move 1 {x + dx / 2} {y + dy / 2}", "wait-frames 2",
              f"touch-move 1 {x + dx} {y + dy}")
    game.frames(frames)
    game.send("touch-up 1")


def drag(game, dx, moves=6):
    x, y = LOOK
    game.send(f"touch-down 2 {x} {y}")
    for i in range(1, moves + 1):
        game.send("wait-frames 1", f"touch-move 2 {x + dx * i / moves:.1f} {y}")
    game.send("wait-frames 1", "touch-up 2")


def zombies(game):
    return [e for e in game.query("entities")["entities"] if e["title"] == "Zombie"]


def crates(game):
    return [o["position"] for o in game.query("objects")["objects"] if o["path"] == "Pools/Crate" and o["active"]]


def play(program, scene):
    def expect(ok, what):
        if not ok:
            raise AssertionError(f"{scene}: {what}")

    with tempfile.TemporaryDirectory() as work:
        game = LockstepGame(program, scene, work)
        game.frames(30)
        tank = next(v for v in game.query("vehicles")["vehicles"] if v["kind"] == "Tank")
        x, y, z = tank["position"]
        # Both maps park it facing west: its left side, and the way in, is to the south.
        game.send(f"teleport-player {x:.2f} {y + 0.2:.2f} {z - 3.3:.2f} 0")
        game.frames(10)
        expect(game.query("ui Interact")["widgets"], "no enter button beside the tank")
        game.send("tap-widget Interact")
        game.frames(5)
        inside = game.query("vehicle")
        expect(inside["kind"] == "Tank" and inside["control"], "the tank did not take control")

        stick(game, 0, -120, 150)  # forward
        game.frames(100)
        driven = game.query("vehicle")
        moved = math.dist(driven["position"], inside["position"])
        expect(moved > 10, f"the stick drove it only {moved:.1f} m")
        expect(abs(driven["yaw"] - inside["yaw"]) < 5, "a stick pushed straight ahead turned it")
        expect(driven["parkingBrake"], "let go, it did not stop and park")

        drag(game, -150)  # look to the left; the turret swings after the view
        game.frames(250)
        aimed = game.query("vehicle")
        expect(abs(aimed["turretYaw"] - driven["turretYaw"]) > 20, "the turret did not follow the view")

        ax, ay, az = aimed["aim"]
        bx, bz = ax - aimed["position"][0], az - aimed["position"][2]
        side = math.hypot(bx, bz)
        expect(15 < side < 100, f"the aiming mark lies {side:.0f} m off")
        sx, sz = bz / side * 2.5, -bx / side * 2.5  # across the line of fire
        game.send(f"spawn {ax + sx / 2.5:.2f} {ay + 0.1:.2f} {az + sz / 2.5:.2f} Zombie",
                  f"spawn {ax - sx / 2.5:.2f} {ay + 0.1:.2f} {az - sz / 2.5:.2f} Zombie",
                  f"spawn {ax + sx:.2f} {ay + 0.1:.2f} {az + sz:.2f} Crate")
        game.frames(60)
        expect(len(zombies(game)) == 2, "the zombies were not placed")
        crate = crates(game)
        expect(len(crate) == 1, "the crate was not placed")

        game.send("tap-widget " + FIRE)
        game.frames(2)
        shells = [p for p in game.query("projectiles")["flying"] if p["name"] == "TankShell"]
        expect(len(shells) == 1, "FIRE did not fire one shell")
        game.frames(90)
        expect(all(e["state"] == "dead" for e in zombies(game)), "the shell did not kill the zombies")
        thrown = math.dist(crates(game)[0], crate[0])
        expect(thrown > 1, f"the blast moved the crate only {thrown:.2f} m")

        game.send("tap-widget Interact")
        game.frames(5)
        expect(game.query("vehicle")["kind"] == "None", "the exit button did not put the player out")
        expect(game.query("player")["active"], "the player is not back on foot")
        left = next(v for v in game.query("vehicles")["vehicles"] if v["kind"] == "Tank")
        game.frames(150)
        later = next(v for v in game.query("vehicles")["vehicles"] if v["kind"] == "Tank")
        expect(not later["occupied"] and math.dist(left["position"], later["position"]) < 0.05, "the empty tank moved on")
        code = game.close()
        expect(code == 0, f"the program exited with {code}")


def main():
    program = sys.argv[1]
    for scene in MAPS:
        play(program, scene)
        print(f"drive-tank: {scene} passed")
    print("drive-tank: passed")


if __name__ == "__main__":
    main()
