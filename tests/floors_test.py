#!/usr/bin/env python3
"""Checks that every file of a floor includes only its own floor and those below.

The link already refuses a call upward, but an include of a header that needs no linking would slip through. A
fixture under tests/support/FLOOR and a test under tests/FLOOR belong to FLOOR.

Usage: floors_test.py SOURCE_FOLDER FLOOR... (the floors from the bottom up)
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def floor_of(parts, rank):
    if parts[:1] == ("support",):
        parts = parts[1:]
    return parts[0] if parts and parts[0] in rank else None


def main(source, floors):
    rank = {floor: height for height, floor in enumerate(floors)}
    faults, files = [], 0
    for top in ("src", "tests"):
        for path in sorted((source / top).rglob("*")):
            own = floor_of(path.relative_to(source / top).parts, rank)
            if path.suffix not in (".h", ".cpp") or own is None:
                continue
            files += 1
            for number, line in enumerate(path.read_text().splitlines(), 1):
                match = INCLUDE.match(line)
                included = match and floor_of(tuple(match.group(1).split("/")), rank)
                if included and rank[included] > rank[own]:
                    faults.append(f"{path.relative_to(source)}:{number}: {own} includes {match.group(1)}")
    if not files:
        sys.exit(f"There are no files of the floors {' '.join(floors)} under {source}.")
    print("\n".join(faults) or f"The {files} files of the floors include nothing above their own.")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    sys.exit(main(Path(sys.argv[1]), sys.argv[2:]))
