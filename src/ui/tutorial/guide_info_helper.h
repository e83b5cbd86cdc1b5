#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {
class JsonFields;
}

namespace Dorvi {

/// The places that a tutorial points at in one UI template.
struct GuideInfo {
    void MapJson(Platform::JsonFields& fields);

    std::string Position1;
    std::string Position2;
};

/// An author's tool for `GuideInfo` files, which are plain JSON. The originals lie in "GuideInfo" in the data folder.
/// The package can't be written, so the copies that the game reads go among the downloads, where it looks first.
namespace GuideInfoHelper {

std::string GetEditorSavePath(std::string_view templateName);
/// Relative to the resource root.
std::string GetRuntimeSavePath(std::string_view templateName);

void SaveGuideInfo(std::string_view templateName, const GuideInfo& info);
/// Null when there is none.
std::unique_ptr<GuideInfo> GetGuideInfo(std::string_view templateName);
/// Makes all copies anew from the originals. Throws when one can't be read or written.
void ExportAllGuideInfos();

}  // namespace GuideInfoHelper

}  // namespace Dorvi
