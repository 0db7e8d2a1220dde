#!/usr/bin/env python3
"""Each special kind in a duel of its own on "Map Playground", through the real program and
`--script`: the lasers, the crab's volley, the titan beacon's laser special, the block men's and
the lensman's blows and a next bot's catch all land on their partner; the bomb toilet's bomb is
thrown at the player and bursts.

usage: special-bots-fight.py PROGRAM
"""
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

# Enemy, ally, where (x, z): the ally stands 10 m nearer the player, who spawns at (0, -20).
DUELS = [
    ("Laser Toilet", "Medic", -30, 25),
    ("Crab Toilet", "Soldier", -10, 25),
    ("Block Zombie", "Block Man", 10, 25),
    ("Goblin", "Lensman", 30, 25),
    ("Skeleton", "Titan Beacon", 22, 2),
    ("Grinner", "Brawler", -30, 2),
]
SECONDS = 16
COMMON = {"Goblin", "Skeleton"}  # the common bots' side of a duel is not what is shown here


def script():
    lines = []
    for enemy, ally, x, z in DUELS:
        lines.append(f"0.1 spawn {x} 0 {z} {enemy}")
        lines.append(f"0.1 spawn {x} 0 {z - 10} {ally}")
    lines.append("0.1 spawn 0 0 -7 Bomb Toilet")
    # A loud shot wakes the bots.
    lines += ["0.5 key-down 1", "0.6 key-up 1", "1.4 tap-widget FIRE"]
    lines += [f"{t / 2:.1f} query entities" for t in range(3, SECONDS * 2)]
    lines.append(f"{SECONDS} query pools")
    return "\n".join(lines) + "\n"


def play(program):
    answers = [a for a in run_script(program, script(), "--headless", "--scene", "Map Playground", "--fixed-dt", "0.02",
                                     "--seed", "7", "--frames", str(SECONDS * 50 + 10)) if "query" in a]
    return [a for a in answers if a["query"] == "entities"], next(a for a in answers if a["query"] == "pools")


def main():
    frames, pools = play(sys.argv[1])
    states, first, lowest = {}, {}, {}
    for frame in frames:
        for e in frame["entities"]:
            states.setdefault(e["name"], set()).add(e.get("state"))
            first.setdefault(e["name"], e["hp"])
            lowest[e["name"]] = min(lowest.get(e["name"], e["hp"]), e["hp"])
    failures = []
    for enemy, ally, _, _ in DUELS:
        for attacker, victim in ((enemy, ally), (ally, enemy)):
            if attacker in COMMON:
                continue
            if "attacking" not in states.get(attacker, ()):
                failures.append(f"{attacker} never attacked")
            if lowest.get(victim, 0) >= first.get(victim, 0):
                failures.append(f"{attacker} never hurt {victim}")
    if "attacking" not in states.get("Bomb Toilet", ()):
        failures.append("the bomb toilet never threw")
    if lowest["Player"] >= 100:
        failures.append("the bomb never hurt the player")
    if pools["effects"].get("2", {}).get("instances", 0) < 1:
        failures.append("no bomb burst")
    if pools["effects"].get("5", {}).get("instances", 0) < 1:
        failures.append("no laser landed")
    if failures:
        raise AssertionError("; ".join(failures) + f"\nlowest: {lowest}\nstates: {states}")
    print("special-bots-fight: passed")


if __name__ == "__main__":
    main()
