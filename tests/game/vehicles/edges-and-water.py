#!/usr/bin/env python3
"""A player who drives to the end of each map, through the real program and `--script -`: dead, E
gets the player into nothing; alive, into the car, steered on the keys for the map's north edge
until something stops it (the harbour's water brings it back to its spawn upright, the player
still at the wheel), out again onto the map; then the jet, flown north on its thrust, and the
helicopter, on full lift and leaned forward, each until it turns back by itself at the edge of
the airspace.

usage: edges-and-water.py PROGRAM
"""
import math
import sys
import tempfile
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import LockstepGame  # noqa: E402

MAPS = ["Map Playground", "Map Harbor", "Map Town"]
# Where one gets in: metres out to the left of each vehicle's origin, and forward of it.
DOORS = {"Car": (2.4, 0.2), "JetFighter": (3.0, 2.2), "Helicopter": (2.4, 0.6)}
LOOK = (900, 360)  # a point on the look panel, window pixels


def vehicle(game, kind):
    return next(v for v in game.query("vehicles")["vehicles"] if v["name"].startswith(kind))


def press(game, key):
    game.send(f"key-down {key}", "wait-frames 2", f"key-up {key}", "wait-frames 2")


def stand_by(game, kind):
    """At the vehicle's left door, facing it."""
    v = vehicle(game, kind)
    x, y, z = v["position"]
    yaw = math.radians(v["yaw"])
    (rx, rz), (fx, fz) = (math.cos(yaw), -math.sin(yaw)), (math.sin(yaw), math.cos(yaw))
    out, ahead = DOORS[kind]
    game.send(f"teleport-player {x - rx * out + fx * ahead:.2f} {y + 0.2:.2f} {z - rz * out + fz * ahead:.2f} "
              f"{v['yaw'] + 90:.1f}")
    game.frames(10)


def drive_north(game, area, seconds, done):
    """W held, A or D pressed as the heading wants, for the point beyond the north edge, until
    `done` holds for the answers so far or the time is up."""
    target = ((area["min"][0] + area["max"][0]) / 2, area["max"][1] + 40)
    held, answers = None, []
    game.send("key-down w")
    for _ in range(int(seconds / 0.2)):
        v = game.query("vehicle")
        answers.append(v)
        if done(answers):
            break
        x, _, z = v["position"]
        off = (math.degrees(math.atan2(target[0] - x, target[1] - z)) - v["yaw"] + 540) % 360 - 180
        want = "d" if off > 8 else "a" if off < -8 else None
        if want != held:
            if held:
                game.send(f"key-up {held}")
            if want:
                game.send(f"key-down {want}")
            held = want
        game.frames(10)
    game.send("key-up w", *([f"key-up {held}"] if held else []))
    return answers


def drag(game, dy, moves=6):
    """A finger on the look panel pulled up (negative) or down: the jet climbs or dives."""
    x, y = LOOK
    game.send(f"touch-down 3 {x} {y}")
    for i in range(1, moves + 1):
        game.send("wait-frames 1", f"touch-move 3 {x} {y + dy * i / moves:.1f}")
    game.send("wait-frames 1", "touch-up 3")


def fly(game, samples):
    """`query vehicle` every 10 frames."""
    flight = []
    for _ in range(samples):
        game.frames(10)
        flight.append(game.query("vehicle"))
    return flight


def past_airspace(area, position):
    """Metres beyond the airspace's edge, 0 inside it."""
    m = area["airspaceMargin"]
    x, _, z = position
    return max(0, x - area["max"][0] - m, area["min"][0] - m - x, z - area["max"][1] - m, area["min"][1] - m - z)


def over_ground(area, position):
    x, _, z = position
    return area["min"][0] <= x <= area["max"][0] and area["min"][1] <= z <= area["max"][1]


def play(program, scene):
    def expect(ok, what):
        if not ok:
            raise AssertionError(f"{scene}: {what}")

    with tempfile.TemporaryDirectory() as work:
        game = LockstepGame(program, scene, work)
        game.frames(30)
        area = game.query("playarea")

        stand_by(game, "Car")
        expect(game.query("ui Interact")["widgets"], "no ENTER beside the car")
        game.send("damage Player 100000")
        game.frames(5)
        press(game, "e")
        expect(game.query("vehicle")["kind"] == "None", "a dead player got into the car")
        game.send("respawn")
        game.frames(10)

        stand_by(game, "Car")
        home = vehicle(game, "Car")["position"]
        press(game, "e")
        expect(game.query("vehicle")["kind"] == "Car", "E did not get the player into the car")
        def recovered(ride):
            return any(a["inWater"] for a in ride) and math.dist(ride[-1]["position"], home) < 3

        ride = drive_north(game, area, 20, recovered)
        expect(all(a["kind"] == "Car" for a in ride), "the player lost the car on the way")
        if area["waters"]:
            expect(any(a["inWater"] for a in ride), "the car never reached the water")
            back = ride[-1]
            expect(recovered(ride) and back["upright"] > 0.95,
                   f"the water did not bring it back upright to its spawn: {back['position']}, up {back['upright']:.2f}")
        else:
            expect(max(a["position"][2] for a in ride) > home[2] + 10, "the keys did not drive it north")
        press(game, "e")
        player = game.query("player")
        expect(game.query("vehicle")["kind"] == "None", "E did not let the player out")
        expect(over_ground(area, player["position"]), f"out off the map at {player['position']}")

        stand_by(game, "JetFighter")
        press(game, "e")
        expect(game.query("vehicle")["kind"] == "JetFighter", "E did not get the player into the jet")
        game.send("key-down space")
        game.frames(100)
        drag(game, -60)  # up, over the walls and roofs
        game.frames(100)
        drag(game, 60)   # and level
        flight = fly(game, 150)
        expect(all(a["kind"] == "JetFighter" for a in flight), "the player lost the jet")
        expect(max(a["position"][2] for a in flight) > area["max"][1], "the jet never left the ground behind")
        beyond = max(past_airspace(area, a["position"]) for a in flight)
        expect(beyond < 70, f"the jet flew {beyond:.0f} m past the edge of the airspace")
        game.send("key-up space")
        game.frames(5)
        press(game, "e")  # bailed out over the airspace; the jet falls and comes back

        stand_by(game, "Helicopter")
        press(game, "e")
        expect(game.query("vehicle")["kind"] == "Helicopter", "E did not get the player into the helicopter")
        game.send("key-down space")
        game.frames(100)
        game.send("key-down w", "wait-frames 60", "key-up w")  # leaned forward, and nothing levels it
        flight = fly(game, 250)
        game.send("key-up space")
        expect(all(a["kind"] == "Helicopter" for a in flight), "the player lost the helicopter")
        beyond = max(past_airspace(area, a["position"]) for a in flight)
        expect(any(not over_ground(area, a["position"]) for a in flight), "the helicopter never left the ground behind")
        expect(beyond < 40, f"the helicopter flew {beyond:.0f} m past the edge of the airspace")
        expect(over_ground(area, flight[-1]["position"]), "the helicopter did not come back over the map")
        code = game.close()
        expect(code == 0, f"the program exited with {code}")


def main():
    program = sys.argv[1]
    for scene in MAPS:
        play(program, scene)
        print(f"edges-and-water: {scene} passed")
    print("edges-and-water: passed")


if __name__ == "__main__":
    main()
