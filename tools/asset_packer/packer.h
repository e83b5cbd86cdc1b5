#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Packer {

/// A file from outside the assets folder that ships as it is, such as a font.
struct ExtraFile {
    std::string name;
    std::filesystem::path source;
};

/// The bytes of the package. Each folder in "bundles/" becomes a bundle with its asset table, "text/" becomes the
/// language tables, and "Resources/" and "config/" keep their paths. The same files always give the same bytes: a
/// bundle is dated by the newest of its sources, or by SOURCE_DATE_EPOCH where that is set. Throws an error that
/// names the files at fault, as when two assets have one name.
std::string Pack(const std::filesystem::path& assetsFolder, const std::filesystem::path& cacheFolder,
                 const std::vector<ExtraFile>& extraFiles = {});

}  // namespace Packer
