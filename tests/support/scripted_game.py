"""The real program run on an automation script, in a data directory of its own, for the drivers
that play the game from outside: a whole script at once, or line by line in lock step."""
import json
import subprocess
import tempfile


def run_script(program, script, *options, timeout=120, data_dir=None):
    """Plays `script` with the program's `options`; returns every JSON answer it printed, in order.
    Settings and saves go to `data_dir` when given (so a later launch finds them), else to a
    directory of the run's own. A non-zero exit fails with the end of the game's log."""
    with tempfile.TemporaryDirectory() as work:
        path = f"{work}/play.script"
        with open(path, "w") as f:
            f.write(script)
        run = subprocess.run([program, *options, "--data-dir", data_dir or work, "--script", path],
                             capture_output=True, text=True, timeout=timeout)
    if run.returncode != 0:
        raise AssertionError(f"exit {run.returncode}: {run.stderr[-400:]}")
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


class LockstepGame:
    """The program fed one line at a time through `--script -`; frames pass only through waits.
    Use as a context manager inside a temporary data directory."""

    def __init__(self, program, scene, work, *options):
        self.process = subprocess.Popen(
            [program, "--headless", "--scene", scene, "--fixed-dt", "0.02", *options, "--data-dir", work, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, *lines):
        for line in lines:
            self.process.stdin.write("0 " + line + "\n")
        self.process.stdin.flush()

    def query(self, what):
        self.send("query " + what)
        for text in self.process.stdout:
            if text.startswith("{"):
                answer = json.loads(text)
                if answer.get("query") == what.split()[0]:
                    return answer
        raise AssertionError(f"the program ended before answering 'query {what}'")

    def frames(self, count):
        self.send(f"wait-frames {count}")

    def close(self):
        self.send("quit")
        self.process.stdin.close()
        return self.process.wait(timeout=60)
