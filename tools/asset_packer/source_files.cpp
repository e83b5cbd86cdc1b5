/*
 * Lists and reads source files for the other stages; a missing folder counts as empty, while a
 * missing file is an error.
 */
#include "asset_packer/source_files.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/file.h"

namespace Packer {

namespace fs = std::filesystem;

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    }
    // Directories are walked in no particular order, so without sorting the package's bytes could
    // differ between machines.
    std::ranges::sort(files);
    return files;
}

std::string ReadSource(const fs::path& file) {
    std::optional<std::string> content = Platform::ReadFile(file);
    if (!content) throw std::runtime_error(file.string() + ": no such file");
    return std::move(*content);
}

}  // namespace Packer
