#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Packer {

/// The files at any depth below a folder, sorted, without hidden ones. None when there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

/// Throws when the file is missing.
std::string ReadSource(const std::filesystem::path& file);

}  // namespace Packer
