#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Packer {

struct BakedFile {
    std::string name;
    std::string bytes;
};

/// Bakes SVG files into one `Name.sprite` per sprite, sorted by name, on every core. Pictures are kept in
/// `cacheFolder` under a hash of their source, so only what changed is drawn again. Throws an error that names the
/// file at fault.
std::vector<BakedFile> BakeSprites(const std::vector<std::filesystem::path>& svgFiles,
                                   const std::filesystem::path& cacheFolder);

}  // namespace Packer
