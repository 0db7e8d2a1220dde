#!/usr/bin/env python3
"""A player on "Map Playground" spawns a laser, a crab and a bomb toilet round him and fires once,
through the real program and `--script`: their shots and blasts hurt him while they stand off at
range, he hears them, and every bomb thrown flies, bursts and goes back to its pool. A heal
every second (`damage Player -100`, which stops at his maximum) keeps him up for several throws.

usage: ranged-bots-versus-player.py PROGRAM
"""
import math
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

STAND = (4, 28)  # open ground north of the covers
BOTS = {"Laser Toilet": (12, 28), "Crab Toilet": (-4, 28), "Bomb Toilet": (4, 37)}
SECONDS = 20
MELEE = 3  # beyond every headbutt's reach
BOMB = "2"  # the bomb's number in the projectile pool and its burst's in the effect pool


def script():
    lines = [f"0.1 teleport-player {STAND[0]} 0 {STAND[1]} 0"]
    lines += [f"0.2 spawn {x} 0 {z} {title}" for title, (x, z) in BOTS.items()]
    # The pistol's one loud shot wakes them.
    lines += ["0.5 key-down 1", "0.6 key-up 1", "1.4 tap-widget FIRE"]
    for t in range(8, SECONDS * 10):
        lines += [f"{t / 10:.1f} query entities", f"{t / 10:.1f} query audio", f"{t / 10:.1f} query projectiles"]
        if t % 10 == 5:
            lines.append(f"{t / 10:.2f} damage Player -100")
    lines.append(f"{SECONDS} query pools")
    return "\n".join(lines) + "\n"


def main():
    answers = run_script(sys.argv[1], script(), "--headless", "--scene", "Map Playground", "--fixed-dt", "0.02",
                         "--seed", "5", "--frames", str(SECONDS * 50 + 10))
    entities = [a["entities"] for a in answers if a["query"] == "entities"]
    audio = [a for a in answers if a["query"] == "audio"]
    flights = [[p for p in a["flying"] if str(p["id"]) == BOMB] for a in answers if a["query"] == "projectiles"]
    pools = next(a for a in answers if a["query"] == "pools")
    failures = []

    # Hurt while every bot stands off: their shots and blasts, not their headbutts.
    hurt_from_range = 0
    last_hp = 100
    for frame in entities:
        player = next(e for e in frame if e["name"] == "Player")
        if player["hp"] > 100:
            failures.append(f"healed past the maximum, to {player['hp']}")
        bots = [e for e in frame if e["name"] in BOTS]
        far = all(math.dist(player["position"], b["position"]) > MELEE for b in bots)
        if player["hp"] < last_hp and far:
            hurt_from_range += last_hp - player["hp"]
        last_hp = player["hp"]
    if not hurt_from_range:
        failures.append("never hurt from range")

    heard = {v["source"] for a in audio for v in a["voices"]}
    for title in BOTS:
        if title not in heard:
            failures.append(f"the {title} was never heard")

    # A bomb in flight moves: none hangs where it was thrown.
    hanging = sum(1 for before, after in zip(flights, flights[1:]) for b in before
                  if math.dist(b["position"], min((a["position"] for a in after),
                                                  key=lambda p: math.dist(p, b["position"]), default=(1e9, 0, 0))) < 1e-4
                  and math.hypot(*b["velocity"]) > 0.5)
    if hanging:
        failures.append(f"{hanging} samples of a bomb hanging with a velocity")
    thrown = sum(1 for before, after in zip(flights, flights[1:]) if len(after) > len(before))
    if not thrown:
        failures.append("no bomb was thrown")
    if flights[-1] and len(flights[-1]) >= thrown:
        failures.append("no bomb burst")
    bombs = pools["projectiles"].get(BOMB, {})
    bursts = pools["effects"].get(BOMB, {}).get("instances", 0)
    if bursts < 1:
        failures.append("no burst effect was played")
    if bombs.get("instances", 0) > 3:
        failures.append(f"the bomb pool grew to {bombs['instances']}")
    if failures:
        raise AssertionError("; ".join(failures) + f"\nheard: {sorted(heard)}")
    print(f"ranged-bots-versus-player: passed (hurt {hurt_from_range} from range, {thrown} bombs thrown, "
          f"{bombs.get('instances')} pooled)")


if __name__ == "__main__":
    main()
