/*
 * Wraps one operating system handle, from `open` in the constructor to `close` in the destructor.
 * Reads and writes loop, because a single call may move fewer bytes than asked or be interrupted
 * by a signal, which counts as no progress rather than as a failure. Errors go through `Fail`,
 * which turns `errno` into an exception that names the path.
 */
#include "platform/files/file_descriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : m_Path(std::move(path)), m_Handle(open(m_Path.c_str(), flags | O_CLOEXEC, DEFFILEMODE)) {
    // Throwing from the constructor keeps the destructor from running, so a negative handle never
    // reaches `close`.
    if (m_Handle < 0) Fail("open");
}

FileDescriptor::~FileDescriptor() {
    close(m_Handle);
}

std::string FileDescriptor::ReadAll(size_t limit) {
    std::string content;
    std::array<char, 65536> buffer;
    // The extra byte tells a longer file from one that just fits: with a limit of 10, a file of 50
    // bytes gives 11. `npos` is left as it is, since adding 1 would wrap it to 0 and nothing would
    // be read.
    const size_t most = limit == std::string::npos ? limit : limit + 1;
    while (content.size() < most) {
        const ssize_t count = read(m_Handle, buffer.data(), std::min(buffer.size(), most - content.size()));
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read");
        if (count > 0) content.append(buffer.data(), count);
    }
    return content;
}

void FileDescriptor::WriteAll(std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = write(m_Handle, content.data(), content.size());
        if (count < 0 && errno != EINTR) Fail("write");
        if (count > 0) content.remove_prefix(count);
    }
}

std::string FileDescriptor::ReadAt(off_t offset, size_t count) {
    std::string content(count, '\0');
    size_t done = 0;
    while (done < count) {
        const ssize_t read = pread(m_Handle, content.data() + done, count - done, offset + static_cast<off_t>(done));
        if (read == 0) break;
        if (read < 0 && errno != EINTR) Fail("read");
        if (read > 0) done += read;
    }
    content.resize(done);
    return content;
}

off_t FileDescriptor::Size() const {
    struct stat status {};
    if (fstat(m_Handle, &status) != 0) Fail("read");
    return status.st_size;
}

void FileDescriptor::Truncate(off_t size) {
    if (ftruncate(m_Handle, size) != 0) Fail("write");
}

void FileDescriptor::Sync() {
    // Some file systems have nothing to synchronise for a folder, and say so with EINVAL.
    if (fsync(m_Handle) != 0 && errno != EINVAL) Fail("write");
}

bool FileDescriptor::TryLock() {
    // The lock belongs to this opening of the file, so a second descriptor opened on the same path
    // is refused even within one process.
    if (flock(m_Handle, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

void FileDescriptor::Fail(std::string_view action) const {
    // Saved first, because building the message may change `errno`.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), fmt::format("Can't {} {}", action, m_Path.string()));
}

}  // namespace Platform
