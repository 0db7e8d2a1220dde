#!/usr/bin/env python3
"""Plays the real program step by step through `--script -`, as an outside test driver would.

usage: script-stdin.py PROGRAM

Each answer is awaited before the next line is written, so a query answered late (or not
flushed) fails the run by timing out, and so does a game that waits for a line that is there.
"""
import json
import select
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20.0


def start(program, data_dir):
    return subprocess.Popen(
        [program, "--headless", "--fixed-dt", "0.02", "--data-dir", data_dir, "--script", "-"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)


def answer(game, line):
    """Writes one line and returns the JSON line it prints, skipping the game's other output."""
    game.stdin.write(line + "\n")
    game.stdin.flush()
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        ready, _, _ = select.select([game.stdout], [], [], deadline - time.monotonic())
        if not ready:
            break
        text = game.stdout.readline()
        if not text:
            raise SystemExit(f"the program ended before answering '{line}'")
        if text.startswith("{"):
            return json.loads(text)
    raise SystemExit(f"no answer to '{line}' within {TIMEOUT} s")


def wait_for_scene(game, scene):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if answer(game, "0 query scene")["scene"] == scene:
            return
        answer(game, "0 wait-frames 10\n0 query scene")  # let a few frames pass between asks
    raise SystemExit(f"never reached {scene}")


def finish(game, expect_ok):
    _, err = game.communicate(timeout=TIMEOUT)
    if (game.returncode == 0) != expect_ok:
        raise SystemExit(f"exit code {game.returncode}, stderr:\n{err}")
    return err


def play_from_home_to_the_first_map(program):
    with tempfile.TemporaryDirectory() as data:
        game = start(program, data)
        # Lock step: no frame passes while the driver thinks, however long it takes.
        first = answer(game, "0 query scene")["frame"]
        time.sleep(0.3)
        if answer(game, "0 query scene")["frame"] != first:
            raise SystemExit("frames ran on while no line was pending")
        if answer(game, "0 wait-frames 7\n0 query scene")["frame"] != first + 7:
            raise SystemExit("wait-frames 7 did not move the game on by 7 frames")
        wait_for_scene(game, "HomeScene")
        widgets = answer(game, "0 query ui PLAY")["widgets"]
        if not any(w["text"] == "PLAY" for w in widgets):
            raise SystemExit(f"no PLAY on the home screen: {widgets}")
        # Home's PLAY opens map selection, whose PLAY opens the map chosen first.
        game.stdin.write("0 tap-widget PLAY\n0 wait-frames 3\n0 tap-widget GoButton\n")
        wait_for_scene(game, "Map Playground")
        # The end of the input ends the run cleanly, with no quit line.
        finish(game, expect_ok=True)


def failing_lines_stop_the_run_naming_the_line(program):
    cases = [
        ("0 query scene\n0 tap-widget Nowhere\n", "stdin:2: tap-widget: no visible, active widget is named or reads 'Nowhere'"),
        ("# a comment\n0 fly away\n", "stdin:2: unknown command 'fly'"),
    ]
    for lines, expected in cases:
        with tempfile.TemporaryDirectory() as data:
            game = start(program, data)
            game.stdin.write(lines)
            err = finish(game, expect_ok=False)
            if expected not in err:
                raise SystemExit(f"expected '{expected}' in stderr:\n{err}")


if __name__ == "__main__":
    play_from_home_to_the_first_map(sys.argv[1])
    failing_lines_stop_the_run_naming_the_line(sys.argv[1])
    print("script-stdin: passed")
