/*
 * Runs the game under the control of text commands, from a script or from standard input, and
 * prints one JSON answer per command. The command line fills the options; Play sets up the log
 * listener, the manual clock and the data folder, launches the game and passes each line to
 * Execute. The count of logged errors is shared between the listener and the command loop, and
 * decides the result in strict mode. The exit code tells whether the run passed.
 */
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "game/boot_and_arena/launch/launch.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "platform/console.h"
#include "platform/files/data_folder.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "playtest/commands.h"

namespace Playtest {
namespace {

using Platform::Json;

struct PlaytestOptions {
    // Read when the options are made, before Play sets up its manual clock, so without --now the
    // game starts at the present time.
    Platform::DateTime now = Platform::Clock::Now();
    bool isStrict = false;
    /// Errors that contain one of these texts do not count.
    std::vector<std::string> allowedErrors;
    /// The text of the script. Without one, commands come from standard input.
    std::optional<std::string> script;
};

void LayOverSave(const std::string& path) {
    Json members = CommandLine::ReadJsonObject(path);
    try {
        // As for the settings: a key that the record does not read is a mistake, not something to pass over.
        const Platform::JsonFields::Strict strict;
        // Decoded only to check it, and the record is dropped. The JSON itself goes on as the
        // overlay, so that it holds just the members the file names.
        Platform::FromJson<GameData>(members);
    } catch (const Platform::JsonError& error) {
        throw UsageError(path + ": " + error.what());
    }
    PlayerInfoMgr::SetOverlay(std::move(members));
}

/// Answers each command with one line. False when a command of a script has failed.
bool RunCommands(Player& player, const PlaytestOptions& options, const std::atomic<int>& errorCount) {
    std::istringstream script(options.script.value_or(""));
    // The string stream is empty and unused when there is no script.
    std::istream& input = options.script ? script : std::cin;
    int lineNumber = 0;
    // Asks about the quit before reading, so it does not wait for another line from standard input
    // once the game is ending.
    for (std::string line; !Runtime::isQuitRequested() && std::getline(input, line);) {
        // Blank lines and remarks count too, so the number in an error message fits the script as
        // an editor shows it.
        ++lineNumber;
        const std::string_view command = Platform::Trim(line);
        if (command.empty() || command.starts_with('#')) continue;

        const int errorsBefore = errorCount;
        Json answer = Execute(player, command);
        // In strict mode a command that worked still fails if the count rose while it ran. An
        // answer that has already failed keeps its own error.
        if (options.isStrict && answer["ok"].AsBool() && errorCount > errorsBefore) {
            answer = Json::Object{{"ok", false}, {"error", "an error was logged"}};
        }
        // Flushes each answer, so a program that drives the game through a pipe gets it before
        // sending the next command.
        std::cout << answer.Dump() << std::endl;
        // Only a script stops at its first failure. From standard input the loop goes on, and
        // whoever sends the commands judges the answers.
        if (options.script && !answer["ok"].AsBool()) {
            std::cerr << "playtest: line " << lineNumber << ": " << command << ": " << answer["error"].AsString()
                      << '\n';
            return false;
        }
    }
    return true;
}

int Play(const Options& game, const PlaytestOptions& options) {
    // Declared before the listener, whose callback refers to it, and so destroyed after it. It is
    // atomic, so a count from another thread does no harm.
    std::atomic<int> errorCount = 0;
    const Platform::Console::Listener errorCounter([&](Platform::LogKind kind, std::string_view text) {
        const auto isInText = [&](const std::string& part) { return text.find(part) != text.npos; };
        if (kind >= Platform::LogKind::Error && std::ranges::none_of(options.allowedErrors, isInText)) ++errorCount;
    });
    Platform::ManualClock clock(options.now);
    const Platform::DataFolder dataFolder(game.dataFolder);
    if (game.size) Screen::SetWindowSize(game.size->width, game.size->height);

    // Lives outside the block so that the player and the runtime are gone before the result is
    // worked out. The listener, the clock and the data folder were made earlier and still exist
    // while the runtime shuts down.
    bool hasPassed = false;
    {
        Runtime runtime;
        Launch(game);
        Player player(runtime, clock);
        hasPassed = RunCommands(player, options, errorCount);
    }
    // What the quit logs counts too.
    return hasPassed && !(options.isStrict && errorCount > 0) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    using namespace Playtest;

    // Must outlive the command line, whose callbacks write into it by reference.
    PlaytestOptions options;
    CommandLine commandLine("playtest", "Plays the game without a window, by the commands of docs/playtest.md.");
    commandLine.Add("--now", "TIME", "the local time at the start, as 2026-03-01T10:00:00",
                    [&](const std::string& text) {
                        const std::optional<Platform::DateTime> time = Platform::DateTime::Parse(text);
                        if (!time)
                            throw UsageError("--now takes a time such as 2026-03-01T10:00:00, not \"" + text + '"');
                        options.now = *time;
                    });
    commandLine.Add("--save", "FILE", "plain JSON to lay over the save record when it loads", &LayOverSave);
    commandLine.Add("--strict", "", "fails when an error or exception is logged",
                    [&](const std::string&) { options.isStrict = true; });
    commandLine.Add("--allow-error", "TEXT", "has --strict pass over errors that contain the text",
                    [&](const std::string& text) { options.allowedErrors.push_back(text); });
    commandLine.AddOperand("SCRIPT", [&](const std::string& path) { options.script = CommandLine::ReadText(path); });
    return commandLine.Run(argc, argv, [&](const Options& game) { return Play(game, options); });
}
