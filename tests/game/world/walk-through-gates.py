#!/usr/bin/env python3
"""A new player walks through the see-through gates on every map, through the real program and
`--script`: woken by a shot, a zombie chases him; he runs on the touch stick into Gate A and
comes out of Gate B once, at his speed, his view going on from where it was as seen through the
pair (no jump a frame), turned by the pair; the zombie follows him through.

usage: walk-through-gates.py PROGRAM
"""
import math
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

MAPS = ["Map Playground", "Map Harbor", "Map Town"]
STICK = (300, 600)  # where a thumb lands on the stick, window pixels at 1280x720
FRAME = 0.02
RUN_UP = 5     # metres before Gate A the run starts
BEHIND = 4     # the zombie starts this far behind him
WALK = 2.5     # seconds on the stick
FOLLOW = 10    # seconds the zombie has to come through


def answers_of(program, scene, lines):
    return run_script(program, "\n".join(lines) + "\n", "--headless", "--scene", scene, "--fixed-dt", str(FRAME),
                      "--seed", "3")


def gates(program, scene):
    answer = answers_of(program, scene, ["0 wait-frames 2", "0 query portals", "0 quit"])[0]
    found = {p["name"]: p for p in answer["portals"] if p["seeThrough"]}
    return found["Gate A"], found["Gate B"]


def right(facing):
    return (facing[2], 0, -facing[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def through(point, a, b):
    """Where a point before Gate A is seen through the pair: behind Gate B."""
    d = [p - q for p, q in zip(point, a["position"])]
    u, v, w = dot(d, right(a["facing"])), d[1], dot(d, a["facing"])
    rb = right(b["facing"])
    return [b["position"][i] - u * rb[i] - w * b["facing"][i] + (v if i == 1 else 0) for i in range(3)]


def yaw_of(facing):
    return math.degrees(math.atan2(facing[0], facing[2]))


def turn(angle):
    return (angle + 180) % 360 - 180


def script(a):
    """Lines played one after the other: each wait holds the lines after it, in simulated frames."""
    ax, _, az = a["position"]
    fx, _, fz = a["facing"]
    start = (ax + fx * RUN_UP, az + fz * RUN_UP)
    inward = yaw_of((-fx, 0, -fz))
    lines = ["wait 0.5", "key-down 1", "wait-frames 2", "key-up 1", "wait 0.8", "tap-widget FIRE",  # the pistol's loud shot wakes the bots
             "wait 0.3", f"teleport-player {start[0]:.2f} 0.1 {start[1]:.2f} {inward:.1f}",
             f"spawn {start[0] + fx * BEHIND:.2f} 0 {start[1] + fz * BEHIND:.2f} Zombie", "wait 0.3",
             f"touch-down 1 {STICK[0]} {STICK[1]}", "wait-frames 2", f"touch-move 1 {STICK[0]} {STICK[1] - 80}"]
    for frame in range(int((WALK + FOLLOW) / FRAME)):
        if frame == int(WALK / FRAME):
            lines.append("touch-up 1")
        lines += ["wait-frames 1", "query player", "query entities"]
    return ["0 " + line for line in lines] + ["0 quit"]


def check(scene, a, b, answers):
    failures = []
    players = [x for x in answers if x["query"] == "player"]
    zombies = [next((e for e in x["entities"] if e["title"] == "Zombie"), None) for x in answers if x["query"] == "entities"]
    expected_turn = turn(yaw_of(b["facing"]) - yaw_of(a["facing"]) + 180)
    crossings = []
    for before, after in zip(players, players[1:]):
        if math.dist(before["position"], after["position"]) > 5:
            crossings.append((before, after))
    if len(crossings) != 1:
        return [f"{scene}: the player crossed {len(crossings)} times"]
    before, after = crossings[0]
    speed = [math.hypot(p["velocity"][0], p["velocity"][2]) for p in (before, after)]
    if abs(speed[1] - speed[0]) > 0.02 * speed[0]:
        failures.append(f"speed {speed[0]:.2f} went to {speed[1]:.2f} m/s")
    if speed[0] < 3:
        failures.append(f"he only walked at {speed[0]:.2f} m/s")
    step = math.dist(through(before["position"], a, b), after["position"])
    if abs(step - speed[0] * FRAME) > 0.3 * speed[0] * FRAME + 0.01:
        failures.append(f"the view jumped: {step:.3f} m where a frame's walk is {speed[0] * FRAME:.3f} m")
    turned = turn(after["yaw"] - before["yaw"])
    if abs(turn(turned - expected_turn)) > 2:
        failures.append(f"turned {turned:.1f} degrees, the pair turns {expected_turn:.1f}")
    # The zombie comes through after him, once.
    track = [z["position"] for z in zombies if z]
    jumps = sum(1 for p, q in zip(track, track[1:]) if math.dist(p, q) > 5)
    if jumps != 1:
        failures.append(f"the zombie crossed {jumps} times (last at {track[-1] if track else None})")
    return [f"{scene}: {f}" for f in failures]


def main():
    program = sys.argv[1]
    failures = []
    for scene in MAPS:
        a, b = gates(program, scene)
        failures += check(scene, a, b, answers_of(program, scene, script(a)))
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("walk-through-gates: passed")


if __name__ == "__main__":
    main()
