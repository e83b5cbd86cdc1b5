#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/zip_archive.h"

namespace Engine {

/// Makes a bundle of `files` and the asset table that describes it, whose key is `key`. The two results are named
/// by their paths from the assets folder, which are also their paths in the folder of downloads.
std::vector<Platform::ZipEntry> BuildBundle(const std::string& key, const std::vector<Platform::ZipEntry>& files,
                                            int64_t buildTime);

}  // namespace Engine
