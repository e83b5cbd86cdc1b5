/*
 * Writes and reads one JSON file for each template name, under the same relative path in both the
 * data folder and the folder of copies. Saving writes the original and then the copy, while
 * reading goes by the relative path alone. The export rebuilds the whole folder of copies from the
 * originals.
 */
#include "ui/tutorial/guide_info_helper.h"

#include <filesystem>
#include <stdexcept>

#include "core/base/log.h"
#include "core/files/file_path.h"
#include "core/persistence/serialize_helper.h"

namespace Dorvi {

void GuideInfo::MapJson(Platform::JsonFields& fields) {
    fields("Position1", Position1)("Position2", Position2);
}

namespace GuideInfoHelper {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "GuideInfo/";

}  // namespace

std::string GetEditorSavePath(std::string_view templateName) {
    FilePath::GetPersistentPath(kFolder);
    return FilePath::persistentDataPath() + GetRuntimeSavePath(templateName);
}

// The template "Shop" gives "GuideInfo/guide_Shop.bin".
std::string GetRuntimeSavePath(std::string_view templateName) {
    return fmt::format("{0}guide_{1}.bin", kFolder, templateName);
}

void SaveGuideInfo(std::string_view templateName, const GuideInfo& info) {
    SerializeHelper::SerializeJson(GetEditorSavePath(templateName), &info, false);
    SerializeHelper::SerializeJson(FilePath::persistentDataPath4Res() + GetRuntimeSavePath(templateName), &info, false);
}

std::unique_ptr<GuideInfo> GetGuideInfo(std::string_view templateName) {
    return SerializeHelper::DeserializeJsonRelativePath<GuideInfo>(GetRuntimeSavePath(templateName), false);
}

void ExportAllGuideInfos() {
    const fs::path copies = fs::path(FilePath::persistentDataPath4Res()) / kFolder;
    // Emptied first, so that no copy outlives an original that was deleted. From here until the
    // loop ends the folder is incomplete, also when an exception cuts the loop short.
    fs::remove_all(copies);
    fs::create_directories(copies);
    for (const fs::directory_entry& file : fs::directory_iterator(FilePath::GetPersistentPath(kFolder))) {
        if (!file.is_regular_file()) continue;
        const auto info = SerializeHelper::DeserializeJson<GuideInfo>(file.path().string(), false);
        if (!info) throw std::runtime_error(file.path().string() + " holds no guide info");
        // The file name is kept, as `GetRuntimeSavePath` builds the same name when the copy is
        // looked up.
        SerializeHelper::SerializeJson((copies / file.path().filename()).string(), info.get(), false);
    }
    Log::i("Export Success");
}

}  // namespace GuideInfoHelper

}  // namespace Dorvi
