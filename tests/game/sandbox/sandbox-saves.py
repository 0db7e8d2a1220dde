#!/usr/bin/env python3
"""Saved sandboxes through the real program, launch after launch in one data directory, on
"Map Playground": two items of each category of the shipped catalogue, a bot hurt and the props
settled, saved in slot 1, come back on a fresh launch with the same titles, places, turns, sides
and hit points in place of what stood there. A slot file cut short, a settings file and a save of
another map are refused with their message, change nothing and stay as they were; the save of
a map the game no longer has is listed and cannot be loaded; slots outside 1 to 3 are refused.

usage: sandbox-saves.py PROGRAM CONTENT_DATA_DIR
"""
import json
import math
import sys
import tempfile
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

OPTIONS = ("--headless", "--scene", "Map Playground", "--fixed-dt", "0.02")


def expect(ok, what, evidence):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(evidence)[:1200]}")


def launch(program, data, lines):
    script = "".join(f"0 {line}\n" for line in ["wait 0.5", *lines, "quit"])
    return run_script(program, script, *OPTIONS, data_dir=data)


def same_places(a, b):
    if [i["title"] for i in a] != [i["title"] for i in b]:
        return False
    for x, y in zip(a, b):
        if x.get("team") != y.get("team") or x.get("hp") != y.get("hp"):
            return False
        if any(abs(p - q) > 1e-3 for p, q in zip(x["position"], y["position"])):
            return False
        # Euler angles: equal turns may read 360 apart.
        if any(abs(math.remainder(p - q, 360)) > 0.05 for p, q in zip(x["rotation"], y["rotation"])):
            return False
    return True


def main():
    program, content = sys.argv[1], Path(sys.argv[2])
    catalogue = json.loads((content / "game-config.json").read_text())
    categories = next(v["itemDatas"] for v in catalogue.values() if isinstance(v, dict) and "itemDatas" in v)
    titles = [title for items in categories.values() for title in items[:2]]
    with tempfile.TemporaryDirectory() as data:
        folder = Path(data) / "sandboxes"
        spawns = [f"spawn {-14 + 3 * i} 0 {-16 + 6 * (i % 2)} {title}" for i, title in enumerate(titles)]
        first = launch(program, data, [*spawns, f"damage {titles[0]} 30", "wait 1", "query placed", "save-sandbox 1",
                                       "query saves"])
        placed, saves = first
        expect(len(placed["items"]) == len(titles) and {i["title"] for i in placed["items"]} == set(titles),
               "every spawned item stands", placed)
        expect(any(i.get("hp", 0) > 0 and i["title"] == titles[0] for i in placed["items"]), "the hurt bot lives", placed)
        slot = saves["slots"][0]
        expect(slot["state"] == "saved" and slot["items"] == len(titles) and slot["loadable"] and "savedAt" in slot,
               "slot 1 shows when it was saved and how many items it holds", saves)

        second = launch(program, data, ["spawn 0 0 -20 Ball", "load-sandbox 1", "query placed"])
        expect(same_places(second[0]["items"], placed["items"]), "the same titles at the same places, and only them",
               [second[0]["items"], placed["items"]])
        expect(second[0]["undoable"] == 0, "a load leaves nothing to undo", second[0])

        # Files that are not saves of this map, and the save of a map that is gone.
        save = folder / "Playground-1.json"
        text = save.read_text()
        save.write_text(text[:len(text) // 2])
        (folder / "Playground-2.json").write_text('{"ints": {"SoundOn": 1}, "floats": {}, "strings": {}}\n')
        (folder / "Playground-3.json").write_text(text.replace('"map": "Playground"', '"map": "Harbor"'))
        (folder / "Desert-1.json").write_text(text.replace('"map": "Playground"', '"map": "Desert"'))
        before = {f.name: f.read_bytes() for f in folder.iterdir()}
        third = launch(program, data, ["spawn 0 0 -20 Ball", "spawn 4 0 -20 Crate", "query placed", "try load-sandbox 1",
                                       "try load-sandbox 2", "try load-sandbox 3", "try load-sandbox 4", "try save-sandbox 0",
                                       "query placed", "query saves"])
        standing, cut, foreign, harbor, four, zero, after, listed = third
        expect("damaged" in cut["error"] and "left as it is" in cut["error"], "a cut-off file is refused", cut)
        for refused in (foreign, harbor):
            expect("not a save of this map" in refused["error"], "a foreign file is refused", refused)
        for refused in (four, zero):
            expect("slots are 1 to 3" in refused["error"], "slots outside 1 to 3 are refused", refused)
        expect(after["items"] == standing["items"], "a refused load changes nothing", [standing, after])
        expect([s["state"] for s in listed["slots"]] == ["damaged", "foreign", "foreign"], "the slots say so", listed)
        gone = listed["otherMaps"]
        expect(len(gone) == 1 and gone[0]["map"] == "Desert" and gone[0]["state"] == "saved" and not gone[0]["loadable"],
               "the save of a map that is gone is listed and cannot be loaded", listed)
        expect({f.name: f.read_bytes() for f in folder.iterdir()} == before, "refused files stay as they were",
               sorted(f.name for f in folder.iterdir()))
    print("sandbox-saves: passed")


if __name__ == "__main__":
    main()
