"""One start of the game, driven through playtest's standard input."""
import json
import re
import subprocess
import tempfile
from pathlib import Path


class Sitting:
    """A context: entering starts the game and waits for the arena, leaving quits it. Whatever goes wrong is an
    AssertionError that holds the log.

    `errors` are parts of the errors that may be logged, and `wrapper` is a command that starts the program."""

    def __init__(self, build, data, *, now="2026-03-01T10:00:00", save=None, settings=None, options=(), errors=(),
                 wrapper=()):
        self.scratch = tempfile.TemporaryDirectory()
        self.command = [*wrapper, build / "playtest", "--data", data, "--strict", "--now", now, *options]
        for error in errors:
            self.command += ["--allow-error", error]
        for name, content in (("save", save), ("settings", settings)):
            if content:
                file = Path(self.scratch.name, name)
                file.write_text(json.dumps(content))
                self.command += [f"--{name}", file]
        self.log = ""
        self.exit_code = 0

    def __enter__(self):
        # One pipe for answers and log: it works where files can't be written, and neither can block the other.
        self.process = subprocess.Popen(self.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, errors="replace")
        try:
            self.do("until GamingPanel 30")
        except AssertionError as failure:
            self.__exit__(failure)
            raise
        return self

    def __exit__(self, failure, *_):
        self.log += self.process.communicate()[0]
        self.scratch.cleanup()
        if not failure and self.process.returncode != self.exit_code:
            self.fail(f"playtest ended with {self.process.returncode}")

    def send(self, command):
        print(command, file=self.process.stdin, flush=True)

    def do(self, *commands):
        """Gives the answer to the last command."""
        for command in commands:
            self.send(command)
            while not (line := self.process.stdout.readline()).startswith('{"ok":'):
                if not line:
                    self.fail(f"{command}: playtest ended with {self.process.wait()}")
                self.log += line
            answer = json.loads(line)
            if not answer["ok"]:
                self.fail(f"{command}: {answer['error']}")
        return answer

    def record(self):
        return self.do("state")["data"]

    def megabytes(self):
        """The resident memory, less the program's own files."""
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"RssAnon:\s*(\d+)", status)[1]) / 1024

    def fail(self, message):
        raise AssertionError(f"{message}\n{self.log[-6000:]}")
