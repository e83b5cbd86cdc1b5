#!/usr/bin/env python3
"""Runs one script of this folder through playtest, on a fresh data folder. See docs/playtest.md.

Usage: run.py PLAYTEST SCRIPT
"""
import json
import re
import shlex
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_OPTIONS = ["--strict", "--now", "2026-03-01T10:00:00"]


@dataclass
class Run:
    """One start of the game. Its lines keep the numbers that they have in the script."""
    options: list
    lines: list
    files: dict = field(default_factory=dict)
    analytics: list = field(default_factory=list)


def parse(script):
    runs, twice = [Run([], [])], False
    for number, line in enumerate(script.read_text().splitlines()):
        name, value = re.match(r"(?:## (\S+) ?(.*))?", line).groups()
        if name == "run":
            if not any(text.strip() and not text.startswith("#") for text in runs[-1].lines):
                runs[-1].options += shlex.split(value)
            else:
                runs.append(Run(shlex.split(value), [""] * number))
        elif name in ("save", "settings"):
            runs[-1].files.setdefault(name, {}).update(json.loads(value))
        elif name == "analytics":
            count, pattern = value.split(" ", 1)
            runs[-1].analytics.append((count, json.loads(pattern)))
        elif name == "twice":
            twice = True
        elif name:
            sys.exit(f"{script}:{number + 1}: unknown directive {name}")
        runs[-1].lines.append(line)
    return runs, twice


def matches(value, pattern):
    if isinstance(value, dict) and isinstance(pattern, dict):
        return all(key in value and matches(value[key], part) for key, part in pattern.items())
    return value == pattern


def check_analytics(run, data):
    log = data / "analytics.jsonl"
    entries = [json.loads(line) for line in log.read_text().splitlines()] if log.exists() else []
    for count, pattern in run.analytics:
        found = sum(matches(entry, pattern) for entry in entries)
        if not (found > 0 if count == "some" else found == int(count)):
            near = [entry for entry in entries if entry["event"] == pattern.get("event")][:5]
            sys.exit(f"analytics: expected {count} of {json.dumps(pattern)} but found {found}; of that event: {near}")


def play(playtest, runs):
    answers = []
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for run in runs:
            options = ["--data", folder / "data", *DEFAULT_OPTIONS, *run.options]
            for option, content in run.files.items():
                (folder / option).write_text(json.dumps(content))
                options += [f"--{option}", folder / option]
            (folder / "script").write_text("\n".join(run.lines))
            result = subprocess.run([playtest, *options, folder / "script"], cwd=ROOT, stdout=subprocess.PIPE, text=True)
            if result.returncode != 0:
                sys.exit(f"playtest ended with {result.returncode}")
            check_analytics(run, folder / "data")
            answers += result.stdout.splitlines()
    return answers


def main():
    playtest, script = (Path(argument).resolve() for argument in sys.argv[1:3])
    runs, twice = parse(script)
    answers = play(playtest, runs)
    if twice:
        for first, second in zip(answers, play(playtest, runs), strict=True):
            if first != second:
                sys.exit(f"the second game differs from the first:\n{first}\n{second}")


main()
