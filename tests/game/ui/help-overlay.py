#!/usr/bin/env python3
"""The help overlay, held up with ? on "Map Playground" reached from home, the HUD under the banner
ad, points at what it names: each label
that names an on-screen control (FIRE, JUMP, GRAB, GRENADE, ITEMS, UNDO, CLEAR) stands near it with a
pointer reaching it, no label covers another, a control or the weapon bar, and the help covers
GRAB, grenades and vehicles. The banner needs a window; no frame is drawn.

usage: help-overlay.py PROGRAM
"""
import json
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

HOME = """
0 wait 11
0 tap-widget PlayButton
0 wait 0.5
0 tap-widget GoButton
0 wait 5
"""
SCRIPT = HOME + """
0 query ui Help
0 quit
"""
HOLD = HOME + """
0 touch-down 5 {x} {y}
0 wait 0.2
0 query ui
0 touch-up 5
0 quit
"""
OPTIONS = ("--draw-only-screenshots", "--size", "1280x720", "--fixed-dt", "0.02", "--frames", "3000")
NAMED = ("FIRE", "JUMP", "GRAB", "GRENADE", "ITEMS", "UNDO", "CLEAR")


def expect(ok, what, evidence):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(evidence)[:800]}")


def overlap(a, b, margin=0):
    ax, ay, aw, ah = a["rect"]
    bx, by, bw, bh = b["rect"]
    return ax - margin < bx + bw and bx - margin < ax + aw and ay - margin < by + bh and by - margin < ay + ah


def main():
    program = sys.argv[1]
    button = run_script(program, SCRIPT.lstrip(), *OPTIONS)[0]["widgets"][0]["rect"]
    widgets = run_script(program, HOLD.format(x=button[0] + button[2] / 2, y=button[1] + button[3] / 2).lstrip(),
                         *OPTIONS)[0]["widgets"]
    expect(any(w["name"] == "Banner" for w in widgets), "the banner is up", widgets)
    tips = [w for w in widgets if w["name"] == "Tip"]
    pointers = [w for w in widgets if w["name"] == "Pointer"]
    expect(tips and len(pointers) == len(tips), "a pointer for every label of the help", tips)
    text = " ".join(t["text"] for t in tips)
    for topic in ("GRAB", "GRENADE", "vehicle"):
        expect(topic in text, f"the help speaks of {topic}", text)
    controls = [w for w in widgets if w["name"] not in ("Tip", "Pointer", "HelpOverlay", "Label")
                and w["text"] in NAMED]
    slots = [w for w in widgets if w["name"].startswith("Weapon Slot") or w["name"] == "Weapon Page"]
    expect(slots, "the weapon bar shows", widgets)
    for i, tip in enumerate(tips):
        others = tips[:i] + tips[i + 1:]
        expect(not any(overlap(tip, other) for other in others), "labels apart", [tip, others])
        expect(not any(overlap(tip, slot) for slot in slots), "a label clear of the weapon bar", tip)
        expect(not any(overlap(tip, c) for c in controls), "a label clear of the controls", tip)
        word = tip["text"].split(":")[0]
        named = [c for c in controls if c["text"] == word]
        if named:
            expect(overlap(pointers[i], named[0], margin=3), f"{word}'s pointer reaches it", [pointers[i], named[0]])
    print("help-overlay: passed")


if __name__ == "__main__":
    main()
