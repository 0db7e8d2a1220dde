#!/usr/bin/env python3
"""A crowd fight on "Map Playground" through the real program and `--script`: the bots are heard
(`query audio` shows voices whose source is a bot), never more of them at once than the bots'
voice cap, and none once the sound is switched off.

usage: bot-voices.py PROGRAM
"""
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

CAP = 12  # BotVoices::CAP
KINDS = ["Zombie", "Skeleton", "Laser Toilet", "Crab Toilet", "Soldier", "Brawler", "Titan Beacon", "Block Man"]
SOUND_OFF = 7.0


def script():
    lines = []
    for i in range(48):
        enemy = i % 2 == 0
        kind = KINDS[(i // 2) % 4 + (0 if enemy else 4)]
        x = -20 + (i // 2) * 1.7
        lines.append(f"0.1 spawn {x:.1f} 0 {30 if enemy else 16} {kind}")
    # A loud shot wakes the bots.
    lines += ["0.5 key-down 1", "0.6 key-up 1", "1.4 tap-widget FIRE"]
    lines += [f"{t / 5:.1f} query audio" for t in range(10, int(SOUND_OFF * 5))]
    lines.append("3.0 query entities")
    lines.append(f"{SOUND_OFF} sound off")
    lines += [f"{SOUND_OFF + t / 5:.1f} query audio" for t in range(5, 15)]
    return "\n".join(lines) + "\n"


def main():
    answers = run_script(sys.argv[1], script(), "--headless", "--scene", "Map Playground", "--fixed-dt", "0.02",
                         "--seed", "11", "--frames", str(int(SOUND_OFF + 3.2) * 50))
    bots = {e["name"] for a in answers if a["query"] == "entities" for e in a["entities"] if "state" in e}
    on = [a for a in answers if a["query"] == "audio" and a["sound"]]
    off = [a for a in answers if a["query"] == "audio" and not a["sound"]]
    heard = [[v for v in a["voices"] if v["source"] in bots] for a in on]
    failures = []
    if not any(heard):
        failures.append("no bot was heard")
    loudest = max(len(voices) for voices in heard)
    if loudest > CAP:
        failures.append(f"{loudest} bot voices at once, over the cap of {CAP}")
    after = [v for a in off[2:] for v in a["voices"] if v["source"] in bots]  # once the last clips have ended
    if after:
        failures.append(f"bots heard with the sound off: {after[:3]}")
    if not off:
        failures.append("the sound never went off")
    if failures:
        raise AssertionError("; ".join(failures))
    kinds = sorted({v["source"] for voices in heard for v in voices})
    print(f"bot-voices: passed ({loudest} bot voices at most; heard {', '.join(kinds)})")


if __name__ == "__main__":
    main()
