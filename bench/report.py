#!/usr/bin/env python3
"""Runs the benchmarks and the programs, and prints each figure beside the floor measured in the same run.

Usage: report.py BUILD_FOLDER [ROUNDS]. It needs a display; scripts/bench gives it one under Xvfb. Each figure comes
from ROUNDS processes (3 by default), and every comparison is a ratio within the run, since the machine may be busy
with other work. The exit status is 1 when a target is missed.
"""

import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else Path("build/release").resolve()
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 3
SIZE = "720x1280"
FIRST_PICTURE = "The first picture is on the screen"
PATIENCE_SECONDS = 60
# A player without the rewards economy, whom no reward popup interrupts. At the normal log level the game's log says
# when the first picture is on the screen.
ORGANIC = {"LocalServices": {"install": "organic"}, "AppConfig": {"logLevel": 4}}
MB = 1024 * 1024
# The slowest drawn frame of a popup's opening, first or again, against the drawn frame of play in the same process.
POPUP_TO_FRAME = 2.5


def run_benchmark(program, pile, *options):
    """The runs of one process, by benchmark name: a list, one for each repetition."""
    command = [BUILD / program, "--pile", str(pile), "--benchmark_format=json", *options]
    done = subprocess.run(command, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        sys.exit(f"{program} --pile {pile} failed:\n{done.stderr[-3000:]}")
    results = {}
    for entry in json.loads(done.stdout)["benchmarks"]:
        if entry.get("error_occurred"):
            sys.exit(f"{program}: {entry['name']}: {entry.get('error_message')}")
        if entry.get("run_type") != "aggregate":
            results.setdefault(entry.get("run_name", entry["name"]), []).append(entry)
    return results


def microseconds(entry, clock="real_time"):
    scale = {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}[entry["time_unit"]]
    return entry[clock] * scale


def repeated(repetitions):
    return ["--benchmark_min_time=0.2", f"--benchmark_repetitions={repetitions}",
            "--benchmark_enable_random_interleaving=true"]


def measure_logic():
    """Each process times the frame and the bare step by turns; its figures are the medians of its repetitions."""
    figures = {key: [] for key in ("logic25", "bare25", "logic100", "bare100")}
    for _ in range(ROUNDS):
        for pile in (25, 100):
            results = run_benchmark("logic_bench", pile, *repeated(3))
            runs = results[f"FrameBesideStep/{pile}/manual_time"]
            figures[f"logic{pile}"].append(statistics.median(run["frame_us"] for run in runs))
            figures[f"bare{pile}"].append(statistics.median(run["bare_us"] for run in runs))
    return {key: statistics.median(values) for key, values in figures.items()}


def measure_drawing():
    """Wall time, since the renderer draws on threads of its own: the median of all repetitions."""
    frames, bare, calls = [], [], 0
    for _ in range(ROUNDS):
        results = run_benchmark("draw_bench", 100, *repeated(2), "--benchmark_filter=DrawnFrame|BareDraw")
        frames += [microseconds(run) for run in results["DrawnFrame/100"]]
        bare += [microseconds(run) for run in results["BareDraw"]]
        calls = max([calls] + [int(run["draw_calls"]) for run in results["DrawnFrame/100"]])
    return statistics.median(frames), statistics.median(bare), calls


def measure_drawn_popups():
    """Each process draws the frame of play and opens each popup five times: the slowest drawn frame of each one's
    first opening, and of the openings after it, each as a share of that process's drawn frame. A popup's figure is
    the median of its shares over the processes, so that one frame in which the renderer's own threads were held up
    does not decide it; the row gives the popup whose figure is the highest, with its median time, and how many
    popups stood above the target."""
    frames, popups = [], {}
    for _ in range(ROUNDS):
        results = run_benchmark("draw_bench", 100, "--benchmark_filter=DrawnFrame|DrawnPopup")
        frame = microseconds(results["DrawnFrame/100"][0]) / 1000
        frames.append(frame)
        for name, runs in results.items():
            if not name.startswith("DrawnPopup/"):
                continue
            popup = popups.setdefault(name.split("/")[1], {"first_ms": [], "again_ms": []})
            for key, times in popup.items():
                times.append((runs[0][key], runs[0][key] / frame))

    def slowest(key):
        shares = {name: statistics.median(share for _, share in entry[key]) for name, entry in popups.items()}
        name = max(shares, key=shares.get)
        over = sum(share > POPUP_TO_FRAME for share in shares.values())
        return name, statistics.median(ms for ms, _ in popups[name][key]), shares[name], over

    return len(popups), statistics.median(frames), slowest("first_ms"), slowest("again_ms")


def measure_idle_and_popups():
    results = run_benchmark("logic_bench", 0)
    idle = results["IdleFrame/iterations:3600"][0]
    popups = {name.split("/")[1]: runs[0] for name, runs in results.items() if name.startswith("OpenPopup/")}
    worst = max(popups.items(), key=lambda item: item[1]["worst_ms"])
    return int(idle["allocs"]), int(idle["allocating_frames"]), len(popups), worst[0], worst[1]["worst_ms"]


class Program:
    """A program with a window, timed from its start to its first picture."""

    def __init__(self, command):
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.shown = threading.Event()
        self.first_picture = None
        threading.Thread(target=self._read_log, daemon=True).start()
        if not self.shown.wait(PATIENCE_SECONDS):
            self.process.kill()
            sys.exit(f"{command[0]} showed no picture")

    def _read_log(self):
        for line in self.process.stderr:
            if FIRST_PICTURE in line and not self.shown.is_set():
                self.first_picture = time.monotonic() - self.started
                self.shown.set()

    def cpu_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        """Gives the peak memory, in bytes."""
        self.process.send_signal(signal.SIGTERM)
        _, status, usage = os.wait4(self.process.pid, 0)
        self.process.returncode = os.waitstatus_to_exitcode(status)
        return usage.ru_maxrss * 1024


def start_game(data):
    settings = Path(data) / "settings.json"
    settings.write_text(json.dumps(ORGANIC))
    game = Program([BUILD / "tallowin", "--data", Path(data) / "game", "--settings", settings, "--size", SIZE])
    journal = Path(data) / "game" / "analytics.jsonl"
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (journal.exists() and "enter_game" in journal.read_text()):
        if time.monotonic() > deadline or game.process.poll() is not None:
            sys.exit("play never started in tallowin")
        time.sleep(0.05)
    return game


def measure_start_up():
    """First pictures and peak memory, each program started afresh; the game until play has run for a while."""
    bare_times, bare_memory, game_times, game_memory = [], [], [], []
    for _ in range(ROUNDS):
        bare = Program([BUILD / "bare_window"])
        time.sleep(2)
        bare_times.append(bare.first_picture)
        bare_memory.append(bare.stop())
        with tempfile.TemporaryDirectory() as data:
            game = start_game(data)
            time.sleep(2)
            game_times.append(game.first_picture)
            game_memory.append(game.stop())
    return (statistics.median(game_times) * 1000, statistics.median(bare_times) * 1000,
            statistics.median(game_memory) / MB, statistics.median(bare_memory) / MB)


def share_of_a_core(program, seconds):
    before, started = program.cpu_seconds(), time.monotonic()
    time.sleep(seconds)
    return 100 * (program.cpu_seconds() - before) / (time.monotonic() - started)


def measure_minimised():
    """The share of a core that the game takes while it plays, and while its window is minimised."""
    with tempfile.TemporaryDirectory() as data:
        game = start_game(data)
        playing = share_of_a_core(game, 3)
        windows = subprocess.check_output(["xdotool", "search", "--pid", str(game.process.pid)], text=True).split()
        for window in windows:
            subprocess.run(["xdotool", "windowminimize", window], check=False)
            subprocess.run(["xdotool", "windowunmap", window], check=False)
        time.sleep(1)
        minimised = share_of_a_core(game, 5)
        game.stop()
    return playing, minimised


DROPS = 60


def measure_playtest():
    """Game seconds to wall seconds over a minute of drops, a second apart, from when play has started."""
    xs = [-2, 1, -0.5, 2, 0, -1.5, 0.5, 1.5, -1, 2.3]
    commands = ["until GamingPanel", "state"]
    for drop in range(DROPS):
        commands += [f"drop {xs[drop % len(xs)]}", "wait 1"]
    commands.append("state")
    with tempfile.TemporaryDirectory() as data:
        settings = Path(data) / "settings.json"
        settings.write_text(json.dumps(ORGANIC))
        process = subprocess.Popen([BUILD / "playtest", "--data", Path(data) / "game", "--settings", settings],
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        process.stdin.write("\n".join(commands) + "\n")
        process.stdin.close()
        states = []
        for line in process.stdout:
            arrived = time.monotonic()
            answer = json.loads(line)
            if "time" in answer:
                states.append((arrived, answer["time"]))
        process.wait(PATIENCE_SECONDS)
    (wall_start, game_start), (wall_end, game_end) = states[0], states[-1]
    return (game_end - game_start) / (wall_end - wall_start), game_end - game_start


def main():
    print(f"Measuring in {BUILD}, {ROUNDS} rounds; the load average is {os.getloadavg()[0]:.1f} on "
          f"{os.cpu_count()} cores.", flush=True)
    logic = measure_logic()
    frame, bare_frame, draw_calls = measure_drawing()
    allocations, allocating_frames, popup_count, slowest_popup, popup_ms = measure_idle_and_popups()
    drawn_popup_count, popup_frame, first_popup, again_popup = measure_drawn_popups()
    first_name, first_popup_ms, first_share, firsts_over = first_popup
    again_name, again_ms, again_share, agains_over = again_popup
    first_ms, bare_first_ms, memory, bare_memory = measure_start_up()
    playing, minimised = measure_minimised()
    speed, played = measure_playtest()

    # Growing no faster than the bare step is the same as standing no higher above it at 100 balls than at 25, and
    # that compares ratios taken within each process. The growth is shown, but it is no longer a target.
    growth, bare_growth = logic["logic100"] / logic["logic25"], logic["bare100"] / logic["bare25"]
    above25, above100 = logic["logic25"] / logic["bare25"], logic["logic100"] / logic["bare100"]
    rows = [
        ("logic frame, 100 balls and the HUD", f"{logic['logic100']:.1f} us",
         f"bare step {logic['bare100']:.1f} us", above100, "<=", 2),
        ("its growth from 25 to 100 balls", f"{growth:.2f}x ({above100:.2f}/{above25:.2f})",
         f"bare step {bare_growth:.2f}x", above100 / above25, None, None),
        ("drawn frame, draw calls", f"{draw_calls}", "", draw_calls, "<=", 20),
        ("drawn frame, 100 balls and the HUD", f"{frame / 1000:.2f} ms",
         f"bare SDL {bare_frame / 1000:.2f} ms", frame / bare_frame, "<=", 1.5),
        ("allocations in a minute of idle frames", f"{allocations} in {allocating_frames} frames", "",
         allocations, "<=", 0),
        (f"slowest frame opening {popup_count} popups", f"{popup_ms:.2f} ms ({slowest_popup})", "", popup_ms, "<=",
         16),
        (f"slowest drawn frame opening {drawn_popup_count} popups",
         f"{first_popup_ms:.2f} ms ({first_name})", f"frame {popup_frame:.2f} ms, {firsts_over} over",
         first_share, "<=", POPUP_TO_FRAME),
        (f"slowest drawn frame reopening {drawn_popup_count} popups",
         f"{again_ms:.2f} ms ({again_name})", f"frame {popup_frame:.2f} ms, {agains_over} over",
         again_share, "<=", POPUP_TO_FRAME),
        ("first picture", f"{first_ms:.0f} ms", f"bare SDL {bare_first_ms:.0f} ms", first_ms / bare_first_ms,
         "<=", 2),
        ("peak memory above the bare window", f"{memory:.0f} MB", f"bare SDL {bare_memory:.0f} MB",
         memory - bare_memory, "<=", 80),
        ("minimised, share of a core", f"{minimised:.2f} %", f"playing {playing:.1f} %", minimised, "<", 2),
        ("playtest, times real time", f"{speed:.0f}x over {played:.0f} s", "", speed, ">=", 200),
    ]
    missed = targets = 0
    print(f"\n{'':6}{'figure':42}{'measured':40}{'floor':24}{'ratio':>8}  target")
    for name, measured, floor, value, relation, target in rows:
        if relation is None:
            print(f"{'':6}{name:42}{measured:40}{floor:24}{value:8.2f}  none")
            continue
        holds = {"<=": value <= target, "<": value < target, ">=": value >= target}[relation]
        targets += 1
        missed += not holds
        print(f"{'pass' if holds else 'MISS':6}{name:42}{measured:40}{floor:24}{value:8.2f}  {relation} {target}")
    print(f"\n{targets - missed} passed, {missed} failed")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
