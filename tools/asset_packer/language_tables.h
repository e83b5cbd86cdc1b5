#pragma once

#include <filesystem>
#include <vector>

#include "platform/files/zip_archive.h"

namespace Packer {

/// Makes "config/language.txt" and "config/language_pt.txt" from the .tsv files in a folder. Their lines hold a key,
/// the English text and the Portuguese one; empty lines, lines that begin with "#" and a first line that names the
/// columns are skipped. Throws an error that names file and line for a repeated key or a malformed line.
std::vector<Platform::ZipEntry> MakeLanguageTables(const std::filesystem::path& folder);

}  // namespace Packer
