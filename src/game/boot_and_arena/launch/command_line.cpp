/*
 * Turns the program's arguments into Options and hands them to the caller's run function, or
 * prints the help or version text instead. Each option's callback stores its value in m_Result or
 * its text in m_Answer while the parser works, and Run acts on them only after the whole line has
 * been parsed. Bad input is thrown as UsageError, and Run turns exceptions into one line on stderr
 * and an exit code. Options and operands must be added before Run.
 */
#include "game/boot_and_arena/launch/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fmt/core.h>

#include "engine/render/video.h"
#include "platform/console.h"
#include "platform/files/data_folder.h"
#include "platform/files/file.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/version.h"

namespace Tallowin::Game {
namespace {

// Lets a calling script tell a mistake in the arguments from a failure of the program, which gives
// EXIT_FAILURE.
constexpr int kUsageExitCode = 2;
constexpr size_t kHelpColumnGap = 2;

/// The window is never made smaller than `Video::kSmallestWindow`, so a smaller size is refused rather than
/// quietly grown.
PixelSize ParseSize(const std::string& text) {
    constexpr PixelSize kSmallest = Video::kSmallestWindow;
    constexpr int kLargestSide = Video::kLargestWindowSide;
    const std::vector<std::string> sides = Platform::Split(text, 'x');
    const int width = Platform::ParseInt(sides.front()).value_or(0);
    const int height = Platform::ParseInt(sides.back()).value_or(0);
    // Text that is no number became 0 above and fails the size test. The count is tested as well
    // because "800" has a single part, which would pass as both width and height.
    if (sides.size() != 2 || width < kSmallest.width || height < kSmallest.height ||
        std::max(width, height) > kLargestSide) {
        throw UsageError(fmt::format("--size takes WIDTHxHEIGHT, at least {}x{} and at most {} on a side, not \"{}\"",
                                     kSmallest.width, kSmallest.height, kLargestSide, text));
    }
    return {width, height};
}

/// A regular file where the folder should be, or on the way to it, is a mistake in the option rather than a failure of
/// the file system.
std::filesystem::path CheckDataFolder(const std::string& text) {
    std::error_code error;
    // The folder need not exist yet, so this climbs to the nearest ancestor that does. For
    // "saves/new/slot" with a regular file called "saves", the climb stops there and the message
    // names "saves". A relative path of which no part exists ends up empty and is accepted.
    std::filesystem::path existing = text;
    while (!existing.empty() && !std::filesystem::exists(existing, error)) existing = existing.parent_path();
    if (!existing.empty() && !std::filesystem::is_directory(existing, error)) {
        throw UsageError(fmt::format("--data takes a folder, and {} is not one", existing.string()));
    }
    return text;
}

/// Writes what it can, and never throws: a closed or full stream must not change the exit code.
void WriteLine(std::FILE* stream, const std::string& text) {
    // The results are ignored on purpose: this reports errors already, and there is nowhere left
    // to report its own.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

// The callbacks below capture this, so the object must stay where it was built for as long as the
// parser may call them.
CommandLine::CommandLine(std::string program, std::string summary)
    : m_Program(std::move(program)), m_Summary(std::move(summary)) {
    Add("--data", "DIR", "where saves and preferences lie; default $XDG_DATA_HOME/tallowin",
        [this](const std::string& path) { m_Result.dataFolder = CheckDataFolder(path); });
    Add("--language", "pt|en", "the language of the game; default pt", [this](const std::string& language) {
        if (language != "pt" && language != "en")
            throw UsageError("--language takes pt or en, not \"" + language + '"');
        m_Result.isEnglish = language == "en";
    });
    Add("--settings", "FILE", "a JSON merge patch over the settings, such as those in profiles/; several apply in turn",
        [this](const std::string& path) {
            // Read while parsing, so a bad file is reported before the program starts. The list
            // keeps the order of the command line, on which patches that apply in turn depend.
            m_Result.settingsFiles.push_back({path, ReadJsonObject(path)});
        });
    Add("--size", "WxH", "the size of the picture in pixels",
        [this](const std::string& size) { m_Result.size = ParseSize(size); });
    // Only stores the text; Run prints it once parsing has succeeded. Help lists the options added
    // up to the moment this runs.
    Add("--help", "", "prints this", [this](const std::string&) { m_Answer = Help(); });
    Add("--version", "", "prints the version",
        [this](const std::string&) { m_Answer = fmt::format("{} {}\n", m_Program, Platform::kAppVersion); });
}

void CommandLine::Add(std::string name, std::string valueName, std::string help,
                      Callback<void(const std::string&)> apply) {
    // The parser gets the names before the next line moves them into the list that Help prints.
    m_Parser.AddOption(name, valueName, [apply = std::move(apply)](const std::string& value) { apply(value); });
    m_Options.push_back({std::move(name), std::move(valueName), std::move(help)});
}

void CommandLine::AddOperand(std::string valueName, Callback<void(const std::string&)> apply) {
    m_Parser.AddOperand(valueName, [apply = std::move(apply)](const std::string& value) { apply(value); });
    m_OperandName = std::move(valueName);
}

int CommandLine::Run(int argc, const char* const* argv, const Callback<int(const Options&)>& run) {
    // Must come before anything opens a file: with descriptor 1 closed, the next file opened could
    // take its number and receive what is meant for standard output.
    const bool isOutputClosed = Platform::Console::OpenClosedStandardStreams();
    try {
        m_Parser.Parse(argc, argv);
        if (!m_Answer.empty()) {
            // Buffered, so that a full stream shows only once it is flushed.
            const bool isWritten =
                !isOutputClosed && std::fputs(m_Answer.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
            if (isWritten) return EXIT_SUCCESS;
            // Read errno before other calls can change it.
            const std::string reason = isOutputClosed ? "it is closed" : std::strerror(errno);
            // Caught just below, so a lost answer ends with a message and EXIT_FAILURE instead of
            // passing for success.
            throw std::runtime_error(fmt::format("can't write to standard output: {}", reason));
        }
        // Worked out only when --data gave nothing and the program will really run, so asking for
        // help never depends on it.
        if (m_Result.dataFolder.empty()) m_Result.dataFolder = Platform::DataFolder::DefaultPath();
        // Called inside the try, so exceptions from the program itself get the same message and
        // exit code.
        return run(m_Result);
    } catch (const std::exception& error) {
        WriteLine(stderr, fmt::format("{}: {}\n", m_Program, error.what()));
        return dynamic_cast<const UsageError*>(&error) ? kUsageExitCode : EXIT_FAILURE;
    }
}

// Failures to read become UsageError, since the path came from the user's command line.
std::string CommandLine::ReadText(const std::string& path) {
    std::optional<std::string> text;
    try {
        text = Platform::ReadFile(path, kLargestFile);
    } catch (const std::filesystem::filesystem_error& error) {
        // Its own words name the call that failed, which tells the user nothing.
        const bool isTooLong = error.code() == std::errc::filename_too_long;
        throw UsageError(
            fmt::format("{}: {}", path, isTooLong ? "a name too long for the file system" : error.code().message()));
    } catch (const std::exception& error) {
        throw UsageError(error.what());
    }
    if (!text) throw UsageError("there is no file " + path);
    // An oversized file shows up as text longer than the limit. The shift turns bytes into MiB:
    // 16777216 >> 20 is 16.
    if (text->size() > kLargestFile) {
        throw UsageError(
            fmt::format("{}: over {} MiB, more than any file that an option names", path, kLargestFile >> 20));
    }
    return *text;
}

Platform::Json CommandLine::ReadJsonObject(const std::string& path) {
    try {
        return Platform::Json::Parse(ReadText(path)).AsObject();
    } catch (const Platform::JsonError& error) {
        // What the parser last read may hold control characters of the file.
        throw UsageError(Platform::EscapeControls(path + ": " + error.what()));
    }
}

std::string CommandLine::Help() const {
    std::string help = "Usage: " + m_Program + " [options]";
    if (!m_OperandName.empty()) help += " [" + m_OperandName + "]";
    help += "\n" + m_Summary + "\n\n";
    const auto usage = [](const Described& option) { return option.name + " " + option.valueName; };
    size_t width = 0;
    // The column is as wide as the longest usage plus the gap. With the options added in the
    // constructor that is "--language pt|en", 16 characters, so the help texts start after 18, and
    // "--size WxH" is padded by 8.
    for (const Described& option : m_Options) width = std::max(width, usage(option).size() + kHelpColumnGap);
    for (const Described& option : m_Options) help += fmt::format("  {:<{}}{}\n", usage(option), width, option.help);
    return help;
}

}  // namespace Tallowin::Game
