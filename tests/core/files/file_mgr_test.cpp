/*
 * Checks how files are found across two places, the package shipped with the app and the data
 * folder that holds downloads. Tests lay out a package or write files, then ask FileMgr for
 * content, existence or addresses, and FilePath for folders and searches. ReadSync takes a
 * relative name, while ReadStream drains the stream opened at a full path. The last test covers
 * the cutting and joining of path strings.
 */
#include "core/files/file_mgr.h"

#include <istream>

#include "core/files/file_path.h"
#include "core/files/path_helper.h"
#include "platform/files/file.h"
#include "platform/files/package.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

using FileMgrTest = Testing::PlatformTest;
using testing::ElementsAre;

// A null stream turns into the text "no stream", so a failed open can be told from an empty file,
// which gives an empty string.
std::string ReadStream(const std::string& path) {
    const auto stream = FileMgr::S()->OpenReadStream(path);
    return stream ? std::string(std::istreambuf_iterator<char>(*stream), {}) : "no stream";
}

TEST_F(FileMgrTest, ADownloadedCopyWinsOverThePackage) {
    UsePackage({{"config/Task.txt", "shipped"}});
    // The entry is found although its case differs from that of the name asked for.
    EXPECT_EQ(FileMgr::S()->ReadSync("config/task.txt"), "shipped");
    EXPECT_EQ(ReadStream(FilePath::GetResPathInPersistentOrStream("config/Task.txt")), "shipped");
    EXPECT_TRUE(FileMgr::S()->FileExists("config/task.txt"));
    EXPECT_FALSE(FileMgr::S()->FindResInAppInternal("config/task.txt"));

    // From here the same relative name exists in both places. The full path is asked for again
    // below because the place it points to can change with a download, while ReadSyncInternal
    // still reads the package.
    Platform::ReplaceFile(Platform::DataFolder::path() / "Res/config/Task.txt", "downloaded");
    EXPECT_EQ(FileMgr::S()->ReadSync("config/Task.txt"), "downloaded");
    EXPECT_EQ(ReadStream(FilePath::GetResPathInPersistentOrStream("config/Task.txt")), "downloaded");
    EXPECT_EQ(FileMgr::S()->ReadSyncInternal("config/Task.txt"), "shipped");

    ExpectError("Can't Find File config/none.txt");
    EXPECT_FALSE(FileMgr::S()->ReadSync("config/none.txt"));
    EXPECT_EQ(ReadStream(TempPath("none.txt")), "no stream");
}

TEST_F(FileMgrTest, TheAddressesOfPackageEntriesOpen) {
    // sub/mytable.bin is a decoy: it ends in table.bin, but its own name is longer, so two of the
    // four entries match.
    UsePackage({{"sub/table.bin", "inner"}, {"other.txt", ""}, {"sub/mytable.bin", ""}, {"table.bin", "outer"}});
    std::vector<std::string> found;
    FileMgr::S()->GetFileInInner("table.bin", found);
    const std::string assets = Platform::Package::path().string() + "/!/assets/";
    ASSERT_THAT(found, ElementsAre(assets + "sub/table.bin", assets + "table.bin"));
    // Names match whole: the end of one is no name.
    for (const auto& [name, entries] : {std::pair{"sub/table.bin", 1u}, {"e.bin", 0u}, {"/table.bin", 0u}}) {
        std::vector<std::string> named;
        // A name may include its folder, so sub/table.bin finds one entry, but a leading slash
        // finds none.
        FileMgr::S()->GetFileInInner(name, named);
        EXPECT_EQ(named.size(), entries) << name;
    }
    EXPECT_EQ(ReadStream(found[0]), "inner");
    // The archive in front of /!/assets/ need not be the one in use: these .apk and .obb paths
    // both open entries of the current package, the second in another case. Without the "!" part,
    // or with .zip, nothing opens.
    EXPECT_EQ(ReadStream("/data/base.apk/!/assets/table.bin"), "outer");
    EXPECT_EQ(ReadStream("/data/main.obb/!/assets/SUB/Table.bin"), "inner");
    EXPECT_EQ(ReadStream("/data/base.apk/assets/table.bin"), "no stream");
    EXPECT_EQ(ReadStream(""), "no stream");
    EXPECT_EQ(ReadStream("/data/base.zip/!/assets/table.bin"), "no stream");
}

TEST_F(FileMgrTest, WithoutAPackageThereIsNothingButWhatWasDownloaded) {
    ExpectError("FileMgr OnSingletonInit==》");
    ExpectError("can't open apk");
    // The path is replaced before this test first calls FileMgr::S(), so that the manager meets
    // the absent package when it starts.
    Platform::Package::SetPath(TempPath("absent.pak"));
    Platform::ReplaceFile(FilePath::persistentDataPath4Res() + "here.txt", "here");

    std::vector<std::string> found;
    FileMgr::S()->GetFileInInner("", found);
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(FileMgr::S()->FileExists("a.txt"));
    EXPECT_FALSE(FileMgr::S()->FindResInAppInternal("a.txt"));
    EXPECT_FALSE(FileMgr::S()->ReadSync("a.txt"));
    EXPECT_EQ(ReadStream(FilePath::streamingAssetsPath() + "a.txt"), "no stream");
    EXPECT_EQ(FileMgr::S()->ReadSync("here.txt"), "here");
}

TEST_F(FileMgrTest, AFolderIsSearchedFromTheTopDown) {
    const std::string root = FilePath::persistentDataPath4Res();
    for (const char* name : {"b/x", "a/deep/x", "x", "a/xx", "c/x/file"}) Platform::ReplaceFile(root + name, "");
    // The link leads back to the root. A search that followed it would find the same files again
    // or not end.
    std::filesystem::create_directory_symlink(root, root + "a/circle");

    std::vector<std::string> files, folders;
    FilePath::GetFileInFolder(root, "x", files);
    // An absent folder adds nothing and leaves the earlier finds in the list.
    FilePath::GetFileInFolder(root + "absent", "x", files);
    FilePath::GetFolderInFolder(root, "x", folders);
    // A folder's own files come before those of its subfolders, and one subfolder is finished
    // before the next: a/deep/x precedes b/x though it lies deeper. a/xx is no match, and c/x is a
    // folder, so it shows up in the other list.
    EXPECT_THAT(files, ElementsAre(root + "x", root + "a/deep/x", root + "b/x"));
    EXPECT_THAT(folders, ElementsAre(root + "c/x"));
}

TEST_F(FileMgrTest, TheFixedFoldersAreMadeOnceAndAnAskedForOneEveryTime) {
    const std::string data = FilePath::persistentDataPath();
    const std::pair<std::string, std::string> folders[] = {
        {FilePath::persistentDataPath4Res(), data + "Res/"},
        {FilePath::persistentDataPath4Photo(), data + "Photos\\"},
        {FilePath::persistentDownloadCachePath(), data + "Download/"},
    };
    for (const auto& [folder, expected] : folders) {
        EXPECT_EQ(folder, expected);
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
        // Removing the folder shows below that a second call returns the path without making the
        // folder again.
        std::filesystem::remove_all(folder);
    }
    EXPECT_EQ(FilePath::persistentDataPath4Res(), data + "Res/");
    EXPECT_FALSE(std::filesystem::exists(data + "Res/"));

    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(FilePath::GetPersistentPath("Saves"), data + "Saves");
        EXPECT_TRUE(std::filesystem::is_directory(data + "Saves"));
        // The removal makes the second pass prove that the folder is created anew.
        std::filesystem::remove(data + "Saves");
    }
}

TEST(PathHelper, CutsAtTheLastDotAndThenAtTheLastSlash) {
    for (const auto& [path, name] : {std::pair{"UI/Panels/GamingPanel.bin", "GamingPanel"},
                                     {"a.b.c", "a.b"},
                                     {"Panels/.hidden", ""},
                                     {".hidden", ".hidden"},
                                     {"plain", "plain"},
                                     {"/a.b", "/a"}}) {
        // A dot or slash in first place is not cut at. "Panels/.hidden" loses its text from the
        // dot and then everything up to the slash, which leaves nothing, while ".hidden" stays
        // whole.
        EXPECT_EQ(PathHelper::FullAssetPath2Name(path), name);
    }
    EXPECT_EQ(PathHelper::GetFolderPath("/a/b/../c/d.txt"), "/a/c/");
    EXPECT_EQ(FilePath::GetParentDir("a/b/c", 2), "a");
}

}  // namespace
}  // namespace Dorvi
