#include "platform/files/file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_descriptor.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

fs::path EnsureFolderOf(const fs::path& file) {
    fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    fs::create_directories(folder);
    return folder;
}

/// Each thread has its own, so that two writers of one file can't mix their bytes. The next run has the same, so that
/// what a killed one leaves behind does not pile up.
fs::path TemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> s_WriterCount = 0;
    thread_local const unsigned writer = ++s_WriterCount;
    return fmt::format("{}.{}.tmp", file.string(), writer);
}

void AppendTo(const fs::path& path, std::string_view content, bool isLine) {
    EnsureFolderOf(path);
    FileDescriptor file(path, isLine ? O_RDWR | O_CREAT | O_APPEND : O_WRONLY | O_CREAT | O_APPEND);
    const off_t size = file.Size();
    const bool isTorn = isLine && size > 0 && file.ReadAt(size - 1, 1) != "\n";
    try {
        file.WriteAll(isTorn ? "\n" + std::string(content) : content);
    } catch (const std::system_error&) {
        // A full disk takes what fits. The part is cut off again, or the next append would go on from the middle.
        file.Truncate(size);
        throw;
    }
}

}  // namespace

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsRegularFileOrNothing(const fs::path& path) {
    // Opened only as a place: that follows no link at the end, waits for no fifo and needs no right to read.
    const int handle = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) return errno == ENOENT;
    struct stat status {};
    const bool isRegular = fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
    close(handle);
    return isRegular;
}

std::optional<std::string> ReadFile(const fs::path& path, size_t limit) {
    if (!fs::exists(path)) return std::nullopt;
    return FileDescriptor(path, O_RDONLY).ReadAll(limit);
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    const fs::path folder = EnsureFolderOf(path);
    const fs::path temporary = TemporaryBeside(path);
    try {
        FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(content);
        file.Sync();
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name is itself a change to the folder.
    FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void AppendFile(const fs::path& path, std::string_view content) {
    AppendTo(path, content, false);
}

void AppendLine(const fs::path& path, std::string_view line) {
    AppendTo(path, line, true);
}

fs::path KeepAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged.{}", path.string(), number);
    fs::rename(path, aside);
    return aside;
}

bool IsContainedPath(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.find('\0') != std::string_view::npos) return false;
    const fs::path path(relativePath);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace Platform
