#!/usr/bin/env python3
"""The item bar remembers between launches, through the real program on "Map Playground": the
tab and item last chosen by taps come back on the next launch (and FIRE places that item), the
items placed last lead the bar in a RECENT row, newest first, without repeats and at most eight,
and a tap on one there chooses it under its own tab. A remembered item that is locked again, or
gone from the catalogue, gives way to its tab's first unlocked item.

usage: item-bar-memory.py PROGRAM CONTENT_DATA_DIR
"""
import json
import sys
import tempfile
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

RECENT_COUNT = 8


def expect(ok, what, evidence):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(evidence)[:1200]}")


def launch(program, data, lines):
    script = "".join(f"0 {line}\n" for line in ["wait 0.5", *lines, "quit"])
    return run_script(program, script, "--headless", "--scene", "Map Playground", "--fixed-dt", "0.02", data_dir=data)


def choose(tab, title):
    return ["tap-widget ItemsButton", "wait 0.3", f"tap-widget {tab}", "wait 0.3", f'tap-widget "{title}"', "wait 0.3",
            "tap-widget Close", "wait 0.3"]


def catalogue(content):
    """Each category's records in bar order: (title, locked)."""
    records = {}
    for file in content.rglob("*.json"):
        try:
            assets = json.loads(file.read_text())
        except (json.JSONDecodeError, UnicodeDecodeError):
            continue
        if isinstance(assets, dict):
            for asset in assets.values():
                if isinstance(asset, dict) and "title" in asset:
                    records[asset["title"]] = asset.get("isLock", False)
    config = next(v for v in json.loads((content / "game-config.json").read_text()).values()
                  if isinstance(v, dict) and "itemDatas" in v)
    return {tab: [(title, records.get(title, False)) for title in titles] for tab, titles in config["itemDatas"].items()}


def main():
    program, content = sys.argv[1], Path(sys.argv[2])
    tabs = catalogue(content)
    (first_tab, first_items), (second_tab, second_items) = [(t, i) for t, i in tabs.items() if any(not lock for _, lock in i)][-2:]
    first = next(title for title, lock in first_items if not lock)
    second = [title for title, lock in second_items if not lock][-1]
    with tempfile.TemporaryDirectory() as data:
        one = launch(program, data, [*choose(first_tab, first), "tap-widget Fire", "wait 0.6",
                                     *choose(second_tab, second), "tap-widget Fire", "wait 0.6", "query itembar"])
        expect(one[0]["recent"] == [second, first], "the placed items, newest first", one)

        titles = [title for items in tabs.values() for title, _ in items]
        spawns = [f"spawn {i - 10} 0 -18 {title}" for i, title in enumerate(titles[:RECENT_COUNT + 1])]
        two = launch(program, data, ["query itembar", "tap-widget Fire", "wait 0.6", "query placed", "tap-widget ItemsButton",
                                     "wait 0.3", f'tap-widget "{first}"', "wait 0.3", "query itembar",
                                     *spawns, f"spawn 0 0 -22 {titles[1]}", "query itembar"])
        restored, placed, picked, many = two
        expect((restored["tab"], restored["item"], restored["shown"]) == (second_tab, second, False),
               "the last tab and item come back, the bar closed", restored)
        expect(restored["recent"] == [second, first], "RECENT comes back", restored)
        expect(second in [i["title"] for i in placed["items"]], "FIRE places the remembered item", placed)
        expect((picked["tab"], picked["item"]) == (first_tab, first), "a RECENT item is chosen under its own tab", picked)
        newest = [titles[1], *reversed(titles[:RECENT_COUNT + 1])]
        expect(many["recent"] == list(dict.fromkeys(newest))[:RECENT_COUNT], "eight at most, newest first, no repeats", many)

        # Stored choices the bar cannot take.
        locked = [(tab, title) for tab, items in tabs.items() for title, lock in items if lock and any(not l for _, l in items)]
        cases = [*locked[:1], (first_tab, "No Such Item")]
        for tab, title in cases:
            (Path(data) / "settings.json").write_text(json.dumps({"strings": {"ItemBarTab": tab, "ItemBarItem": title}}))
            answer = launch(program, data, ["query itembar"])[0]
            unlocked = next(t for t, lock in tabs[tab] if not lock)
            expect((answer["tab"], answer["item"]) == (tab, unlocked), f"{title} gives way to its tab's first unlocked item",
                   answer)
    print("item-bar-memory: passed")


if __name__ == "__main__":
    main()
