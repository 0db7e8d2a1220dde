#!/usr/bin/env python3
"""A player's sandbox tools by taps alone, through the real program: on "Map Playground" the
player picks the crate in the item bar, places five with FIRE, takes two back with UNDO, saves
in slot 1 from the settings, goes home, comes back to the map, loads slot 1 and finds the three
crates where they stood, with the settings closed to show them.

usage: sandbox-tools.py PROGRAM
"""
import json
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

TO_THE_MAP = ["tap-widget PlayButton", "wait 0.5", "tap-widget GoButton", "wait 5"]
SCRIPT = ["wait 11", *TO_THE_MAP,
          "tap-widget ItemsButton", "wait 0.5", "tap-widget Interactions", "wait 0.3", "tap-widget Crate", "wait 0.3",
          "tap-widget Close", "wait 0.5",
          *["tap-widget Fire", "wait 0.6"] * 5, "query placed",
          *["tap-widget UndoButton", "wait 0.3"] * 2, "query placed",
          "tap-widget SettingsButton", "wait 0.5", "tap-widget SaveButton", "wait 0.5", "tap-widget \"Slot 1\"", "wait 0.5",
          "query saves", "tap-widget CloseSlots", "wait 0.3", "tap-widget HomeButton", "wait 6", "query screen",
          *TO_THE_MAP, "query placed",
          "tap-widget SettingsButton", "wait 0.5", "tap-widget LoadButton", "wait 0.5", "tap-widget \"Slot 1\"", "wait 0.5",
          "query screen", "query placed", "quit"]


def expect(ok, what, evidence):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(evidence)[:1200]}")


def main():
    script = "".join(f"0 {line}\n" for line in SCRIPT)
    answers = run_script(sys.argv[1], script, "--headless", "--fixed-dt", "0.02")
    expect(len(answers) == 7, "seven answers", answers)
    five, three, saves, home, fresh, shown, loaded = answers
    expect([i["title"] for i in five["items"]] == ["Crate"] * 5, "five crates placed", five)
    expect(len(three["items"]) == 3 and three["undoable"] == 3, "two taken back", three)
    expect(saves["slots"][0]["state"] == "saved" and saves["slots"][0]["items"] == 3, "slot 1 holds the three", saves)
    expect(home["shown"] == ["UIHome"], "home", home)
    expect(fresh["items"] == [], "the map comes back empty", fresh)
    expect(shown["shown"] == ["UIPlay"], "loading closes the settings", shown)
    # They settled a little between the count and the save.
    back = [i["title"] for i in loaded["items"]] == ["Crate"] * 3 and all(
        max(abs(p - q) for p, q in zip(a["position"], b["position"])) < 0.1 for a, b in zip(loaded["items"], three["items"]))
    expect(back, "the three crates are back where they stood", [loaded, three])
    print("sandbox-tools: passed")


if __name__ == "__main__":
    main()
