#!/usr/bin/env python3
"""The banner ad along the top of play covers nothing a player must reach: on "Map Playground"
UNDO, the settings, the save slots, rating and end screens keep their titles and close buttons under it,
and once the player goes home the banner goes too, so the home screen's gear opens settings.
Every tap lands where the widget is laid out, as a finger's would. The banner needs a window (headless
runs have no ad overlay), but nothing here looks at pixels, so no frame is drawn.

usage: clear-of-banner.py PROGRAM
"""
import json
import sys
from pathlib import Path
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from scripted_game import run_script  # noqa: E402

SCRIPT = """
0 wait 11
0 tap-widget PlayButton
0 wait 0.5
0 tap-widget GoButton
0 wait 5
0 query ui
0 tap-widget SettingsButton
0 wait 0.5
0 query ui
0 tap-widget SaveButton
0 wait 0.5
0 query ui
0 tap-widget CloseSlots
0 wait 0.5
0 tap-widget CloseSettings
0 wait 0.5
0 query screen
0 open-screen UIRate
0 wait 0.5
0 query ui
0 tap-widget CloseRate
0 wait 0.5
0 query screen
0 damage Player 200
0 wait 2.5
0 query ui
0 tap-widget EndHomeButton
0 wait 6
0 try tap-widget Close
0 wait 3
0 query screen
0 query ui
0 tap-widget SettingsButton
0 wait 0.5
0 query screen
0 quit
"""


def play(program):
    answers = run_script(program, SCRIPT.lstrip(), "--draw-only-screenshots", "--size", "1280x720", "--fixed-dt", "0.02", "--frames", "3000")
    return [a for a in answers if "query" in a and a["query"] != "try"]



def first(answer, name):
    return next((w for w in answer["widgets"] if w["name"] == name), None)


def check(answers):
    hud, settings, slots, closed, rate, rate_closed, end, home, home_ui, home_settings = answers

    def expect(ok, what, evidence):
        if not ok:
            raise AssertionError(f"{what}: {json.dumps(evidence)}")

    banner = first(hud, "Banner")
    expect(banner is not None, "the banner is up over play", hud)
    bottom = banner["rect"][1] + banner["rect"][3]
    undo = first(hud, "UndoButton")
    expect(undo is not None and undo["rect"][1] >= bottom, "UNDO sits under the banner", [banner, undo])
    for answer, title, close in ((settings, "SETTINGS", "CloseSettings"), (slots, "SAVE SANDBOX", "CloseSlots"),
                                 (rate, "RATE KEL SANDBOX", "CloseRate"),
                                 (end, "YOU DIED", None)):
        tops = [w for w in answer["widgets"] if w["text"] == title or w["name"] == close]
        expect(len(tops) == (2 if close else 1) and all(w["rect"][1] >= bottom for w in tops),
               f"{title} and its close button sit under the banner", tops)
    expect("UISetting" not in closed["shown"], "the settings' close button closes them", closed)
    expect("UIRate" not in rate_closed["shown"], "the rating's close button closes it", rate_closed)
    expect(home["shown"] == ["UIHome"], "HOME on the end screen goes home", home)
    expect(first(home_ui, "Banner") is None, "the banner leaves with play", home_ui)
    expect("UISetting" in home_settings["shown"], "the home screen's gear opens settings", home_settings)


def main():
    answers = play(sys.argv[1])
    if len(answers) != 10:
        raise AssertionError(f"expected 10 answers, got {len(answers)}")
    check(answers)
    print("clear-of-banner: passed")


if __name__ == "__main__":
    main()
