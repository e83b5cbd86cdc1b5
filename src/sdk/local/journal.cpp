#include "sdk/local/journal.h"

#include <system_error>

#include <fmt/core.h>

#include "platform/console.h"
#include "platform/files/data_folder.h"
#include "platform/files/file.h"

namespace Sdk {
namespace {

void Append(std::string_view line) {
    const std::filesystem::path file = Journal::path();
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size + line.size() > Journal::kMaxBytes) {
        std::filesystem::rename(file, file.parent_path() / "analytics.previous.jsonl");
    }
    Platform::AppendLine(file, line);
}

}  // namespace

void Journal::Record(std::string_view sdk, std::string_view event, Platform::Json::Object params) {
    const Platform::Json line = Platform::Json::Object{{"sdk", sdk}, {"event", event}, {"params", std::move(params)}};
    try {
        Append(line.Dump() + '\n');
    } catch (const std::system_error& error) {
        static bool hasWarned = false;
        if (std::exchange(hasWarned, true)) return;
        Platform::Console::Warning(fmt::format("Analytics are not being recorded: {}", error.what()));
    }
}

std::filesystem::path Journal::path() {
    return Platform::DataFolder::path() / "analytics.jsonl";
}

}  // namespace Sdk
