#!/usr/bin/env python3
"""Tests the two programs from outside, as a user meets them.

Usage: programs_test.py BUILD_FOLDER [unittest arguments]
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support" / "desktop"))
from x_window import ask_to_close  # noqa: E402

BUILD = Path(sys.argv.pop(1))
SOURCE = Path(__file__).resolve().parents[2]
PATIENCE_SECONDS = 120


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"
        self.environment = {name: value for name, value in os.environ.items()
                            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}

    def run_program(self, program, *arguments, commands=""):
        return subprocess.run([BUILD / program, "--data", self.data, *arguments], input=commands, text=True,
                              capture_output=True, env=self.environment, timeout=PATIENCE_SECONDS)

    def write(self, name, text):
        (self.folder / name).write_text(text)
        return self.folder / name

    def assert_refused(self, result, code, words):
        self.assertEqual((result.returncode, len(result.stderr.splitlines())), (code, 1), result.stderr)
        self.assertIn(words, result.stderr)


class CommandLine(ProgramTest):
    def test_a_bad_option_or_file_is_one_line_and_exit_2(self):
        cases = [
            ("tallowin", ["--colour"], "--colour"),
            ("tallowin", ["--language", "fr"], "pt or en"),
            ("tallowin", ["--size", "0x0"], "--size"),
            ("tallowin", ["--size"], "needs a value"),
            ("tallowin", ["--settings", self.folder / "absent"], "absent"),
            ("tallowin", ["--settings", self.write("torn", "{")], "torn"),
            ("tallowin", ["--settings", "/dev/zero"], "/dev/zero: over 4 MiB, more than any file that an option names"),
            ("playtest", ["--save", self.write("long", " " * (4 << 20) + "{}")], "long: over 4 MiB"),
            ("tallowin", ["--settings", self.write("unknown", '{"Nothing": {}}')], "Nothing"),
            ("tallowin", ["--settings", self.write("typed", '{"AppConfig": {"saveKey": 1}}')], "saveKey"),
            ("tallowin", ["--settings", self.write("install", '{"LocalServices": {"install": "free"}}')], "install"),
            ("tallowin", ["--language=fr"], "pt or en"),
            ("tallowin", ["--settings="], "--settings needs a value: FILE"),
            ("tallowin", ["--settings=", self.write("x.json", "{}")], "--settings needs a value: FILE"),
            ("tallowin", ["--help=0"], '--help takes no value, not "0"'),
            ("playtest", ["--version=false"], '--version takes no value, not "false"'),
            ("tallowin", ["--size", "179x320"], "at least 180x320"),
            ("tallowin", ["--size=180x319"], "at least 180x320"),
            ("tallowin", ["--size=90x90"], "at least 180x320"),
            ("tallowin", ["--settings", self.write("typo", '{"AppConfig": {"logLevle": 5}}')],
             f"{self.folder / 'typo'}: AppConfig: /logLevle: unknown key"),
            ("tallowin", ["--settings", self.write("deep", '{"SDKConfig": {"adsConfig": {"isEnabel": false}}}')],
             f"{self.folder / 'deep'}: SDKConfig: /adsConfig/isEnabel: unknown key"),
            ("tallowin", ["--settings", self.write("kind", '{"AppConfig": {"logLevel": "loud"}}')],
             f"{self.folder / 'kind'}: AppConfig: /logLevel: expected an integer"),
            ("tallowin", ["--settings", self.write("named", '{"Nothing": {}}')], f"{self.folder / 'named'}: "),
            ("playtest", ["--now", "2026-02-30T10:00:00"], "--now"),
            ("playtest", ["--save", self.write("save", '{"DiamondCount": "many"}')], "DiamondCount"),
            ("playtest", ["--save", self.write("save_typo", '{"DiamondCout": 5}')],
             f"{self.folder / 'save_typo'}: /DiamondCout: unknown key"),
            ("playtest", ["--save", self.write("save_deep", '{"lstBall": [{"levle": 3}]}')],
             f"{self.folder / 'save_deep'}: /lstBall/0/levle: unknown key"),
            ("playtest", [self.folder / "absent"], "absent"),
            ("tallowin", ["--settings", "n" * 300], "n" * 300 + ": a name too long for the file system"),
            # A value out of the range that its reader knows, with the range.
            ("tallowin", ["--settings", self.write("loud", '{"AppConfig": {"logLevel": 99}}')],
             "AppConfig: /logLevel: 99 is out of range, which is 0 to 5"),
            ("tallowin", ["--settings", self.write("mode", '{"AppConfig": {"appMode": 77}}')],
             "AppConfig: /appMode: 77 is out of range, which is 0 to 2"),
            ("tallowin", ["--settings", self.write("server", '{"AppConfig": {"serverMode": -1, "serverPort": 0}}')],
             "AppConfig: /serverMode: -1 is out of range, which is 0 to 1"),
            ("tallowin", ["--settings", self.write("port", '{"AppConfig": {"serverPort": 65536}}')],
             "AppConfig: /serverPort: 65536 is out of range, which is 0 to 65535"),
            ("tallowin", ["--settings", self.write("long_ad", '{"LocalServices": {"adSeconds": 1e9}}')],
             "LocalServices: /adSeconds: 1000000000 is out of range, which is 0 to 600"),
            ("tallowin", ["--settings", self.write("short_ad", '{"LocalServices": {"adSeconds": -0.5}}')],
             "LocalServices: /adSeconds: -0.5 is out of range, which is 0 to 600"),
            ("tallowin", ["--settings", self.write("mail", '{"MailConfig": {"mailClient": 3, "smtpPort": 25}}')],
             "MailConfig: /mailClient: 3 is out of range, which is 0 to 2"),
            ("tallowin", ["--settings", self.write("smtp", '{"MailConfig": {"smtpPort": -25}}')],
             "MailConfig: /smtpPort: -25 is out of range, which is 0 to 65535"),
            # Control characters from a file are shown, not obeyed, and keep the error on one line.
            ("tallowin", ["--settings", self.write("escape", '{"AppConfig": {"log\\u001b[2J\\nLevel": 1}}')],
             "AppConfig: /log\\u001b[2J\\u000aLevel: unknown key"),
            ("tallowin", ["--settings", self.write("named_escape", '{"\\u009b31m": {}}')],
             'there are no settings named "\\u009b31m"'),
            ("tallowin", ["--settings", self.write("torn_escape", '{"\u009b\\q": 1}')], r"""last read: '"\u009b\q'"""),
            ("tallowin", ["--settings", self.write("path_escape", '{"ProjectConfig": {"uiRootPath": "UI\\u0007"}}')],
             'ProjectConfig: /uiRootPath: no scene template "UI\\u0007" in the package'),
        ]
        for program, arguments, words in cases:
            with self.subTest(arguments=arguments):
                self.assert_refused(self.run_program(program, *arguments), 2, words)

    def test_every_settings_asset_refuses_a_key_that_nothing_reads_and_leaves_free_maps_free(self):
        names = sorted(path.stem for path in (SOURCE / "assets" / "Resources" / "Config").glob("*.json"))
        self.assertIn("AppConfig", names)
        for name in names:
            with self.subTest(name=name):
                typo = self.write(name, json.dumps({name: {"zzTypo": 1}}))
                self.assert_refused(self.run_program("playtest", "--settings", typo), 2,
                                    f"{typo}: {name}: /zzTypo: unknown key")
        free = self.write("free", json.dumps({
            "LocalServices": {"keyValues": {"any_key": {"any": 1}}, "remoteConfig": {"any_key": "1"}},
            "RewardsService": {"walletChannels": {"XX_W": "xx"}, "scenes": {"any": "Any"}}}))
        result = self.run_program("playtest", "--settings", free, commands="wait 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_setting_that_names_what_the_package_lacks_is_refused_before_the_window_opens(self):
        settings = 'no settings asset "{}" in the package'
        template = 'no scene template "{}" in the package'
        cases = [
            ("appConfigPath", "Resources/Config/Nope", settings),
            ("appConfigPath", "", settings),
            ("appConfigPath", "Resources/UI/UIRoot", settings),
            ("uiRootPath", "Resources/UI/Nope", template),
            ("uiRootPath", "", template),
            ("uiRootPath", "Resources/Config/AppConfig", template),
            ("appConfigPath", "Resources/Config/SDKConfig",
             'the settings asset "{}" holds no application settings: /bundleIDIos: unknown key'),
            ("uiRootPath", "Resources/Scenes/Main", 'the scene template "{}" has no UIRoot'),
            ("abConfigfileName", "nope.bin", 'no asset table "{}" in the package'),
            ("abConfigfileName", "n", 'no asset table "{}" in the package'),
            ("abConfigfileName", "config.bin", 'no asset table "{}" in the package'),
            ("abConfigfileName", "", 'no asset table "{}" in the package'),
            ("abRelativePath", "Nope/", 'the folder "{}" of the package lacks bundles that the asset tables list'),
            ("abRelativePath", "", 'the folder "{}" of the package lacks bundles that the asset tables list'),
            ("tableFolder", "nope/", 'no folder "{}" in the package'),
            ("tableFolder", "", 'no folder "{}" in the package'),
        ]
        for key, value, missing in cases:
            with self.subTest(key=key, value=value):
                path = self.write("paths.json", json.dumps({"ProjectConfig": {key: value}}))
                # Without a display the game would fail with 1 once it tried to open its window.
                self.assert_refused(self.run_program("tallowin", "--settings", path), 2,
                                    f"{path}: ProjectConfig: /{key}: {missing.format(value)}")
        found = self.write("found.json", json.dumps({"ProjectConfig": {
            "appConfigPath": "Resources/Config/AppConfig", "abConfigfileName": "asset_bindle_config.bin"}}))
        result = self.run_program("playtest", "--settings", found, commands="until GamingPanel\n")
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_settings_given_twice_lay_the_second_over_the_first_and_an_error_names_its_own_file(self):
        missing = self.write("missing.json", '{"ProjectConfig": {"uiRootPath": "Resources/UI/Nope"}}')
        shipped = self.write("shipped.json", '{"ProjectConfig": {"uiRootPath": "Resources/UI/UIRoot"}}')
        typo = self.write("typo.json", '{"AppConfig": {"logLevle": 5}}')
        result = self.run_program("playtest", "--settings", missing, "--settings", shipped, commands="until GamingPanel\n")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        refused = 'ProjectConfig: /uiRootPath: no scene template "Resources/UI/Nope" in the package'
        self.assert_refused(self.run_program("tallowin", "--settings", shipped, "--settings", missing), 2,
                            f"{missing}: {refused}")
        for first, second in [(typo, shipped), (shipped, typo)]:
            with self.subTest(first=first.name):
                self.assert_refused(self.run_program("tallowin", "--settings", first, "--settings", second), 2,
                                    f"{typo}: AppConfig: /logLevle: unknown key")
        # A patch that leaves the path alone leaves the first one's in force.
        quiet = self.write("quiet.json", '{"ProjectConfig": {"tableFolder": "config/"}}')
        self.assert_refused(self.run_program("tallowin", "--settings", missing, "--settings", quiet), 2,
                            f"{missing}: {refused}")

    def test_a_bad_path_is_named_by_its_own_file_beside_files_that_leave_the_paths_alone(self):
        missing = self.write("missing.json", '{"ProjectConfig": {"uiRootPath": "Resources/UI/Nope"}}')
        organic = self.write("organic.json", '{"LocalServices": {"install": "organic"}}')
        refused = 'ProjectConfig: /uiRootPath: no scene template "Resources/UI/Nope" in the package'
        for order in [(missing, organic), (organic, missing), (organic, missing, organic)]:
            with self.subTest(order=[path.name for path in order]):
                arguments = [part for path in order for part in ("--settings", path)]
                self.assert_refused(self.run_program("tallowin", *arguments), 2, f"{missing}: {refused}")

    def test_an_option_and_its_value_may_be_joined_by_an_equals_sign(self):
        save = self.write("save.json", '{"DiamondCount": 345}')
        settings = self.write("organic.json", '{"LocalServices": {"install": "organic"}}')
        commands = "until GamingPanel\ntree GamingPanel\nstate\n"
        apart = ["--language", "en", "--now", "2026-03-05T10:00:00", "--save", save, "--settings", settings,
                 "--size", "360x640", "--allow-error", "none", "--strict"]
        joined = ["--language=en", "--now=2026-03-05T10:00:00", f"--save={save}", f"--settings={settings}",
                  "--size=360x640", "--allow-error=none", "--strict"]
        runs = {}
        for form, arguments in [("apart", apart), ("joined", joined), ("none", [])]:
            shutil.rmtree(self.data, ignore_errors=True)
            result = self.run_program("playtest", *arguments, commands=commands)
            self.assertEqual(result.returncode, 0, result.stderr)
            runs[form] = result.stdout
        self.assertEqual(runs["joined"], runs["apart"])
        self.assertNotEqual(runs["none"], runs["apart"])
        state = json.loads(runs["joined"].splitlines()[-1])
        self.assertEqual(state["data"]["DiamondCount"], 345)
        for program in ("tallowin", "playtest"):
            with self.subTest(program=program):
                joined, apart = (self.run_program(program, *form) for form in (["--data=x", "--version"],
                                                                               ["--data", "x", "--version"]))
                self.assertEqual((joined.returncode, joined.stdout), (0, apart.stdout))

    def test_no_display_and_no_package_are_one_line(self):
        self.assert_refused(self.run_program("tallowin"), 1, "display")
        for program in ("tallowin", "playtest"):
            alone = shutil.copy(BUILD / program, self.folder)
            for package in (None, b"PK\x03\x04 torn"):
                with self.subTest(program=program, package=package):
                    if package:
                        (self.folder / "tallowin.pak").write_bytes(package)
                    self.assert_refused(self.run_program(alone), 1, str(self.folder / "tallowin.pak"))

    def test_a_play_script_refuses_a_save_key_that_the_record_lacks(self):
        script = self.write("typo.play", '## save {"DiamondCout": 5}\nuntil GamingPanel\n')
        result = subprocess.run([SOURCE / "tests" / "play" / "run.py", BUILD / "playtest", script], text=True,
                                capture_output=True, env=self.environment, timeout=PATIENCE_SECONDS)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("/DiamondCout: unknown key", result.stderr)

    def test_a_shot_is_written_to_a_regular_file_only(self):
        shots = self.folder / "shots"
        (shots / "folder").mkdir(parents=True)
        os.mkfifo(shots / "fifo")
        (shots / "device").symlink_to("/dev/null")
        (shots / "kept.png").write_bytes(b"kept")
        (shots / "link").symlink_to(shots / "kept.png")
        (shots / "dangling").symlink_to(shots / "nowhere.png")
        (shots / "old.png").write_bytes(b"old")
        kinds = {name: (shots / name).lstat().st_mode for name in ("folder", "fifo", "device", "link", "dangling")}
        targets = ["folder", "folder/", "absent/", "fifo", "device", "link", "dangling", "old.png", "new.png"]
        commands = "until GamingPanel\n" + "".join(f"shot {shots}/{name}\n" for name in targets)
        result = self.run_program("playtest", commands=commands)
        answers = [json.loads(line) for line in result.stdout.splitlines()[1:]]
        self.assertEqual([answer["ok"] for answer in answers], [False] * 7 + [True, True], answers)
        for answer, name in zip(answers, targets):
            if not answer["ok"]:
                self.assertIn(f"{shots / name.rstrip('/')} is not a regular file", answer["error"])
        self.assertEqual({name: (shots / name).lstat().st_mode for name in kinds}, kinds)
        self.assertEqual(sorted(path.name for path in shots.rglob("*")),
                         ["dangling", "device", "fifo", "folder", "kept.png", "link", "new.png", "old.png"])
        self.assertEqual((shots / "kept.png").read_bytes(), b"kept")
        self.assertTrue((shots / "old.png").read_bytes().startswith(b"\x89PNG"))

    def test_help_keeps_its_columns_apart(self):
        for program in ("tallowin", "playtest"):
            with self.subTest(program=program):
                text = self.run_program(program, "--help").stdout
                lines = [line for line in text.splitlines() if line.startswith("  --")]
                self.assertGreater(len(lines), 5)
                # A name, its value if any, at least two spaces, and the help, which starts in one column for all.
                starts = set()
                for line in lines:
                    match = re.fullmatch(r"  --[a-z-]+(?: [A-Z|a-z]+)?  +(\S.*)", line)
                    self.assertIsNotNone(match, line)
                    starts.add(match.start(1))
                self.assertEqual(len(starts), 1, lines)

    def test_a_closed_or_full_stream_leaves_the_exit_code_as_it_was(self):
        absent = self.folder / "absent"
        cases = [
            ("tallowin", ["--colour"], "2>&-", 2),
            ("tallowin", ["--colour"], "2>/dev/full", 2),
            ("playtest", ["--settings", absent], "2>&-", 2),
            ("tallowin", [], "2>&-", 1),
            ("tallowin", ["--version"], "2>&-", 0),
            ("tallowin", ["--help"], ">/dev/full", 1),
            ("playtest", ["--version"], ">/dev/full", 1),
            ("tallowin", ["--help"], ">&-", 1),
            ("tallowin", ["--help"], ">/dev/full 2>&-", 1),
        ]
        for program, arguments, streams, code in cases:
            with self.subTest(program=program, arguments=arguments, streams=streams):
                result = subprocess.run(["sh", "-c", f'exec "$0" "$@" {streams}', BUILD / program, "--data", self.data,
                                         *arguments], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                        env=self.environment, timeout=PATIENCE_SECONDS)
                self.assertEqual(result.returncode, code, result.stderr)
                if code == 1 and "2>" not in streams:
                    self.assertIn("can't write to standard output", result.stderr)

    def test_data_that_names_a_file_is_a_bad_option(self):
        file = self.write("file", "")
        for data in (file, file / "below"):
            with self.subTest(data=data):
                result = subprocess.run([BUILD / "playtest", "--data", data], input="", text=True, capture_output=True,
                                        env=self.environment, timeout=PATIENCE_SECONDS)
                self.assert_refused(result, 2, f"--data takes a folder, and {file} is not one")

    @unittest.skipUnless(os.geteuid() == 0, "needs to start the program as an account with no home")
    def test_without_a_home_the_data_folder_is_refused_rather_than_made_in_the_current_folder(self):
        # No account has this number, so the password database gives no home either. The program is copied where
        # that account may run it; the refusal comes before the package is needed.
        here = self.folder / "here"
        here.mkdir()
        here.chmod(0o777)
        self.folder.chmod(0o755)
        program = shutil.copy(BUILD / "playtest", self.folder)
        environment = {name: value for name, value in self.environment.items()
                       if name not in ("HOME", "XDG_DATA_HOME")}
        for home in (None, "", "relative"):
            with self.subTest(home=home):
                if home is not None:
                    environment["HOME"] = home
                result = subprocess.run([program], input="wait 0\n", text=True, capture_output=True,
                                        env=environment, cwd=here, user=54321, group=54321, timeout=PATIENCE_SECONDS)
                self.assert_refused(result, 1, "Choose a folder with --data")
                self.assertEqual(list(here.iterdir()), [])

        with subprocess.Popen([BUILD / "playtest", "--data", self.data], text=True,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE) as first:
            print("wait 0", file=first.stdin, flush=True)
            first.stdout.readline()
            self.assert_refused(self.run_program("playtest"), 1, str(self.data))

    def test_a_failed_command_stops_a_script_but_not_standard_input(self):
        commands = "until GamingPanel\ntap GamingPanel m_Nothing\nexpect /data/DiamondCount > 5\nstate\n"
        for arguments, code, answers in [([], 0, [True, False, False, True]),
                                         ([self.write("script", commands)], 1, [True, False])]:
            result = self.run_program("playtest", *arguments, commands=commands)
            self.assertEqual(result.returncode, code)
            self.assertEqual([json.loads(line)["ok"] for line in result.stdout.splitlines()], answers)


class Window(ProgramTest):
    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, env=self.environment, **options))
        self.addCleanup(process.terminate)
        return process

    def start_game(self, **options):
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24"], stdout=subprocess.PIPE)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        game = self.start([BUILD / "tallowin", "--data", self.data, "--size", "405x720"], **options)
        journal = self.data / "analytics.jsonl"
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (journal.exists() and "enter_game" in journal.read_text()):
            self.assertIsNone(game.poll())
            self.assertLess(time.monotonic(), deadline, "play never started")
            time.sleep(0.1)
        return game

    def xdotool(self, *arguments):
        return subprocess.check_output(["xdotool", *map(str, arguments)], env=self.environment, timeout=PATIENCE_SECONDS)

    def saved_record(self):
        return json.loads(self.run_program("playtest", commands="until LogoPanel\nstate\n").stdout.splitlines()[1])["data"]

    def test_a_ball_dropped_with_the_mouse_is_in_the_save_after_closing_even_in_silence(self):
        # A machine without sound: the game says so once and plays on.
        self.environment["SDL_AUDIODRIVER"] = "none-such"
        log = self.folder / "log"
        with log.open("w") as stream:
            game = self.start_game(stderr=stream)
        window = int(self.xdotool("search", "--name", "Tallowin").split()[0])
        # Three tries, since a busy machine may not have put a ball in hand by the first.
        for x in (100, 200, 300):
            self.xdotool("mousemove", "--window", window, 200, 400, "mousedown", 1, "sleep", 0.2,
                         "mousemove", "--window", window, x, 400, "sleep", 0.2, "mouseup", 1, "sleep", 1.5)
        ask_to_close(self.environment["DISPLAY"], window)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        self.assertTrue(self.saved_record()["lstBall"])
        # The sanitizers add lines of their own.
        entries = [line for line in log.read_text().splitlines() if line.startswith("[")]
        self.assertEqual([entry.startswith("[warning] No audio device") for entry in entries], [True], entries)

    def test_a_window_is_sized_as_asked_within_its_smallest_and_largest_sizes_and_plays_on(self):
        game = self.start_game()
        window = int(self.xdotool("search", "--name", "Tallowin").split()[0])
        # As a program would ask it, or a window manager that ignored the sizes; the display has none.
        # One failure ends the test: a window that is gone can't be asked to close.
        for asked, given in [((500, 900), (500, 900)), ((32767, 32767), (8192, 8192)), ((100, 100), (180, 320))]:
            self.xdotool("windowsize", window, *asked)
            deadline = time.monotonic() + PATIENCE_SECONDS
            while True:
                self.assertIsNone(game.poll(), f"the game ended when asked for {asked}")
                shell = self.xdotool("getwindowgeometry", "--shell", window).decode()
                geometry = dict(line.split("=") for line in shell.split())
                if (int(geometry["WIDTH"]), int(geometry["HEIGHT"])) == given:
                    break
                self.assertLess(time.monotonic(), deadline, (asked, geometry))
                time.sleep(0.1)
            # Some frames at that size.
            time.sleep(1)
        ask_to_close(self.environment["DISPLAY"], window)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)

    def test_a_termination_signal_or_a_closed_terminal_is_an_ordinary_quit(self):
        def ignore_quit():
            signal.signal(signal.SIGQUIT, signal.SIG_IGN)

        # A shell that is not interactive starts a job in the background with SIGQUIT ignored.
        for number, start in ((signal.SIGTERM, None), (signal.SIGHUP, None), (signal.SIGQUIT, ignore_quit)):
            with self.subTest(signal=number.name):
                shutil.rmtree(self.data, ignore_errors=True)
                game = self.start_game(preexec_fn=start)
                game.send_signal(number)
                self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
                self.assertTrue(list((self.data / "cache").iterdir()))


unittest.main()
