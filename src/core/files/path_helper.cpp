/*
 * Cuts names at the last dot and slash, and leaves folder paths to the standard library.
 */
#include "core/files/path_helper.h"

#include <filesystem>

namespace Dorvi::PathHelper {

std::string FileNameWithoutSuffix(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // Without a dot, `rfind` gives npos and `substr` keeps everything.
    return std::string(dot == 0 ? name : name.substr(0, dot));
}

std::string FullAssetPath2Name(std::string_view fullPath) {
    const std::string path = FileNameWithoutSuffix(fullPath);
    const std::size_t slash = path.rfind('/');
    // A "/" at the very start stays: "/a.bin" gives "/a".
    return slash == 0 || slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GetFolderPath(std::string_view filePath) {
    if (filePath.empty()) return {};
    return std::filesystem::absolute(filePath).lexically_normal().remove_filename();
}

}  // namespace Dorvi::PathHelper
