#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace Platform {

/// An open file of the operating system, closed on destruction. Failures are `std::system_error`s that name it.
class FileDescriptor {
public:
    /// Takes the flags of `open`.
    FileDescriptor(std::filesystem::path path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    /// Up to `limit` bytes; a file that goes on past them gives one more, so that the caller can tell.
    std::string ReadAll(size_t limit = std::string::npos);
    void WriteAll(std::string_view content);
    /// Up to `count` bytes from `offset` on, fewer at the end; the position for `ReadAll` and `WriteAll` stays.
    std::string ReadAt(off_t offset, size_t count);

    /// In bytes.
    off_t Size() const;
    /// Cuts the file down to so many bytes.
    void Truncate(off_t size);

    /// Returns once the disk has what was written.
    void Sync();

    /// False when the file is locked elsewhere. The lock lasts until the file is closed or the process dies.
    bool TryLock();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path m_Path;
    int m_Handle;
};

}  // namespace Platform
