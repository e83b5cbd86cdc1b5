/*
 * Builds the fixed folder paths and searches folder trees by name. Each fixed path is a static
 * inside its function, so the language makes it once, even when several threads ask together, and
 * the reference stays good until the program ends. The downloaded, photo and cache folders build
 * on the data folder's path, whose closing "/" matters because names are joined on as plain text.
 * The two searches share one recursive walk and differ only in the file type they ask for.
 */
#include "core/files/file_path.h"

#include <algorithm>
#include <filesystem>

#include "platform/files/data_folder.h"
#include "platform/files/file.h"
#include "platform/files/package.h"

namespace Dorvi::FilePath {
namespace {

namespace fs = std::filesystem;

/// Empty for a folder that is missing or can't be read.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
    std::error_code ignored;
    // With an error code, a folder that can't be opened gives the end iterator instead of an
    // exception, and so an empty list.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder, ignored), {});
    // The system lists a folder in no promised order; sorting makes the results repeatable.
    std::ranges::sort(entries);
    return entries;
}

void Find(const fs::path& folder, std::string_view name, fs::file_type type, std::vector<std::string>& found) {
    const std::vector<fs::directory_entry> entries = SortedEntries(folder);
    std::error_code ignored;
    for (const fs::directory_entry& entry : entries) {
        // `status` looks through links, so a link of this name counts when it leads to the wanted
        // type.
        if (entry.path().filename() == name && entry.status(ignored).type() == type) found.push_back(entry.path());
    }
    for (const fs::directory_entry& entry : entries) {
        // A link to a folder is not followed: it could lead round in a circle.
        if (fs::is_directory(entry.symlink_status(ignored))) Find(entry.path(), name, type, found);
    }
}

}  // namespace

const std::string& persistentDataPath() {
    static const std::string m_PersistentDataPath = Platform::DataFolder::path().string() + "/";
    return m_PersistentDataPath;
}

const std::string& streamingAssetsPath() {
    namespace Package = Platform::Package;
    static const std::string m_StreamingAssetsPath =
        Package::path().string().append(Package::kEntrySeparator).append(Package::kAssetsFolder);
    return m_StreamingAssetsPath;
}

const std::string& persistentDataPath4Res() {
    static const std::string m_PersistentDataPath4Res = GetPersistentPath("Res/");
    return m_PersistentDataPath4Res;
}

const std::string& persistentDataPath4Photo() {
    static const std::string m_PersistentDataPath4Photo = GetPersistentPath("Photos\\");
    return m_PersistentDataPath4Photo;
}

const std::string& persistentDownloadCachePath() {
    static const std::string m_PersistentDownloadCachePath = GetPersistentPath("Download/");
    return m_PersistentDownloadCachePath;
}

std::string GetPersistentPath(std::string_view subFolder) {
    std::string path = persistentDataPath() + std::string(subFolder);
    // Reading goes on without the folder, and whoever writes to it hears what is wrong.
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return path;
}

std::string GetResPathInPersistentOrStream(std::string_view relativePath) {
    const std::string downloaded = persistentDataPath4Res() + std::string(relativePath);
    return Platform::IsFile(downloaded) ? downloaded : streamingAssetsPath() + std::string(relativePath);
}

void GetFileInFolder(std::string_view dirName, std::string_view fileName, std::vector<std::string>& outResult) {
    Find(dirName, fileName, fs::file_type::regular, outResult);
}

void GetFolderInFolder(std::string_view dirName, std::string_view fileName, std::vector<std::string>& outResult) {
    Find(dirName, fileName, fs::file_type::directory, outResult);
}

std::string GetParentDir(std::string_view dir, int floor) {
    // With 2 floors "a/b/c" becomes "a/b" and then "a". A closing "/" uses up one floor: "a/b/"
    // gives "a/b". Once no "/" is left, `rfind` gives npos and the text stays whole.
    for (; floor > 0; --floor) dir = dir.substr(0, dir.rfind('/'));
    return std::string(dir);
}

}  // namespace Dorvi::FilePath
