#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class ZipArchive;

/// The zip archive that ships with the program and holds its assets, each under "assets/". An entry also has an
/// absolute address: the package's path, "/!/" and the entry's name. Any thread may read.
namespace Package {

inline constexpr std::string_view kFileName = "tallowin.pak";
inline constexpr std::string_view kAssetsFolder = "assets/";
inline constexpr std::string_view kEntrySeparator = "/!/";

/// `kFileName` beside the running program, unless `SetPath` chose another.
std::filesystem::path path();
void SetPath(const std::filesystem::path& path);

/// The archive, opened on first use. Throws `std::runtime_error` when it is missing or damaged.
std::shared_ptr<const ZipArchive> Open();

/// The entry "assets/" + `relativePath`; nothing when there is no such entry, or no package.
std::optional<std::string> ReadAsset(std::string_view relativePath);

}  // namespace Package
}  // namespace Platform
