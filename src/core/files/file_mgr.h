#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"

namespace Platform {
class ZipArchive;
}

namespace Dorvi {

/// Reads files by their path below the resource root: a downloaded copy when there is one, else the package's. Any
/// thread may read. Nothing here throws: a file that can't be read is logged and
/// gives nothing.
class FileMgr final : public TSingleton<FileMgr> {
public:
    void OnSingletonInit() override;

    void InitStreamingAssetPath();

    /// Searched after the folders added before it, and before the package. Not while another thread reads.
    void AddSearchPath(std::string dir) { m_SearchDirList.push_back(std::move(dir)); }

    /// In the package, letter case does not count.
    bool FileExists(std::string_view fileRelativePath) const;
    std::optional<std::string> ReadSync(std::string_view fileRelativePath) const;

    /// These take a path on disk or the absolute address of a package entry, such as `FilePath` and `GetFileInInner`
    /// give. A missing file on disk is not logged.
    std::optional<std::string> ReadSyncByAbsoluteFilePath(std::string_view absoluteFilePath) const;
    std::unique_ptr<std::istream> OpenReadStream(std::string_view absFilePath) const;

    /// Appends the absolute address of every package entry named `fileName` in any of its folders, in stored order.
    void GetFileInInner(std::string_view fileName, std::vector<std::string>& outResult) const;
    /// Whether the entry's name ends with the whole of `fileName`, which may hold folders of its own: "a/table.bin" is
    /// named "table.bin" and "a/table.bin", but not "e.bin".
    static bool IsNamed(std::string_view entry, std::string_view fileName);

    /// These pass over the search folders. The second minds letter case.
    std::optional<std::string> ReadSyncInternal(std::string_view fileRelativePath) const;
    bool FindResInAppInternal(std::string_view fileRelativePath) const;

    /// The file's path, when it lies on disk and not only in the package.
    std::optional<std::string> FindFilePath(std::string_view file) const;

private:
    std::optional<std::string> FindInSearchFolders(std::string_view fileRelativePath) const;
    std::optional<std::string> ReadEntry(std::string_view fileRelativePath, std::string_view requestedPath) const;

    std::vector<std::string> m_SearchDirList;
    std::string m_StreamingAssetsPath;
    std::shared_ptr<const Platform::ZipArchive> m_ZipFile;
};

}  // namespace Dorvi
