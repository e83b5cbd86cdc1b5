/*
 * Looks for a file in the search folders, in order, and then in the package's archive, and reads
 * it whole into memory. Start-up sets the address prefix, the first folder and the archive, and
 * the const readers then share them with no lock here, so these must stay as they are while
 * another thread reads. A relative path goes to the archive when no folder holds it; an absolute
 * one is first tested for being a package address.
 */
#include "core/files/file_mgr.h"

#include <sstream>

#include "core/base/log.h"
#include "core/files/file_path.h"
#include "platform/files/file.h"
#include "platform/files/package.h"
#include "platform/files/zip_archive.h"

namespace Dorvi {
namespace {

namespace Package = Platform::Package;

// The archive's names include the assets folder, which callers leave out.
std::string EntryName(std::string_view fileRelativePath) {
    return fmt::format("{}{}", Package::kAssetsFolder, fileRelativePath);
}

// Catches std::runtime_error and what derives from it, such as std::system_error.
template <class Read>
std::optional<std::string> LoggingFailure(Read read) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        Log::e(error);
        return std::nullopt;
    }
}

/// What follows the assets folder in the address of a package entry; nothing for a path on disk.
std::optional<std::string_view> PathInPackage(std::string_view path, std::string_view streamingAssetsPath) {
    // An empty prefix would match every path, those on disk included, so it has to be set before
    // the first read by absolute path.
    if (path.starts_with(streamingAssetsPath)) return path.substr(streamingAssetsPath.size());

    constexpr std::string_view kMarker = "!/assets/";
    const std::size_t marker = path.find(kMarker);
    // Both marks are needed: "/d/base.apk/!/assets/UI/a.bin" gives "UI/a.bin", but
    // "/d/!/assets/a.bin" counts as a path on disk.
    const bool namesPackage = path.find(".apk/") != path.npos || path.find(".obb/") != path.npos;
    if (!namesPackage || marker == path.npos) return std::nullopt;
    return path.substr(marker + kMarker.size());
}

}  // namespace

void FileMgr::OnSingletonInit() {
    try {
        // Comes first, so that the prefix is set even when a later step throws. If opening the
        // archive fails, the search folders still serve.
        InitStreamingAssetPath();
        AddSearchPath(FilePath::persistentDataPath4Res());
        m_ZipFile = Package::Open();
    } catch (const std::exception& error) {
        Log::e("FileMgr OnSingletonInit==》{0}/n", error.what());
    }
}

void FileMgr::InitStreamingAssetPath() {
    // The path never changes, and writing it again would race with a reader thread.
    if (m_StreamingAssetsPath.empty()) m_StreamingAssetsPath = FilePath::streamingAssetsPath();
}

bool FileMgr::FileExists(std::string_view fileRelativePath) const {
    return FindInSearchFolders(fileRelativePath) || (m_ZipFile && m_ZipFile->Contains(EntryName(fileRelativePath)));
}

std::optional<std::string> FileMgr::ReadSync(std::string_view fileRelativePath) const {
    const std::optional<std::string> path = FindInSearchFolders(fileRelativePath);
    // A copy that was found but can't be read gives nothing: the package's own is not tried in its
    // place.
    return path ? ReadSyncByAbsoluteFilePath(*path) : ReadSyncInternal(fileRelativePath);
}

std::optional<std::string> FileMgr::ReadSyncByAbsoluteFilePath(std::string_view absoluteFilePath) const {
    if (const auto entry = PathInPackage(absoluteFilePath, m_StreamingAssetsPath)) {
        return ReadEntry(*entry, absoluteFilePath);
    }
    if (!Platform::IsFile(absoluteFilePath)) return std::nullopt;
    return LoggingFailure([&] { return Platform::ReadFile(absoluteFilePath); });
}

std::unique_ptr<std::istream> FileMgr::OpenReadStream(std::string_view absFilePath) const {
    std::optional<std::string> bytes = ReadSyncByAbsoluteFilePath(absFilePath);
    // The stream owns the bytes, so no file stays open behind it. Null when the read gave nothing.
    return bytes ? std::make_unique<std::istringstream>(std::move(*bytes)) : nullptr;
}

bool FileMgr::IsNamed(std::string_view entry, std::string_view fileName) {
    // In "a/table.bin" the character before "e.bin" is "l" and not "/", so it is refused. Equal
    // lengths are tested first, as the index would otherwise drop below 0.
    return !fileName.empty() && entry.ends_with(fileName) &&
           (entry.size() == fileName.size() || entry[entry.size() - fileName.size() - 1] == '/');
}

void FileMgr::GetFileInInner(std::string_view fileName, std::vector<std::string>& outResult) const {
    if (!m_ZipFile) return;
    for (const std::string& name : m_ZipFile->names()) {
        if (!IsNamed(name, fileName)) continue;
        outResult.push_back(fmt::format("{}{}{}", Package::path().string(), Package::kEntrySeparator, name));
    }
}

std::optional<std::string> FileMgr::ReadSyncInternal(std::string_view fileRelativePath) const {
    return ReadEntry(fileRelativePath, fileRelativePath);
}

bool FileMgr::FindResInAppInternal(std::string_view fileRelativePath) const {
    return m_ZipFile && m_ZipFile->Contains(EntryName(fileRelativePath), Platform::LetterCase::Exact);
}

std::optional<std::string> FileMgr::FindFilePath(std::string_view file) const {
    if (std::optional<std::string> path = FindInSearchFolders(file)) return path;
    // Succeeds only where the shipped assets are plain files on disk.
    const std::string shipped = m_StreamingAssetsPath + std::string(file);
    return Platform::IsFile(shipped) ? std::optional(shipped) : std::nullopt;
}

std::optional<std::string> FileMgr::FindInSearchFolders(std::string_view fileRelativePath) const {
    for (const std::string& folder : m_SearchDirList) {
        // A folder that ends in "/" gets a second one here, which the file system reads as one.
        std::string path = fmt::format("{0}/{1}", folder, fileRelativePath);
        if (Platform::IsFile(path)) return path;
    }
    return std::nullopt;
}

// `requestedPath` is for the log alone: it keeps the caller's full address where the other has
// been cut.
std::optional<std::string> FileMgr::ReadEntry(std::string_view fileRelativePath, std::string_view requestedPath) const {
    if (!m_ZipFile) {
        Log::e("can't open apk");
        return std::nullopt;
    }
    return LoggingFailure([&] {
        std::optional<std::string> bytes = m_ZipFile->Read(EntryName(fileRelativePath));
        if (!bytes) Log::e("Can't Find File {0}", requestedPath);
        return bytes;
    });
}

}  // namespace Dorvi
