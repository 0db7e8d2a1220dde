#!/usr/bin/env python3
"""Content added by JSON alone, as a modder adds it: a copy of the shipped data with a new enemy
(its template, character record and actions), a new prop and a new map. The program started on it
spawns both on the new map by script: the enemy hunts the player once a shot wakes it, the prop
falls and the gravity gun carries it. The start itself shows the new map's preview was painted
from its layout, since the catalogue names it. Bad templates (an unknown component, a field of the
wrong type, a missing mesh, an unknown field) and an item without a template each stop the start
with their one line.

usage: content-by-data.py PROGRAM CONTENT_DIR
"""
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from scripted_game import run_script  # noqa: E402

VAMPIRE = {
    "Vampire": {
        "kind": "TemplateData",
        "rig": {"kind": "Humanoid", "team": "Enemy", "skin": [0.86, 0.84, 0.9], "shirt": [0.12, 0.1, 0.14],
                "pants": [0.1, 0.1, 0.12], "accent": [0.6, 0.05, 0.1], "size": 1.05, "armsForward": -30},
        "parts": [
            {"name": "Eye", "bone": "Head", "mesh": "Sphere", "color": [0.9, 0.1, 0.1], "emission": [0.6, 0, 0],
             "position": [-0.075, 0.03, 0.13], "scale": [0.07, 0.07, 0.042]},
            {"name": "Eye", "bone": "Head", "mesh": "Sphere", "color": [0.9, 0.1, 0.1], "emission": [0.6, 0, 0],
             "position": [0.075, 0.03, 0.13], "scale": [0.07, 0.07, 0.042]},
            {"name": "Cape", "bone": "Torso", "mesh": "Cube", "color": [0.55, 0.05, 0.1],
             "position": [0, -0.15, -0.17], "rotation": [-8, 0, 0], "scale": [0.62, 1.0, 0.03]},
        ],
        "brain": "Bot",
    }
}
VAMPIRE_RECORDS = {
    "Vampire": {"kind": "CharacterData", "title": "Vampire", "iconTexture": "Icon Vampire",
                "stat": {"hp": 90, "dmg": 12}, "speed": 4.5},
    "Vampire Actions": {"kind": "BotActionHolderSO", "actionList": ["Punch", "Bite"]},
}
PILLAR = {
    "Pillar": {
        "kind": "TemplateData",
        "components": [{"kind": "Rigidbody", "mass": 60}, {"kind": "CrossesPortals"},
                       {"kind": "BoxCollider", "center": [0, 1, 0], "size": [0.7, 2, 0.7]}],
        "parts": [
            {"name": "Base", "mesh": "Cube", "color": [0.7, 0.68, 0.62], "position": [0, 0.1, 0], "scale": [0.7, 0.2, 0.7]},
            {"name": "Shaft", "mesh": "Cylinder", "color": [0.9, 0.88, 0.82], "position": [0, 1, 0], "scale": [0.5, 0.8, 0.5]},
            {"name": "Capital", "mesh": "Cube", "color": [0.7, 0.68, 0.62], "position": [0, 1.9, 0], "scale": [0.7, 0.2, 0.7]},
        ],
    }
}
CRYPT = {
    "sky": {"top": [0.1, 0.08, 0.2], "horizon": [0.45, 0.3, 0.4]},
    "ground": [{"name": "Floor", "color": [0.3, 0.28, 0.3], "position": [0, -0.5, 0], "scale": [60, 1, 60], "collider": "Box"}],
    "walls": [{"name": "Tomb", "color": [0.55, 0.5, 0.5], "position": [-12, 1.5, 12], "scale": [6, 3, 4], "collider": "Box"},
              {"name": "Spire", "color": [0.4, 0.35, 0.45], "position": [14, 4, 20], "scale": [3, 8, 3], "collider": "Box"}],
    "spawnPoints": {"spawn": {"position": [0, 1, -10]}},
    "player": [{"template": "Player", "at": "spawn"}],
}

SCRIPT = """
0 query templates
0 wait 1
0 teleport-player 0 0 -10 0
0 wait 0.5
0 spawn 0 0 8 Vampire
0 spawn 0 2.5 -6.5 Pillar
0 wait-frames 2
0 query objects Pillar
0 wait 1.5
0 query objects Pillar
0 key-down q
0 wait 0.4
0 query player
0 key-up q
0 key-down 1
0 key-up 1
0 wait 0.8
0 tap-widget FIRE
0 wait 2.5
0 query entities
0 quit
"""


def added_content(shipped, work):
    """A copy of the shipped data with the vampire, the pillar and the crypt, all JSON."""
    data = Path(work) / "data"
    shutil.copytree(shipped, data)
    (data / "templates" / "vampire.json").write_text(json.dumps(VAMPIRE, indent=2))
    (data / "characters" / "vampire.json").write_text(json.dumps(VAMPIRE_RECORDS, indent=2))
    (data / "templates" / "pillar.json").write_text(json.dumps(PILLAR, indent=2))
    (data / "items" / "pillar.json").write_text(json.dumps(
        {"Pillar": {"kind": "InteractorData", "title": "Pillar", "iconTexture": "Icon Pillar"}}))
    (data / "maps" / "Crypt.json").write_text(json.dumps(CRYPT, indent=2))
    (data / "crypt.json").write_text(json.dumps(
        {"Crypt": {"kind": "MapData", "title": "Crypt", "iconTexture": "Preview Crypt"}}))
    config_file = data / "game-config.json"
    config = json.loads(config_file.read_text())
    config["GameConfig"]["itemDatas"]["Enemies"].append("Vampire")
    config["GameConfig"]["itemDatas"]["Interactions"].append("Pillar")
    config["GameConfig"]["mapDatas"].append("Crypt")
    config_file.write_text(json.dumps(config, indent=2))
    return data


def expect(ok, what, detail=None):
    if not ok:
        raise AssertionError(f"{what}: {json.dumps(detail)[:800]}")


def pillar(objects):
    found = [o for o in objects["objects"] if o["name"].startswith("Pillar")]
    expect(found, "a pillar spawned", objects)
    return found[0]


def check_play(program, data):
    answers = run_script(program, SCRIPT.lstrip(), "--headless", "--fixed-dt", "0.02", "--scene", "Map Crypt",
                         "--content-dir", str(data))
    templates, placed, landed, player, entities = answers
    read = {t["name"]: t for t in templates["templates"]}
    expect(read.get("Vampire", {}).get("rig") == "Humanoid" and read["Vampire"]["file"].endswith("templates/vampire.json")
           and read.get("Pillar", {}).get("components") == ["Rigidbody", "CrossesPortals", "BoxCollider"],
           "the new templates are read from their files", [read.get("Vampire"), read.get("Pillar")])
    high, low = pillar(placed)["position"][1], pillar(landed)["position"][1]
    expect(high > 1.5 and abs(low) < 0.2, "the pillar falls to the floor", [pillar(placed), pillar(landed)])
    expect(player["carrying"].startswith("Pillar"), "the gravity gun carries the pillar", player)
    vampires = [e for e in entities["entities"] if e["title"] == "Vampire"]
    expect(len(vampires) == 1, "a vampire spawned", entities)
    vampire = vampires[0]
    expect(vampire["team"] == "Enemy" and vampire["state"] in ("chasing", "attacking") and vampire["target"] == "Player",
           "the vampire hunts the player", vampire)
    expect(vampire["position"][2] < 6, "the vampire closes in", vampire)


def start_errors(program, data, file):
    """The lines naming `file` that a start on `data` stops with."""
    run = subprocess.run([program, "--headless", "--frames", "2", "--content-dir", str(data)],
                         capture_output=True, text=True, timeout=60)
    expect(run.returncode != 0, f"a bad {file} stops the start", run.stderr[-400:])
    return [line for line in run.stderr.splitlines() if file in line]


def check_bad(program, data):
    pillar_file = data / "templates" / "pillar.json"
    bad = [
        (lambda p: p["components"].append({"kind": "Glue"}), "/Pillar/components/3/kind: expected a kind of Component",
         "\"Glue\""),
        (lambda p: p["components"][0].update(mass="heavy"), "/Pillar/components/0/mass: expected a number",
         "found \"heavy\""),
        (lambda p: p["parts"][1].update(mesh="Column"), "/Pillar/parts/1/mesh: expected Cube, Sphere, Capsule, Cylinder or Quad",
         "found \"Column\""),
        (lambda p: p["parts"][0].update(size=[1, 1, 1]), "/Pillar/parts/0/size: TemplatePart has no field \"size\"", ""),
    ]
    for spoil, where, found in bad:
        spoilt = json.loads(json.dumps(PILLAR))
        spoil(spoilt["Pillar"])
        pillar_file.write_text(json.dumps(spoilt))
        lines = start_errors(program, data, "templates/pillar.json")
        expect(len(lines) == 1 and where in lines[0] and found in lines[0], f"one line for {where}", lines)
    # Without its template, even with a borrowed icon, the item would spawn nothing.
    pillar_file.unlink()
    (data / "items" / "pillar.json").write_text(json.dumps(
        {"Pillar": {"kind": "InteractorData", "title": "Pillar", "iconTexture": "Icon Crate"}}))
    lines = start_errors(program, data, "items/pillar.json")
    expect(len(lines) == 1 and "/Pillar: the item \"Pillar\" has no template" in lines[0], "an item without a template", lines)


def main():
    program, shipped = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        data = added_content(shipped, work)
        check_play(program, data)
        check_bad(program, data)
    print("content-by-data: passed")


if __name__ == "__main__":
    main()
