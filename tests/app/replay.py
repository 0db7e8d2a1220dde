#!/usr/bin/env python3
"""Runs are proven the same through the state hash: one script played twice records the same
hashes; the recording replays headless to them; a changed input stops the replay at the first
check after it, naming that frame; and, given a second build of the program (the release build
beside the sanitizer one), both compute the same hashes.

usage: replay.py PROGRAM SCRIPT [OTHER_PROGRAM]
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

OPTIONS = ["--headless", "--fixed-dt", "0.02", "--seed", "11"]


def run(program, work, name, *args):
    data = Path(work) / name
    return subprocess.run([program, "--data-dir", str(data), *args], capture_output=True, text=True, timeout=300)


def record(program, script, work, name):
    recording = Path(work) / f"{name}.script"
    result = run(program, work, name, *OPTIONS, "--script", script, "--record", str(recording))
    if result.returncode != 0:
        raise AssertionError(f"{name}: exit {result.returncode}: {result.stderr[-400:]}")
    return recording.read_text().splitlines()


def checks(lines):
    """(frame, hash) of every state check in a recording (a run's frames count from 0)."""
    frame, found = 0, []
    for line in lines:
        words = line.split()
        if words[1:2] == ["wait-frames"]:
            frame += int(words[2])
        elif words[1:2] == ["check-hash"]:
            found.append((frame, words[2]))
    return found


def frame_of(lines, index):
    return sum(int(line.split()[2]) for line in lines[:index] if line.split()[1:2] == ["wait-frames"])


def final_hash(stdout):
    return re.findall(r'"query":"hash","frame":\d+,"hash":"([0-9a-f]{16})"', stdout)[-1]


def main():
    program, script = sys.argv[1], sys.argv[2]
    other = sys.argv[3] if len(sys.argv) > 3 else None
    with tempfile.TemporaryDirectory() as work:
        first, second = record(program, script, work, "first"), record(program, script, work, "second")
        recorded = checks(first)
        if len(recorded) < 10 or recorded != checks(second):
            raise AssertionError(f"two runs of one script differ: {recorded} against {checks(second)}")

        replay = run(program, work, "replay", "--headless", "--script", f"{work}/first.script")
        if replay.returncode != 0 or final_hash(replay.stdout) != recorded[-1][1]:
            raise AssertionError(f"the recording did not replay to its hashes: {replay.stderr[-400:]}")

        # Walking back instead of forward: the next check after that frame must catch it.
        changed = next(i for i, line in enumerate(first) if line == "0 key-down w")
        frame = frame_of(first, changed)
        expected = next(f for f, _ in recorded if f > frame)
        tampered = Path(work) / "tampered.script"
        tampered.write_text("\n".join(first[:changed] + ["0 key-down s"] + first[changed + 1:]) + "\n")
        stopped = run(program, work, "tampered", "--headless", "--script", str(tampered))
        message = re.search(r"the replay left the recording at frame (\d+)", stopped.stderr)
        if stopped.returncode == 0 or not message or int(message.group(1)) != expected:
            raise AssertionError(f"a changed input at frame {frame} was not stopped at the check of frame {expected}: "
                                 f"exit {stopped.returncode}, {stopped.stderr[-400:]}")

        if other and Path(other).exists():
            theirs = checks(record(other, script, work, "other"))
            if theirs != recorded:
                raise AssertionError(f"{other} computes other hashes: {theirs} against {recorded}")
            print(f"replay: {other} agrees")
    print(f"replay: passed ({len(recorded)} checks)")


if __name__ == "__main__":
    main()
