/*
 * Keeps one package path and one shared archive for the whole process, both under one mutex. Each
 * is worked out on first need, and choosing another path drops the archive, so that the next
 * `Open` reads from the new place.
 */
#include "platform/files/package.h"

#include <mutex>

#include "platform/files/file.h"
#include "platform/files/zip_archive.h"

namespace Platform::Package {
namespace {

// Recursive, because `Open` calls `path` while it already holds the lock.
std::recursive_mutex s_Mutex;
std::filesystem::path s_Path;
std::shared_ptr<const ZipArchive> s_Archive;

}  // namespace

std::filesystem::path path() {
    const std::lock_guard lock(s_Mutex);
    if (s_Path.empty()) s_Path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(kFileName);
    return s_Path;
}

void SetPath(const std::filesystem::path& path) {
    const std::lock_guard lock(s_Mutex);
    s_Path = std::filesystem::absolute(path);
    // Whoever still holds the old archive keeps it alive through their own pointer.
    s_Archive.reset();
}

std::shared_ptr<const ZipArchive> Open() {
    const std::lock_guard lock(s_Mutex);
    if (!s_Archive) s_Archive = ZipArchive::OpenFile(path());
    return s_Archive;
}

std::optional<std::string> ReadAsset(std::string_view relativePath) {
    if (!IsFile(path())) return std::nullopt;
    return Open()->Read(std::string(kAssetsFolder).append(relativePath));
}

}  // namespace Platform::Package
