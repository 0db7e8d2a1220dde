#!/usr/bin/env python3
"""The item bar names each item under its icon: on "Map Playground", every card of every tab,
opened with taps as a player would, holds its icon and, below it inside the card, a name, and no
two cards of a tab share one.

usage: item-bar-names.py PROGRAM
"""
import json
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

TABS = ("Enemies", "Allies", "Nextbots", "Interactions", "Builders")


def expect(ok, what, evidence):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(evidence)[:800]}")


def inside(inner, outer):
    x, y, w, h = inner["rect"]
    ox, oy, ow, oh = outer["rect"]
    return ox <= x + w / 2 <= ox + ow and oy <= y + h / 2 <= oy + oh


def main():
    lines = ["0 wait 1", "0 tap-widget ItemsButton", "0 wait 0.5"]
    for tab in TABS:
        lines += [f"0 tap-widget {tab}", "0 wait 0.3", "0 query ui"]
    lines.append("0 quit")
    answers = run_script(sys.argv[1], "\n".join(lines) + "\n", "--headless", "--scene", "Map Playground",
                         "--fixed-dt", "0.02", "--frames", "600")
    expect(len(answers) == len(TABS), "one answer a tab", answers)
    for tab, answer in zip(TABS, answers):
        widgets = answer["widgets"]
        cards = [w for w in widgets if w["name"] == "Item Button"]
        expect(cards, f"{tab} shows items", widgets)
        names = []
        for card in cards:
            icon = next((w for w in widgets if w["name"] == "Icon" and inside(w, card)), None)
            name = next((w for w in widgets if w["name"] == "Name" and inside(w, card)), None)
            expect(icon and name and name["text"], f"{tab}: a card with its icon and name", [card, icon, name])
            expect(name["rect"][1] >= icon["rect"][1] + icon["rect"][3] - 1, f"{tab}: the name under the icon", [icon, name])
            names.append(name["text"])
        expect(len(set(names)) == len(names), f"{tab}: a name of its own on each card", names)
    print("item-bar-names: passed")


if __name__ == "__main__":
    main()
