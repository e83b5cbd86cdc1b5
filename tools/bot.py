#!/usr/bin/env python3
"""Plays whole games through playtest and prints how far they got, for tuning the ball table and the arena.

    tools/bot.py build/release/playtest [--games 40] [--careless]

The bot drops each ball on an equal one that lies open, else on the next larger one, else where the pile is lowest.
It uses no tools and no revive. With --careless it drops anywhere.
"""
import argparse
import collections
import concurrent.futures
import csv
import json
import math
import pathlib
import random
import statistics
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
HALF_WIDTH, FLOOR = 2.578, -3.594
SECONDS_PER_DROP = 1.0
MOST_DROPS = 3000


def read_radii():
    rows = list(csv.DictReader((ROOT / "assets/config/ballInfo.txt").read_text().splitlines()[2:], delimiter="\t"))
    return {int(row["Id"]): float(row["Radius"]) for row in rows}


RADII = read_radii()


def landing(balls, level, x):
    """The height at which a ball dropped at x first touches something, and the level of that; 0 is the floor."""
    best = (FLOOR + RADII[level], 0)
    for ball in balls:
        reach, across = RADII[level] + RADII[ball["level"]], abs(ball["x"] - x)
        if across < reach:
            best = max(best, (ball["y"] + math.sqrt(reach**2 - across**2), ball["level"]))
    return best


def aim(balls, level):
    def merit(x):
        height, met = landing(balls, level, x)
        return met == level, met == level + 1, -height

    room = HALF_WIDTH - RADII[level]
    return max((room * step / 20 for step in range(-20, 21)), key=merit)


def overlap(balls):
    """How deep the two balls that overlap most, or a ball and the jar, are in each other."""
    depths = [0]
    for i, a in enumerate(balls):
        radius = RADII[a["level"]]
        depths += [abs(a["x"]) + radius - HALF_WIDTH, FLOOR + radius - a["y"]]
        depths += [radius + RADII[b["level"]] - math.hypot(a["x"] - b["x"], a["y"] - b["y"]) for b in balls[:i]]
    return max(depths)


def play(playtest, seed, careless):
    chance = random.Random(seed)
    with tempfile.TemporaryDirectory() as data:
        command = [playtest, "--data", data, "--strict", "--settings", ROOT / "profiles/organic.json",
                   "--now", f"2026-03-01T10:{seed // 60 % 60:02}:{seed % 60:02}"]
        with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as game:
            def do(line):
                print(line, file=game.stdin, flush=True)
                return json.loads(game.stdout.readline())

            do("until GamingPanel")
            state, drops = do("state"), 0
            while "FailPanel" not in state["panels"] and drops < MOST_DROPS:
                if state["hand"]:
                    do(f"drop {chance.uniform(-2.4, 2.4) if careless else aim(state['balls'], state['hand']):.3f}")
                drops += 1
                do(f"wait {SECONDS_PER_DROP}")
                state = do("state")
                if any(abs(ball["x"]) > HALF_WIDTH or ball["y"] < FLOOR for ball in state["balls"]):
                    raise RuntimeError(f"a ball left the jar in game {seed}")

            do("wait 8")
            rested = do("state")["balls"]
            do("wait 1")
            drift = max(math.hypot(a["x"] - b["x"], a["y"] - b["y"]) for a, b in zip(rested, do("state")["balls"]))
            return {"best": 2 ** state["data"]["maxLevel"], "drops": drops, "minutes": state["time"] / 60,
                    "overlap": overlap(rested), "drift": drift}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--games", type=int, default=40)
    parser.add_argument("--careless", action="store_true")
    options = parser.parse_args()
    with concurrent.futures.ProcessPoolExecutor(4) as pool:
        futures = [pool.submit(play, options.playtest, seed, options.careless) for seed in range(options.games)]
        games = [future.result() for future in futures]

    print("best ball:", dict(sorted(collections.Counter(game["best"] for game in games).items())))
    for figure in ("drops", "minutes", "overlap", "drift"):
        values = [game[figure] for game in games]
        print(f"{figure}: least {min(values):.3g}, median {statistics.median(values):.3g}, most {max(values):.4g}")
    print(f"last pile at rest: {sum(game['drift'] == 0 for game in games)} of {len(games)}")


if __name__ == "__main__":
    main()
