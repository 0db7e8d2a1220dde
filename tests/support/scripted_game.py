"""The real program run on an automation script, in a data directory of its own, for the drivers
that play the game from outside."""
import json
import subprocess
import tempfile


def run_script(program, script, *options, timeout=120):
    """Plays `script` with the program's `options`; returns every JSON answer it printed, in order.
    A non-zero exit fails with the end of the game's log."""
    with tempfile.TemporaryDirectory() as work:
        path = f"{work}/play.script"
        with open(path, "w") as f:
            f.write(script)
        run = subprocess.run([program, *options, "--data-dir", work, "--script", path],
                             capture_output=True, text=True, timeout=timeout)
    if run.returncode != 0:
        raise AssertionError(f"exit {run.returncode}: {run.stderr[-400:]}")
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
