#!/usr/bin/env python3
"""A new player's sandbox on "Map Playground", through the real program and `--script`: the item
bar picks a soldier and the gravity gun places it on the ground under the view; a crate placed
the same way is grabbed with GRAB, turned with TURN, flung by a swing of the view and let go;
then a zombie at a time is killed with the electric gun, the laser gun, the machete, the light
saber and a grenade, each weapon taken out through the slot bar's pages.

usage: play-special.py PROGRAM
"""
import json
import math
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

# Window pixels at 1280x720, top-left origin, as in a screenshot.
FIRE = (1023, 557)
GRAB = (920, 500)
TURN = (813, 500)
FIRST_ITEM = (323, 597)
CLOSE_BAR = (1107, 380)

# The slot bar shows five slots a page: the electric and laser guns and the machete on the
# second page, the saber on the third.
PAGES = {"electric": (1, 3), "laser": (1, 4), "machete": (1, 5), "saber": (2, 1)}


PAGE_COUNT = 3
shown_page = [0]  # the bar shows the page of the weapon in hand


def take_out(at, weapon):
    page, slot = PAGES[weapon]
    turns = (page - shown_page[0]) % PAGE_COUNT
    lines = [f"{at + 0.02 * i:.2f} tap-widget \"Weapon Page\"" for i in range(turns)]
    lines.append(f"{at + 0.1:.2f} tap-widget \"Weapon Slot {slot}\"")
    shown_page[0] = page
    return lines


def kill(at, weapon, spot, attack):
    """Back at the spawn point facing +z with the bots asleep, a zombie at `spot` (x, z) and the
    attack; then asks who is left."""
    shown_page[0] = 0
    lines = [f"{at:.2f} respawn", f"{at + 0.1:.2f} teleport-player 0 0 -20 0",
             *take_out(at + 0.5, weapon), f"{at + 1.7:.2f} spawn {spot[0]} 0 {spot[1]} Zombie",
             f"{at + 1.9:.2f} query entities"]
    lines += [line.format(t=at + 2) for line in attack]
    return lines


def taps(count, every, widget="Fire"):
    return [f"{{t}}+{i * every:.2f} tap-widget {widget}" for i in range(count)]


def timed(lines):
    """Resolves "{t}+offset" times into plain seconds."""
    out = []
    for line in lines:
        time, rest = line.split(" ", 1)
        if "+" in time:
            base, offset = time.split("+")
            time = f"{float(base) + float(offset):.2f}"
        out.append(f"{time} {rest}")
    return out


def script():
    lines = [
        # A soldier from the bar, on the ground under the view.
        "0.3 tap-widget ITEMS", "0.4 tap-widget ALLIES", f"0.5 tap {FIRST_ITEM[0]} {FIRST_ITEM[1]}",
        f"0.6 tap {CLOSE_BAR[0]} {CLOSE_BAR[1]}",
        "0.7 touch-down 2 900 300", "0.8 touch-move 2 900 340", "0.9 touch-move 2 900 380", "1.0 touch-up 2",
        "1.2 query player", "1.3 tap-widget Fire", "1.6 query entities",
        # A crate beside it, grabbed, turned, flung and let go.
        "1.7 tap-widget ITEMS", "1.8 tap-widget INTERACTIONS", f"1.9 tap {FIRST_ITEM[0]} {FIRST_ITEM[1]}",
        f"2.0 tap {CLOSE_BAR[0]} {CLOSE_BAR[1]}",
        "2.1 touch-down 2 900 380", "2.2 touch-move 2 1020 380", "2.3 touch-up 2",
        "2.4 tap-widget Fire", "2.9 query objects Crate",
        f"3.0 touch-down 3 {GRAB[0]} {GRAB[1]}", "3.3 query player", "3.31 query objects Crate",
        f"3.4 touch-down 4 {TURN[0]} {TURN[1]}", "4.0 touch-up 4", "4.05 query objects Crate",
        "4.1 touch-down 2 900 300", "4.15 touch-move 2 1000 300", "4.2 touch-move 2 1100 300",
        "4.25 touch-up 2", "4.3 touch-up 3", "4.35 query player", "4.36 query objects Crate",
        "5.5 query objects Crate", "5.6 tap-widget CLEAR",
        # The view back up to a few degrees under the horizon for the fights.
        "5.7 touch-down 2 900 380", "5.8 touch-move 2 900 350", "5.9 touch-move 2 900 320", "5.95 touch-up 2",
    ]
    lines += kill(6, "electric", (0, -16), ["{t}+0 touch-down 1 %d %d" % FIRE, "{t}+2.5 touch-up 1", "{t}+3 query entities"])
    lines += kill(11.5, "laser", (0, -14), taps(5, 0.35) + ["{t}+2.5 query entities"])
    lines += kill(16.5, "machete", (0, -18.9), taps(3, 0.7) + ["{t}+2.5 query entities"])
    lines += kill(21.5, "saber", (0, -18.9), taps(2, 0.7) + ["{t}+2 query entities"])
    # A grenade thrown from the hip comes to rest some twelve metres ahead.
    lines += kill(26, "laser", (0.25, -7.8), ["{t}+0 tap-widget Grenade", "{t}+4 query entities"])
    lines.append("32.5 quit")
    return "\n".join(timed(lines)) + "\n"


def play(program):
    answers = run_script(program, script(), "--headless", "--scene", "Map Playground", "--fixed-dt", "0.02",
                         "--frames", "2000", timeout=180)
    return [a for a in answers if "query" in a]


def expect(ok, what, detail=None):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(detail)[:800]}")


def living(entities, title):
    return [e for e in entities["entities"] if e["title"] == title and e["hp"] > 0]


def crate(objects):
    found = [o for o in objects["objects"] if o["name"].startswith("Crate") and not o["path"].startswith("Level/")]
    return found[0] if found else None


def check(answers):
    by_kind = {}
    for answer in answers:
        by_kind.setdefault(answer["query"], []).append(answer)
    players, entities, objects = by_kind["player"], by_kind["entities"], by_kind["objects"]

    aimed, spawned = players[0], entities[0]
    soldiers = [e for e in spawned["entities"] if e["title"] == "Soldier"]
    expect(len(soldiers) == 1, "the bar's soldier placed by the gravity gun", spawned)
    expect(math.dist(soldiers[0]["position"], aimed["crosshair"]) < 0.6, "where the view pointed", [soldiers, aimed])

    placed, carried, turned, released, later = objects[0], objects[1], objects[2], objects[3], objects[4]
    box = crate(placed)
    expect(box is not None, "a crate placed", placed["objects"][-5:])
    expect(players[1]["carrying"] == box["name"], "GRAB carries the crate", players[1])
    expect(abs(crate(turned)["rotation"][1] - crate(carried)["rotation"][1]) > 5, "TURN turns it",
           [crate(carried), crate(turned)])
    expect(players[2]["carrying"] == "", "let go", players[2])
    expect(math.dist(crate(later)["position"], crate(released)["position"]) > 0.3, "flung by the swing",
           [crate(released), crate(later)])

    for i, weapon in enumerate(["electric gun", "laser gun", "machete", "light saber", "grenade"]):
        before, after = entities[1 + 2 * i], entities[2 + 2 * i]
        expect(len(living(before, "Zombie")) == 1, f"a zombie to kill with the {weapon}", before)
        expect(not living(after, "Zombie"), f"the {weapon} kills it", after)


def main():
    check(play(sys.argv[1]))
    print("play-special: passed")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        print(f"play-special: FAILED: {failure}")
        sys.exit(1)
