#pragma once

#include <filesystem>
#include <vector>

#include "platform/files/zip_archive.h"

namespace Packer {

/// Turns the sources below a folder into the files that the game reads, named by their paths from that folder:
/// drawings become sprites, scores become sounds, and all else stays as it is. What is slow to make is kept in
/// `cacheFolder`. Throws an error that names the file at fault.
std::vector<Platform::ZipEntry> BakeFolder(const std::filesystem::path& folder,
                                           const std::filesystem::path& cacheFolder);

}  // namespace Packer
