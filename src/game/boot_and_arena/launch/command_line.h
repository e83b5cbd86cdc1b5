#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/render/atlas/bitmap.h"
#include "game/prelude.h"
#include "platform/json.h"
#include "platform/option_parser.h"

namespace Tallowin::Game {

using Platform::UsageError;

/// A merge patch over the settings, and the file it came from, for the words of an error.
struct SettingsFile {
    std::string path;
    Platform::Json patch;
};

/// What the game is started with.
struct Options {
    std::filesystem::path dataFolder;
    bool isEnglish = false;
    /// A merge patch over the settings assets, keyed by their names, that comes from no file.
    Platform::Json settings = Platform::Json::Object{};
    /// One such patch for each `--settings`, in the order given, each laid over `settings` and those before it.
    std::vector<SettingsFile> settingsFiles;
    std::optional<PixelSize> size;
};

/// The command line that the game and playtest share, to which a program may add options of its own.
class CommandLine {
public:
    CommandLine(std::string program, std::string summary);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// An option without `valueName` is a switch. `apply` may throw `UsageError`.
    void Add(std::string name, std::string valueName, std::string help, Callback<void(const std::string&)> apply);
    /// Allows one argument that is no option.
    void AddOperand(std::string valueName, Callback<void(const std::string&)> apply);

    /// Reads the arguments and calls `run` with the result, unless they ask for help or the version. A failure is
    /// one line on standard error. Gives the exit code: `run`'s own, 2 for a `UsageError`, 1 for any other.
    int Run(int argc, const char* const* argv, const Callback<int(const Options&)>& run);

    /// No file that an option names is larger; no real one comes near.
    static constexpr size_t kLargestFile = 4 << 20;

    /// These read a file that an option names, or throw `UsageError`.
    static std::string ReadText(const std::string& path);
    static Platform::Json ReadJsonObject(const std::string& path);

private:
    struct Described {
        std::string name;
        std::string valueName;
        std::string help;
    };

    std::string Help() const;

    std::string m_Program;
    std::string m_Summary;
    Platform::OptionParser m_Parser;
    std::vector<Described> m_Options;
    std::string m_OperandName;
    Options m_Result;
    /// What to print in place of running.
    std::string m_Answer;
};

}  // namespace Tallowin::Game
