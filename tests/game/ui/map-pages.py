#!/usr/bin/env python3
"""More maps than a page of the map selection holds, in a copy of the content with three maps
added: four cards a page, each clear of the others, of PLAY and of the page button; the page button
turns to the rest, and a map of the second page opens from its card and PLAY. With the shipped
maps on one page, no page button shows.

usage: map-pages.py PROGRAM CONTENT_DIR
"""
import json
import shutil
import sys
import tempfile
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

ADDED = ["Dunes", "Quarry", "Isle"]
SCRIPT = """
0 wait 11
0 tap-widget PlayButton
0 wait 0.5
0 query ui
0 tap-widget MapsPage
0 wait 0.5
0 query ui
0 tap-widget "Card Isle"
0 wait 0.5
0 tap-widget GoButton
0 wait 4
0 query scene
0 quit
"""


def with_added_maps(content, work):
    """A copy of the content whose catalogue ends with ADDED, each laid out as its first map."""
    data = Path(work) / "data"
    shutil.copytree(content, data)
    config_file = data / "game-config.json"
    config = json.loads(config_file.read_text())
    maps = config["GameConfig"]["mapDatas"]
    for title in ADDED:
        shutil.copy(data / "maps" / f"{maps[0]}.json", data / "maps" / f"{title}.json")
    maps += ADDED
    config_file.write_text(json.dumps(config, indent=2))
    records = {title: {"kind": "MapData", "title": title, "iconTexture": f"Preview {maps[0]}"} for title in ADDED}
    (data / "added-maps.json").write_text(json.dumps(records))
    return data, len(maps)


def widgets(answer):
    return {w["name"]: w for w in answer["widgets"]}


def cards(answer):
    return [w for w in answer["widgets"] if w["name"].startswith("Card ")]


def overlap(a, b):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a["rect"], b["rect"]
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def check_page(answer, expected_titles, page, pages):
    shown = cards(answer)
    names = [c["name"] for c in shown]
    if names != [f"Card {t}" for t in expected_titles]:
        raise AssertionError(f"page {page}: expected the cards of {expected_titles}, found {names}")
    named = widgets(answer)
    if named.get("MapsPage", {}).get("text") != f"{page}/{pages}":
        raise AssertionError(f"page {page}: expected the page button reading {page}/{pages}, found {named.get('MapsPage')}")
    for i, card in enumerate(shown):
        x, y, w, h = card["rect"]
        if x < 0 or y < 0 or x + w > 1280 or y + h > 720:
            raise AssertionError(f"{card['name']} leaves the screen: {card['rect']}")
        for other in [named["GoButton"], named["MapsPage"], named["SelectedName"], *shown[i + 1:]]:
            if overlap(card, other):
                raise AssertionError(f"{card['name']} {card['rect']} overlaps {other['name']} {other['rect']}")


def main():
    program, content = sys.argv[1], sys.argv[2]
    options = ("--headless", "--fixed-dt", "0.02", "--size", "1280x720")
    with tempfile.TemporaryDirectory() as work:
        data, count = with_added_maps(content, work)
        titles = json.loads((data / "game-config.json").read_text())["GameConfig"]["mapDatas"]
        first, second, scene = run_script(program, SCRIPT.lstrip(), *options, "--content-dir", str(data))
    pages = (count + 3) // 4
    check_page(first, titles[:4], 1, pages)
    check_page(second, titles[4:8], 2, pages)
    if scene.get("scene") != "Map Isle":
        raise AssertionError(f"expected the second page's card and PLAY to open Map Isle, found {scene}")

    shipped = run_script(program, "0 wait 11\n0 tap-widget PlayButton\n0 wait 0.5\n0 query ui\n0 quit\n", *options)
    if len(cards(shipped[0])) <= 4 and "MapsPage" in widgets(shipped[0]):
        raise AssertionError("the shipped maps fit one page, yet the page button shows")
    print("map-pages: passed")


if __name__ == "__main__":
    main()
