#!/usr/bin/env python3
"""Treats the game roughly. With the default options these are the short forms; see docs/reliability.md."""
import argparse
import collections
import contextlib
import ctypes
import fcntl
import itertools
import json
import os
import signal
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
from sitting import Sitting

PROFILES = Path(__file__).resolve().parents[2] / "profiles"

parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("build", type=Path, help="the build folder")
parser.add_argument("--minutes", type=float, default=0.5, help="of game time for each of the monkey's players")
parser.add_argument("--seed", type=int, default=1, help="the first of the monkey's seeds")
parser.add_argument("--kills", type=int, default=8)
OPTIONS, UNITTEST_ARGUMENTS = parser.parse_known_args()


def profile(name):
    return json.loads((PROFILES / f"{name}.json").read_text())


def services(**members):
    return {"LocalServices": members}


ENGLISH = ["--language", "en"]
RICH = {"PaypalCount": "5000.00", "DiamondCount": 500000, "DailyCheckInCount": 30, "UseAnyBallCount": 20,
        "UseSuckBallCount": 20, "Merge2048Count": 20}
GROUP_E = {"abdes": "PaypalRewardBaseAB", "variant": [{"variant_name": "abkeyE", "ratio": 1}]}
# Nothing listens on the discard port.
NO_SERVICES = services(adFill=False, rewardsOnline=False) | {
    "SDKConfig": {"keyValueConfig": {"url": "http://127.0.0.1:9"}}}
BINDING_CANCELLED = "绑定失败回调"
NO_WALLET_LIST = "WalletList获取为空"
SERVICE_REFUSED = "ox_respond_failed"

PLAYERS = {
    "newcomer": {},
    "rich": {"save": RICH, "options": ENGLISH,
             "settings": services(keyValues={"reward_config": {"WithDrawADCount": "2"}})},
    "organic": {"settings": profile("organic"), "options": [*ENGLISH, "--size", "405x720"]},
    "no_ads": {"settings": profile("no_ads"), "save": RICH},
    "debug": {"settings": profile("debug"), "options": [*ENGLISH, "--size", "1920x1080"]},
    "wallet": {"settings": profile("wallet"), "errors": [BINDING_CANCELLED]},
    "rich_wallet": {"settings": profile("wallet"), "save": RICH, "options": ENGLISH, "errors": [BINDING_CANCELLED]},
    "skins": {"settings": services(mediaSource="googleadwords_int"), "save": RICH, "options": ["--size", "720x1560"]},
    "ads_only": {"settings": services(keyValues={"embed_ab_params": [GROUP_E]}), "options": ENGLISH},
    "no_services": {"settings": NO_SERVICES, "save": RICH | {"AbRewardType": 3},
                    "errors": [SERVICE_REFUSED, BINDING_CANCELLED, NO_WALLET_LIST, "Failed to connect"]},
}


class GameTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"

    def sitting(self, **options):
        return Sitting(OPTIONS.build, self.data, **options)


class Monkey(GameTest):
    """One test for each player: a long sitting, and a short one on the next day."""
    STRETCH_SECONDS = 60
    NEXT_DAY_SHARE = 1 / 6
    # It takes some stretches to load every screen and fill every pool. From then on, between a few stretches at the
    # start and as many at the end, only so much may be added: to the fewest nodes, which is the arena with nothing
    # else open and does not depend on the balls, since they are pooled; and to the most memory, since the allocator
    # keeps what it has once had. Two nodes lost each minute fail an hour's run.
    STRETCHES_TO_LEVEL_OFF = 20
    STRETCHES_TO_MEASURE = 5
    MOST_GROWTH = {"nodes": (min, 1.03), "megabytes": (max, 1.15)}

    def play(self, game, seconds, seeds):
        stretches = []
        for start in range(0, round(seconds), self.STRETCH_SECONDS):
            answer = game.do(f"monkey {min(self.STRETCH_SECONDS, seconds - start)} {next(seeds)}")
            stretches.append(answer | {"megabytes": game.megabytes()})
        return stretches

    def check_player(self, name):
        seeds = itertools.count(OPTIONS.seed + 1000 * list(PLAYERS).index(name))
        seconds = OPTIONS.minutes * 60
        with self.sitting(**PLAYERS[name]) as game:
            stretches = self.play(game, seconds * (1 - self.NEXT_DAY_SHARE), seeds)
            record = game.record()
        with self.sitting(**PLAYERS[name] | {"save": None, "now": "2026-03-02T09:00:00"}) as game:
            self.assertGreaterEqual(game.record()["ScoreCount"], record["ScoreCount"], "the score was not saved")
            next_day = self.play(game, seconds * self.NEXT_DAY_SHARE, seeds)

        opened = sum((collections.Counter(stretch["opened"]) for stretch in stretches + next_day), collections.Counter())
        print(f"\n{name}: {sum(stretch['drops'] for stretch in stretches + next_day)} drops, {dict(opened)}")
        settled, measured = stretches[self.STRETCHES_TO_LEVEL_OFF:], self.STRETCHES_TO_MEASURE
        ends = settled[:measured], settled[-measured:]
        for measure, (level, most) in self.MOST_GROWTH.items() if len(settled) >= self.STRETCHES_TO_LEVEL_OFF else ():
            early, late = (level(stretch[measure] for stretch in part) for part in ends)
            print(f"{name}: {measure} at {level.__name__} {early:.0f} after warming up, {late:.0f} at the end")
            self.assertLessEqual(late, early * most, f"the {measure} do not level off")

    def test_a_broken_invariant_stops_it(self):
        # A stock out of range in a save goes back to its first value as it loads, so no sitting starts from one.
        with self.sitting(save={"UseTurnCount": -1, "passDay": 0}) as game:
            game.do("monkey 1 1")
            self.assertEqual(game.record()["UseTurnCount"], 10)
        with self.sitting(save={"UseTurnCount": 0}) as game:
            self.assertRaisesRegex(AssertionError, "no way back", game.do, "pause", "monkey 0 1")


for player in PLAYERS:
    setattr(Monkey, f"test_{player}", lambda self, name=player: self.check_player(name))


@contextlib.contextmanager
def killed_at(process, folder, event):
    """Has the kernel send SIGKILL the moment that an inotify event happens in the folder."""
    libc = ctypes.CDLL(None)
    with os.fdopen(libc.inotify_init()) as watch:
        fcntl.fcntl(watch, fcntl.F_SETOWN, process.pid)
        fcntl.fcntl(watch, fcntl.F_SETFL, os.O_ASYNC)
        fcntl.fcntl(watch, fcntl.F_SETSIG, signal.SIGKILL)
        assert libc.inotify_add_watch(watch.fileno(), bytes(folder), event) >= 0
        yield


class Kills(GameTest):
    STEPS = {"opened": 0x20, "written": 0x2, "renamed": 0x80, "closed": 0x8}
    FILES = {"record": "cache", "preferences": "."}
    MUSIC = "music_state_key_1088"

    def test_a_restart_finds_the_old_or_the_new(self):
        with self.sitting(settings=profile("debug")) as game:
            self.change_both(game)
        # The journal is written all the time, and would set off the kill.
        (self.data / "analytics.jsonl").unlink()
        (self.data / "analytics.jsonl").symlink_to(os.devnull)
        device = self.preferences()["device_unique_id"]

        found = collections.Counter()
        moments = itertools.islice(itertools.cycle(itertools.product(self.FILES, self.STEPS)), OPTIONS.kills)
        last_moment = old = None
        for moment in [*moments, None]:
            with self.sitting(settings=profile("debug")) as game:
                now = {"record": game.record()["totalAdCount"], "preferences": self.preferences()[self.MUSIC]}
                self.assertEqual(self.preferences()["device_unique_id"], device, f"fresh after {last_moment}")
                if last_moment:
                    self.assertIn(now["record"] - old["record"], (0, 1), f"after {last_moment}")
                    file, step = last_moment
                    found[file, step, "old" if now[file] == old[file] else "new"] += 1
                if moment:
                    self.kill_while_saving(game, *moment)
            last_moment, old = moment, now

        print("", *(f"{file} {step}: {count} times {age}" for (file, step, age), count in found.items()), sep="\n")
        self.assertEqual({(file, age) for file, _, age in found}, set(itertools.product(self.FILES, ["old", "new"])))
        self.assertLessEqual(len(list(self.data.rglob("*.tmp"))), len(self.FILES), "leftovers pile up")

    def preferences(self):
        return json.loads((self.data / "preferences.json").read_text())

    def change_both(self, game):
        """The developer key counts an ad in the record, and the music switch is a preference."""
        game.do("tap GamingPanel m_SettingBtn", "until SettingPanel", "tap SettingPanel m_MusicBtn", "key F2")

    def kill_while_saving(self, game, file, step):
        # What the start has changed is saved first, so that the kill can't hit another file.
        game.do("pause", "resume")
        self.change_both(game)
        game.exit_code = -signal.SIGKILL
        with killed_at(game.process, self.data / self.FILES[file], self.STEPS[step]):
            self.assertRaises(AssertionError, game.do, "pause")


class Folders(GameTest):
    # Root would write anywhere.
    WITHOUT_PRIVILEGE = ["setpriv", "--bounding-set=-dac_override", "--inh-caps=-all"] if os.geteuid() == 0 else []
    # As on a full disk, a write gets some way and then fails.
    WITHOUT_ROOM = ["env", "--ignore-signal=XFSZ", "prlimit", "--fsize=20"]
    ERRORS = ["can't be saved", "can't be written", SERVICE_REFUSED]

    def files(self):
        return {path: path.read_bytes() for path in self.data.rglob("*") if path.is_file()}

    def set_writable(self, writable):
        for path in [self.data, *self.data.rglob("*")]:
            path.chmod(path.stat().st_mode | 0o200 if writable else path.stat().st_mode & ~0o222)

    def check_play_goes_on(self, wrapper, diamonds):
        before = self.files()
        with self.sitting(wrapper=wrapper, errors=self.ERRORS, now="2026-03-02T10:00:00") as game:
            self.assertEqual(game.record()["DiamondCount"], diamonds)
            game.do("drop 0", "pause", "resume", "monkey 20 1")
        self.assertRegex(game.log, f"Progress can't be saved.*{self.data}")
        self.assertRegex(game.log, f"The preferences can't be saved.*{self.data}")
        self.assertEqual(self.files(), before)

    def save_a_game(self):
        with self.sitting(save={"DiamondCount": 77}) as game:
            game.do("drop 0")

    def test_full(self):
        self.save_a_game()
        self.check_play_goes_on(self.WITHOUT_ROOM, 77)

    def test_read_only(self):
        self.save_a_game()
        self.set_writable(False)
        self.check_play_goes_on(self.WITHOUT_PRIVILEGE, 77)

    def test_read_only_from_the_first_start(self):
        self.data.mkdir(0o555)
        self.check_play_goes_on(self.WITHOUT_PRIVILEGE, 0)

    def test_saving_resumes_when_it_can(self):
        self.save_a_game()
        self.set_writable(False)
        with self.sitting(wrapper=self.WITHOUT_PRIVILEGE, errors=self.ERRORS, save={"DiamondCount": 78}) as game:
            game.do("drop 2", "pause")
            self.set_writable(True)
        with self.sitting() as game:
            self.assertEqual(game.record()["DiamondCount"], 78)

    def test_a_deleted_rewards_file_is_no_error(self):
        with self.sitting() as game:
            game.do("wait 3")
        rewards = self.data / "rewards.json"
        self.assertTrue(rewards.is_file())
        rewards.unlink()
        # Strict as every sitting: the service that no longer knows the saved user logs no error.
        with self.sitting() as game:
            game.do("wait 3")
        self.assertIn("The rewards service does not know the saved user", game.log)
        self.assertTrue(rewards.is_file())


class Clocks(GameTest):
    def test_the_date_jumps_between_sittings_and_during_them(self):
        for name in ("rich", "rich_wallet"):
            self.data = self.folder / name
            player = PLAYERS[name]
            seconds = OPTIONS.minutes * 10
            # When it starts, where the clock is then set to, and the days that have been counted.
            for seed, (start, jump, days) in enumerate([("2026-03-01", "2025-03-01", 1), ("2025-03-01", "2027-03-01", 1),
                                                        ("2027-03-01", "1970-01-01", 2), ("2026-03-02", "2100-01-01", 2)]):
                with self.subTest(name=name, start=start), self.sitting(**player, now=f"{start}T10:00:00") as game:
                    self.assertEqual(game.record()["playedDays"], days)
                    game.do(f"monkey {seconds} {seed}", f"clock {jump}T10:00:00", f"monkey {seconds} {seed}")
                player = player | {"save": None}


unittest.main(argv=[sys.argv[0], *UNITTEST_ARGUMENTS])
