#!/usr/bin/env python3
"""Every gun of the player's default loadout fired on "Map Playground" through the real program
and `--script`, as a new player would: a spawned medic ahead takes the gun's damage (the sniper
rifle's second round kills it), rounds count down and a reload brings them back from the reserve,
the crosshair opens and the view kicks while fire is held, spent cases fly (the launcher has none),
impacts show and the shot is heard; a sniper round first shoves a loose ball.

usage: play-guns.py PROGRAM
"""
import json
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

FIRE = (1023, 556)  # window pixels at 1280x720, as in a screenshot
LOOK = 1000         # x of a drag on the look half of the screen

# key, record title, held fire (auto) or two presses, damage a round, shot clip, impact effect,
# throws cases
GUNS = [
    ("2", "Rifle", True, 20, "sfx_shot_rifle", "BulletImpactEffect", True),
    ("1", "Pistol", False, 25, "sfx_shot_pistol", "BulletImpactEffect", True),
    ("3", "Shotgun", False, 45, "sfx_shot_shotgun", "BulletImpactEffect", True),
    ("6", "Submachine Gun", True, 12, "sfx_shot_smg", "BulletImpactEffect", True),
    ("7", "Sniper Rifle", False, 95, "sfx_shot_sniper", "BulletImpactEffect", True),
    ("8", "Rocket Launcher", False, 90, "sfx_rocket_launch", "ExplosionEffect", False),
]
PHASE = 7.0


def script():
    # short drags on the look half tip the view down onto the ball, then up a little onto the medics
    lines = [(0.3, f"touch-down 2 {LOOK} 300"), (0.35, f"touch-move 2 {LOOK} 316"), (0.4, f"touch-move 2 {LOOK} 332"),
             (0.45, "touch-up 2"),
        (0.5, "spawn 0 0 -14 Ball"),
        (0.6, "key-down 7"), (0.7, "key-up 7"),
        (2.0, "query body Ball"),
        (2.1, f"touch-down 1 {FIRE[0]} {FIRE[1]}"), (2.3, "touch-up 1"),
        (2.6, "query body Ball"),
        (2.7, f"touch-down 2 {LOOK} 300"), (2.75, f"touch-move 2 {LOOK} 294"), (2.8, f"touch-move 2 {LOOK} 288"),
        (2.85, "touch-up 2"),
    ]
    t = 3.0
    for n, (key, _, auto, _, _, _, _) in enumerate(GUNS):
        # each gun on its own lane, clear of the last one's fallen medic
        x = -12 + 4 * n
        lines += [(t, f"teleport-player {x} 0 -20 0"), (t + 0.1, f"key-down {key}"), (t + 0.2, f"key-up {key}")]
        lines += [(t + 1.2, f"spawn {x} 0 -12 Medic"),
                  (t + 1.4, "query player"), (t + 1.4, "query entities"), (t + 1.4, "query crosshair"),
                  (t + 1.5, f"touch-down 1 {FIRE[0]} {FIRE[1]}")]
        if auto:
            lines += [(t + 2.0, "query crosshair"), (t + 2.0, "query motion"), (t + 2.0, "query audio"), (t + 2.1, "touch-up 1")]
        else:
            lines += [(t + 1.6, "query crosshair"), (t + 1.6, "query motion"), (t + 1.6, "query audio"), (t + 1.7, "touch-up 1"),
                      (t + 2.6, f"touch-down 1 {FIRE[0]} {FIRE[1]}"), (t + 2.65, "touch-up 1")]
        lines += [(t + 2.9, "query projectiles"), (t + 2.9, "query effects"), (t + 2.9, "query entities"),
                  (t + 2.9, "query player"), (t + 3.0, "try tap-widget Reload"), (t + 6.2, "query player")]
        lines += [(t + 6.3 + 0.1 * i, "try damage Medic 1000") for i in range(3)]
        t += PHASE
    lines.append((t, "quit"))
    return "\n".join(f"{at:.2f} {line}" for at, line in lines) + "\n", int(t / 0.02) + 50


def play(program):
    text, frames = script()
    answers = [a for a in run_script(program, text, "--headless", "--scene", "Map Playground", "--fixed-dt", "0.02",
                                     "--frames", str(frames), timeout=170) if "query" in a]
    return [a for a in answers if a["query"] != "try"]  # what the clearing of the last medic reported


def medics(entities):
    return [e for e in entities["entities"] if e["title"] == "Medic"]


def expect(ok, what, *answers):
    if not ok:
        raise AssertionError(what + "".join("\n  " + json.dumps(a)[:700] for a in answers))


def check(answers):
    ball_before, ball_after = answers[0], answers[1]
    moved = sum((a - b) ** 2 for a, b in zip(ball_after["position"], ball_before["position"])) ** 0.5
    speed = sum(v * v for v in ball_after["velocity"]) ** 0.5
    expect(moved > 0.02 and speed > 0.2, "a sniper round shoves the loose ball", ball_before, ball_after)
    rest = answers[2:]
    per_gun = 11
    expect(len(rest) == per_gun * len(GUNS), f"expected {per_gun * len(GUNS)} gun answers, got {len(rest)}")
    for n, (_, title, auto, dmg, clip, impact, cases) in enumerate(GUNS):
        (player, before, open_before, crosshair, motion, audio, projectiles, effects, after, fired,
         reloaded) = rest[n * per_gun:(n + 1) * per_gun]
        expect(player["weapon"] == title, f"{title} in hand", player)
        shots = player["loaded"] - fired["loaded"]
        expect(shots >= (3 if auto else 1), f"{title}: the rounds count down", player, fired)
        hp_before = sum(m["hp"] for m in medics(before))
        hp_after = sum(max(m["hp"], 0) for m in medics(after))
        died = any(m["hp"] <= 0 for m in medics(after)) or len(medics(after)) < len(medics(before))
        drop = hp_before - hp_after
        expect(medics(before) and drop > 0 and (drop % dmg == 0 or died), f"{title}: the medic takes {dmg} a round",
               before, after)
        if title == "Sniper Rifle":
            expect(died, "two sniper rounds kill the medic", after)
        expect(crosshair["size"] > open_before["size"] + 1 or not auto, f"{title}: held fire opens the crosshair",
               open_before, crosshair)
        camera = next(a for a in motion["appliers"] if a["name"] == "CameraPoint")
        held = next(a for a in motion["appliers"] if a["name"] == "Weapons")
        kick = next(m for m in camera["motions"] if m["type"] == "RecoilMotion")
        if title == "Shotgun":  # hard recoil: no climb, the fire animation throws the gun up
            expect(abs(((held["localEulerAngles"][0] + 180) % 360) - 180) > 1, "Shotgun: the gun kicks", motion)
        else:
            expect(any(abs(v) > 0.1 for v in kick["rotation"]), f"{title}: the view kicks while fire is held", motion)
        expect(any(v["clip"] == clip for v in audio["voices"]), f"{title}: the shot is heard", audio)
        expect(any(e["name"].startswith(impact) and e["active"] for e in effects["effects"]), f"{title}: the impact shows",
               effects)
        expect((projectiles["casings"]["flying"] > 0) == cases, f"{title}: spent cases fly (or none from a launcher)",
               projectiles)
        expect(reloaded["loaded"] > fired["loaded"] and reloaded["spare"] < fired["spare"],
               f"{title}: a reload loads from the reserve", fired, reloaded)
        expect(not reloaded["dead"], "the player lives through it", reloaded)


def main():
    check(play(sys.argv[1]))
    print("play-guns: passed")


if __name__ == "__main__":
    main()
