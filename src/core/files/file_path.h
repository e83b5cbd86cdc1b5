#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The fixed folders. Each path is worked out on first use, on any thread, and a file name can be appended to it.
namespace Dorvi::FilePath {

const std::string& persistentDataPath();

/// The assets folder inside the package. Only `FileMgr` can open what lies below it.
const std::string& streamingAssetsPath();

/// Where downloaded resources, photos and partial downloads go. The first use creates the folder.
const std::string& persistentDataPath4Res();
const std::string& persistentDataPath4Photo();
const std::string& persistentDownloadCachePath();

/// A folder in the data folder, created when it is missing and can be.
std::string GetPersistentPath(std::string_view subFolder);

/// The downloaded copy when there is one, else the shipped one.
std::string GetResPathInPersistentOrStream(std::string_view relativePath);

/// Append the paths of the files, or folders, of exactly this name at any depth: a folder's own first, then those of
/// its sub-folders in the order of their names.
void GetFileInFolder(std::string_view dirName, std::string_view fileName, std::vector<std::string>& outResult);
void GetFolderInFolder(std::string_view dirName, std::string_view fileName, std::vector<std::string>& outResult);

/// `dir` cut before its last "/", `floor` times.
std::string GetParentDir(std::string_view dir, int floor = 1);

}  // namespace Dorvi::FilePath
