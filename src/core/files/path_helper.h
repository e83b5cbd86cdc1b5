#pragma once

#include <string>
#include <string_view>

/// Cuts asset paths into names.
namespace Dorvi::PathHelper {

/// The text before the last ".", unless that is the first character.
std::string FileNameWithoutSuffix(std::string_view name);

/// "UI/Panels/GamingPanel.bin" gives "GamingPanel".
std::string FullAssetPath2Name(std::string_view fullPath);

/// The absolute path of the file's folder, with a closing "/".
std::string GetFolderPath(std::string_view filePath);

}  // namespace Dorvi::PathHelper
